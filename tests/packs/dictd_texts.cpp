/*
 * Loads a dictd index and its definitions whole, cuts each index line into a key and the slice of
 * the definitions it points at, and collects these as entries in index order. A first pass keeps
 * the bytes as read while it learns two facts about the dictionary as a whole: whether it declares
 * UTF-8, and whether a key holds punctuation. A second pass uses them to convert the text and to
 * choose each entry's headword, so neither step can be done line by line.
 */
#include "tests/packs/dictd_texts.h"

#include <string_view>

#include "sources/dictd_headword.h"
#include "tests/packs/source_lines.h"
#include "tests/support/dictd_number.h"
#include "tests/support/file_bytes.h"
#include "text/lines.h"
#include "text/windows_1252.h"

namespace {

bool isDatabaseEntry(std::string_view key) {
    return key.substr(0, 10) == "00database" || key.substr(0, 11) == "00-database";
}

// The definitions beside the index, inflated when they are gzip (dictzip).
bool readDefinitions(const std::string& index, std::string& definitions, std::string& error) {
    const std::string suffix = ".index";
    if (index.size() <= suffix.size() ||
        index.compare(index.size() - suffix.size(), suffix.size(), suffix) != 0) {
        error = index + ": a dictd index's name ends in .index";
        return false;
    }
    std::string base = index.substr(0, index.size() - suffix.size());
    if (readInflated(base + ".dict.dz", definitions) || readInflated(base + ".dict", definitions))
        return true;
    error = "cannot read " + base + ".dict.dz nor " + base + ".dict";
    return false;
}

// One index line: key TAB offset TAB length, perhaps more columns after it.
bool readIndexLine(std::string_view line, std::string_view definitions, std::string_view& key,
                   std::string_view& text) {
    std::size_t first = line.find('\t');
    // Without a first tab, first + 1 would wrap round to 0 and search the line from its start, so
    // npos is passed on instead.
    std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos) return false;
    std::size_t third = line.find('\t', second + 1);
    unsigned long long offset = 0;
    unsigned long long length = 0;
    // The length is compared with what is left after offset, since offset + length could overflow:
    // of 100 bytes, offset 90 with length 10 is accepted and length 11 refused.
    if (!readDictdNumber(line.substr(first + 1, second - first - 1), offset) ||
        !readDictdNumber(
            line.substr(second + 1, third == std::string_view::npos ? std::string_view::npos
                                                                    : third - second - 1),
            length) ||
        offset > definitions.size() || length > definitions.size() - offset)
        return false;
    key = line.substr(0, first);
    text = definitions.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    return true;
}

// The headword an entry is filed under, as the build's help states it.
void fileUnderHeadword(SourceText& entry) {
    if (entry.lines.empty()) return;
    std::string_view headword = headwordOfFirstLine(entry.lines[0]);
    if (headword.empty() || !beginsAsAWord(headword)) return;
    std::string key = lowerCaseWords(entry.word);
    // A key that is not the headword's own key means the first line holds something else: "élan"
    // over "vigour and spirit" keeps its key, while "aboutface" over "about-face ..." goes on to
    // take the headword.
    if (!key.empty() && key != keyOf(headword)) return;
    if (key == lowerCaseWords(headword)) return;
    entry.word = std::string(headword);
}

}  // namespace

bool readDictdTexts(const std::filesystem::path& indexFile, SourceTexts& texts,
                    std::string& error) {
    std::string index;
    std::string definitions;
    if (!readInflated(indexFile, index)) {
        error = "cannot read " + indexFile.string();
        return false;
    }
    if (!readDefinitions(indexFile.string(), definitions, error)) return false;
    bool utf8 = false;
    bool signInKeys = false;
    bool read = forEachLine(index, [&](std::string_view line, std::size_t lineNumber) {
        line = withoutCarriageReturn(line);
        if (line.empty()) return true;
        std::string_view key;
        std::string_view text;
        if (!readIndexLine(line, definitions, key, text)) {
            error = indexFile.string() + ":" + std::to_string(lineNumber) +
                    ": not key TAB offset TAB length within the definitions";
            return false;
        }
        if (isDatabaseEntry(key)) {
            utf8 = utf8 || key == "00-database-utf8" || key == "00databaseutf8";
            return true;
        }
        // dictd's own entries have returned by now, so the hyphen of "00-database" does not count.
        // One key with punctuation keeps every entry under its key.
        signInKeys = signInKeys || keyHoldsPunctuation(key);
        SourceText entry;
        entry.word = std::string(key);
        entry.lines = definitionLines(text);
        entry.place = lineNumber;
        texts.entries.push_back(std::move(entry));
        return true;
    });
    if (!read) return false;
    for (SourceText& entry : texts.entries) {
        if (!utf8) {
            entry.word = eightBitToUtf8(entry.word);
            for (std::string& line : entry.lines) line = eightBitToUtf8(line);
        }
        // Keeps the index's key, in UTF-8 by now, before word may become the headword.
        entry.key = entry.word;
        if (!signInKeys) fileUnderHeadword(entry);
    }
    return true;
}
