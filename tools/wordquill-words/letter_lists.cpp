/*
 * Files source entries into one list per first letter, then sorts each list and folds equal
 * headwords together. fileEntries appends to the lists and adds to the counts, so it can run once
 * for each source; sortAndMerge comes after, when the lists are filled.
 */
#include "letter_lists.h"

#include <algorithm>
#include <string_view>

#include "headword.h"
#include "store/byte_order.h"

namespace {

void replaceHashes(std::string& field, std::size_t& replaced) {
    std::size_t at = field.find('#');
    if (at == std::string::npos) return;
    std::string result;
    std::size_t from = 0;
    for (; at != std::string::npos; at = field.find('#', from)) {
        // Copies the stretch between two hashes; "a#b#" becomes "aNo.bNo.".
        result.append(field, from, at - from);
        result += kHashReplacement;
        from = at + 1;
        ++replaced;
    }
    result.append(field, from, std::string::npos);
    field = std::move(result);
}

// True when meaning already stands in merged as one of its parts.
bool holdsMeaning(std::string_view merged, std::string_view meaning, std::string_view separator) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = merged.find(separator, start);
        std::string_view part =
            merged.substr(start, end == std::string_view::npos ? end : end - start);
        // Whole parts are compared, so "cat" is not taken as present in "cats".
        if (part == meaning) return true;
        if (end == std::string_view::npos) return false;
        start = end + separator.size();
    }
}

}  // namespace

void fileEntries(const std::vector<Entry>& source, Conversion& conversion, WordStore& letters,
                 FilingCounts& counts) {
    for (const Entry& raw : source) {
        ++counts.sourceEntries;
        Entry entry;
        convertText(conversion, normaliseHeadword(raw.word), entry.word);
        convertText(conversion, raw.meaning, entry.meaning);
        // Done after the conversion, so a "#" that the conversion itself writes is replaced too. A
        // word that opens with "#" now begins with "N" and is skipped below.
        replaceHashes(entry.word, counts.hashesReplaced);
        replaceHashes(entry.meaning, counts.hashesReplaced);
        // The list is chosen by the converted word, not the raw one. An empty word gets a zero
        // byte, which lies outside a to z.
        char first = entry.word.empty() ? '\0' : entry.word[0];
        if (first < 'a' || first > 'z') {
            ++counts.skipped;
            if (counts.skippedExamples.size() < kSkippedExamples)
                counts.skippedExamples.push_back(entry.word);
            continue;
        }
        letters[first - 'a'].push_back(std::move(entry));
    }
}

void sortAndMerge(WordStore& letters, FilingCounts& counts) {
    const std::string_view separator = "\r\n\r\n";
    counts.filed = 0;
    for (LetterList& list : letters) {
        // The sort must be stable, as the first of several equal words takes in the others and its
        // meaning leads.
        std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
            return ordersBefore(a.word, b.word);
        });
        LetterList merged;
        merged.reserve(list.size());
        for (Entry& entry : list) {
            // Sorting has put equal words side by side, so looking at the last merged entry is
            // enough.
            if (merged.empty() || merged.back().word != entry.word) {
                merged.push_back(std::move(entry));
                continue;
            }
            // Counted even when the meaning is dropped as a repeat, since the entry goes either
            // way.
            ++counts.merged;
            std::string& meaning = merged.back().meaning;
            if (holdsMeaning(meaning, entry.meaning, separator)) continue;
            meaning += separator;
            meaning += entry.meaning;
        }
        list = std::move(merged);
        counts.filed += list.size();
    }
}
