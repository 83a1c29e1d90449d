// Searches a letter list made from the input and compares the result with the
// plain definition: every entry whose word begins with the query, in list
// order, or NotFoundEntry alone when there is none. Also checks that
// listLetter hands over a copy of the whole list.
//
// Input: the first byte picks the letter (a lower-case letter picks itself); the rest is split at
// '#' (no word holds one). The first piece is the query after the letter, with its zero bytes
// dropped, as the word box never holds one; every further piece is the rest of one word. The words
// are sorted into dictionary order, each keeping its piece number as its meaning so that equal
// words stay told apart.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lookup/prefix_search.h"
#include "lookup/result_list.h"
#include "store/byte_order.h"
#include "store/entry.h"

namespace {

// A broken property is a finding: say which, and stop with the input kept.
void require(bool holds, const char* broken) {
    if (holds) return;
    std::fprintf(stderr, "finding: %s\n", broken);
    std::abort();
}

// floor(log2 size) + 1, the most probes a bisection over size entries takes.
int probeBound(std::size_t size) {
    int bound = 0;
    for (; size > 0; size /= 2) ++bound;
    return bound;
}

void checkListLetter(LetterList list) {
    const LetterList original = list;
    require(listLetter(list), "listLetter reported no memory");
    require(resultList == original, "listLetter gave other entries than the list");
    // The result holds copies: changing the letter list afterwards leaves it as it was.
    for (Entry& entry : list) entry.word += '!';
    require(resultList == original, "listLetter's result changed with the letter list");
}

void checkSearch(const LetterList& list, const std::string& query) {
    LetterList expected;
    std::size_t first = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::string_view(list[i].word).substr(0, query.size()) == query) {
            if (expected.empty()) first = i;
            expected.push_back(list[i]);
        }
    }

    PrefixRun run = findPrefixRun(list, query);
    require(run.probes <= probeBound(list.size()), "the bisection took too many probes");
    if (expected.empty()) {
        require(run.first == run.end, "a run was found where no word begins with the query");
    } else {
        require(run.first == first && run.end == first + expected.size(),
                "the run is not the words that begin with the query");
    }

    require(searchPrefix(list, query), "searchPrefix reported no memory");
    require(resultList == (expected.empty() ? LetterList{NotFoundEntry} : expected),
            "searchPrefix gave other entries than the filter");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // 'a' is 97 and 97 + 7 = 4 * 26, so a letter's byte maps to the letter itself.
    const std::string letter(1, letterAt((data[0] + 7) % 26));
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::size_t cut = std::min(rest.find('#'), rest.size());
    std::string query = letter;
    for (char byte : rest.substr(0, cut)) {
        if (byte != '\0') query += byte;
    }

    LetterList list;
    while (cut < rest.size()) {
        std::size_t from = cut + 1;
        cut = std::min(rest.find('#', from), rest.size());
        list.push_back(
            {letter + std::string(rest.substr(from, cut - from)), std::to_string(list.size())});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return ordersBefore(a.word, b.word); });

    checkListLetter(list);
    if (query.size() >= 2) checkSearch(list, query);
    return 0;
}
