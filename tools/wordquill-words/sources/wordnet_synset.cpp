#include "sources/wordnet_synset.h"

#include <cstddef>

#include "sources/wordnet_fields.h"
#include "text/ascii_case.h"
#include "text/numbers.h"
#include "text/white_space.h"

namespace {

// Adjectives in data.adj may say where they stand: "(a)" before a noun,
// "(p)" after a verb, "(ip)" right after the noun. Not part of the word.
std::string_view withoutAdjectiveMarker(std::string_view word) {
    for (std::string_view marker : {"(a)", "(p)", "(ip)"}) {
        if (word.size() > marker.size() && word.substr(word.size() - marker.size()) == marker)
            return word.substr(0, word.size() - marker.size());
    }
    return word;
}

}  // namespace

SynsetRead readSynsetAt(std::string_view data, std::string_view offset, Synset& synset) {
    std::size_t start = 0;
    if (!parseNumber(offset, start) || start >= data.size()) return SynsetRead::kNoSynsetThere;
    if (start > 0 && data[start - 1] != '\n') return SynsetRead::kNoSynsetThere;
    std::size_t lineEnd = data.find('\n', start);
    std::string_view line = data.substr(start, lineEnd - start);
    if (line.substr(0, offset.size()) != offset) return SynsetRead::kNoSynsetThere;

    std::size_t bar = line.find('|');
    // The words are all that is read: at most kMostWords of them, after four
    // fields, each with its lex_id, then the pointer count.
    constexpr std::size_t kMostWords = 0xFF;  // w_cnt has two hex digits
    std::vector<std::string_view> fields;
    splitFields(line.substr(0, bar), fields, 4 + 2 * kMostWords + 1);
    std::size_t wordCount = 0;
    if (fields.size() < 4 || !parseNumber(fields[3], wordCount, 16) || wordCount == 0 ||
        wordCount > kMostWords || fields.size() < 4 + 2 * wordCount + 1)
        return SynsetRead::kNotASynsetLine;
    synset.words.clear();
    for (std::size_t i = 0; i < wordCount; ++i)
        synset.words.push_back(readableText(withoutAdjectiveMarker(fields[4 + 2 * i])));
    std::string_view gloss = bar == std::string_view::npos ? "" : trimEnd(line.substr(bar + 1));
    while (!gloss.empty() && gloss.front() == ' ') gloss.remove_prefix(1);
    synset.gloss = readableText(gloss);
    return SynsetRead::kRead;
}

std::string senseText(const Synset& synset, std::string_view lemma, std::string_view label) {
    std::string text = "(";
    text += label;
    text += ") ";
    bool named = false;
    for (const std::string& word : synset.words) {
        if (equalIgnoringAsciiCase(word, lemma)) continue;
        if (named) text += ", ";
        text += word;
        named = true;
    }
    if (named) text += ": ";
    text += synset.gloss;
    return text;
}
