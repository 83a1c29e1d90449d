#include "tests/windows/dictd_source.h"

#include <fstream>

#include "sources/dictd.h"
#include "sources/gzip_file.h"

namespace {

std::string asciiLowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

struct Span {
    unsigned long long offset = 0;
    unsigned long long length = 0;
};

// The offsets and lengths of word's definitions.
bool findSpans(const std::string& index, const std::string& word, std::vector<Span>& spans,
               std::string& error) {
    std::ifstream in(index, std::ios::binary);
    if (!in) {
        error = index + ": cannot be opened";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::size_t first = line.find('\t');
        std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        if (asciiLowerCase(line.substr(0, first)) != word) continue;
        Span span;
        std::string length = line.substr(second + 1);
        if (!length.empty() && length.back() == '\r') length.pop_back();
        if (!decodeDictdNumber(line.substr(first + 1, second - first - 1), span.offset) ||
            !decodeDictdNumber(length, span.length)) {
            error = index + ": a line for " + word + " has no offset and length: " + line;
            return false;
        }
        spans.push_back(span);
    }
    return true;
}

}  // namespace

bool readDictdDefinitions(const std::string& index, const std::string& word,
                          std::vector<std::string>& texts, std::string& error) {
    const std::string suffix = ".index";
    if (index.size() <= suffix.size() ||
        index.compare(index.size() - suffix.size(), suffix.size(), suffix) != 0) {
        error = index + ": a dictd index file's name ends in .index";
        return false;
    }
    std::vector<Span> spans;
    if (!findSpans(index, word, spans, error)) return false;
    std::string base = index.substr(0, index.size() - suffix.size());
    std::string definitions;
    std::string plainError;
    if (!readGzipOrPlainFile(base + ".dict.dz", definitions, error) &&
        !readGzipOrPlainFile(base + ".dict", definitions, plainError))
        return false;
    for (const Span& span : spans) {
        if (span.offset > definitions.size() || span.length > definitions.size() - span.offset) {
            error = base + ": the definition at " + std::to_string(span.offset) +
                    " lies beyond the end of the definitions";
            return false;
        }
        texts.push_back(definitions.substr(static_cast<std::size_t>(span.offset),
                                           static_cast<std::size_t>(span.length)));
    }
    return true;
}
