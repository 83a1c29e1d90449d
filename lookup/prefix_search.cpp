#include "lookup/prefix_search.h"

#include <new>

#include "store/byte_order.h"

ResultList resultList;

namespace {

// True when word begins with query from the second byte on: the test of a
// bisection hit, and of each neighbour the walk takes in.
bool continuesQuery(const std::string& word, std::string_view query) {
    return word.size() >= query.size() &&
           std::string_view(word).substr(1, query.size() - 1) == query.substr(1);
}

// Bisection over the sorted list: the index of some entry that continues the
// query, or -1 when none does.
std::ptrdiff_t bisect(const LetterList& list, std::string_view query, int& probes) {
    std::ptrdiff_t lo = -1;
    std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(list.size());
    while (hi - lo > 1) {
        std::ptrdiff_t mid = (lo + hi) / 2;
        ++probes;
        int order = compareSigned(list[static_cast<std::size_t>(mid)].word, query, 1, query.size());
        if (order == 0) return mid;
        if (order > 0) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return -1;
}

template <typename Fill>
bool replaceResults(Fill fill) {
    try {
        resultList.clear();
        fill();
        return true;
    } catch (const std::bad_alloc&) {
        ResultList().swap(resultList);
        return false;
    }
}

}  // namespace

PrefixRun findPrefixRun(const LetterList& list, std::string_view query) {
    PrefixRun run;
    std::ptrdiff_t hit = bisect(list, query, run.probes);
    if (hit < 0) return run;
    run.first = static_cast<std::size_t>(hit);
    run.end = run.first + 1;
    while (run.first > 0 && continuesQuery(list[run.first - 1].word, query)) --run.first;
    while (run.end < list.size() && continuesQuery(list[run.end].word, query)) ++run.end;
    return run;
}

bool listLetter(const LetterList& list) {
    return replaceResults([&] { resultList.assign(list.begin(), list.end()); });
}

bool searchPrefix(const LetterList& list, std::string_view query) {
    PrefixRun run = findPrefixRun(list, query);
    if (run.first == run.end) return showNotFound();
    auto begin = list.begin() + static_cast<std::ptrdiff_t>(run.first);
    auto end = list.begin() + static_cast<std::ptrdiff_t>(run.end);
    return replaceResults([&] { resultList.assign(begin, end); });
}

bool showNotFound() {
    return replaceResults([] { resultList.push_back(NotFoundEntry); });
}
