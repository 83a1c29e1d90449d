/*
 * Extracts the definitions of chosen headwords from a dictd dictionary. findSpans scans the index
 * and turns each line with a wanted headword into a Span; readDictdDefinitions then loads the
 * whole definitions file and cuts each span out of it. A Span carries the position of its word,
 * which keeps texts lined up with words.
 */
#include "tests/windows/dictd_source.h"

#include <fstream>

#include "tests/support/dictd_number.h"
#include "tests/support/file_bytes.h"

namespace {

std::string asciiLowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

struct Span {
    std::size_t word = 0;  // the index of the word in the words asked for
    unsigned long long offset = 0;
    unsigned long long length = 0;
};

// The offsets and lengths of the words' definitions.
bool findSpans(const std::string& index, const std::vector<std::string>& words,
               std::vector<Span>& spans, std::string& error) {
    std::ifstream in(index, std::ios::binary);
    if (!in) {
        error = index + ": cannot be opened";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::size_t first = line.find('\t');
        // npos carries over when there is no first tab, so the one test of second skips any line
        // with fewer than two tabs.
        std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        const std::string headword = asciiLowerCase(line.substr(0, first));
        // The first match wins: a word given twice, even in another case, collects its definitions
        // at its first position.
        std::size_t word = 0;
        while (word < words.size() && asciiLowerCase(words[word]) != headword) ++word;
        if (word == words.size()) continue;
        Span span;
        span.word = word;
        std::string length = line.substr(second + 1);
        // Binary mode keeps the \r of a CRLF line, which would otherwise become part of the
        // length.
        if (!length.empty() && length.back() == '\r') length.pop_back();
        if (!readDictdNumber(line.substr(first + 1, second - first - 1), span.offset) ||
            !readDictdNumber(length, span.length)) {
            error = index + ": a line for " + headword + " has no offset and length: " + line;
            return false;
        }
        spans.push_back(span);
    }
    return true;
}

}  // namespace

bool readDictdDefinitions(const std::string& index, const std::vector<std::string>& words,
                          std::vector<std::vector<std::string>>& texts, std::string& error) {
    const std::string suffix = ".index";
    // A bare ".index" is refused too, as it would leave an empty base name.
    if (index.size() <= suffix.size() ||
        index.compare(index.size() - suffix.size(), suffix.size(), suffix) != 0) {
        error = index + ": a dictd index file's name ends in .index";
        return false;
    }
    std::vector<Span> spans;
    if (!findSpans(index, words, spans, error)) return false;
    texts.assign(words.size(), {});
    std::string base = index.substr(0, index.size() - suffix.size());
    std::string definitions;
    if (!readInflated(base + ".dict.dz", definitions) &&
        !readInflated(base + ".dict", definitions)) {
        error = base + ".dict.dz: cannot be read, nor can " + base + ".dict";
        return false;
    }
    for (const Span& span : spans) {
        // Subtracting after the first test cannot wrap around, as adding offset and length could.
        // With 100 bytes of definitions, offset 90 and length 20 fail because 20 > 10.
        if (span.offset > definitions.size() || span.length > definitions.size() - span.offset) {
            error = base + ": the definition at " + std::to_string(span.offset) +
                    " lies beyond the end of the definitions";
            return false;
        }
        texts[span.word].push_back(definitions.substr(static_cast<std::size_t>(span.offset),
                                                      static_cast<std::size_t>(span.length)));
    }
    return true;
}
