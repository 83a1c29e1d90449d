/*
 * Reads a dictd dictionary, whose index gives each headword the offset and length of its
 * definition in a second file. readDictd loads both files, and readDictdFiles inflates the
 * definitions if need be and turns index lines into entries, keeping dictd's own entries apart in
 * DatabaseInfo. Whether the text is UTF-8 and whether the keys keep punctuation is known only once
 * the whole index is read, so readAsEightBit and then fileUnderHeadwords go over the entries
 * afterwards. Both start at firstEntry, leaving alone what source held before.
 */
#include "sources/dictd.h"

#include <string_view>

#include "sources/definition_text.h"
#include "sources/dictd_headword.h"
#include "sources/gzip_file.h"
#include "sources/source_file.h"
#include "sources/source_limits.h"
#include "store/entry.h"
#include "text/lines.h"
#include "text/path_text.h"
#include "text/printable.h"
#include "text/windows_1252.h"

namespace fs = std::filesystem;

namespace {

// The value of a digit, 0 to 63, or -1 for any other character, the padding sign "=" included.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The definitions file beside index: NAME.dict.dz, else NAME.dict.
bool findDefinitions(const fs::path& index, fs::path& definitions, std::string& error) {
    std::string base;
    if (!nameWithout(pathText(index), ".index", base)) {
        error = pathText(index) + ": a dictd index file's name ends in .index";
        return false;
    }
    definitions = findBeside(base, {".dict.dz", ".dict"});
    if (!definitions.empty()) return true;
    error = "found neither " + base + ".dict.dz nor " + base + ".dict beside the index";
    return false;
}

bool isDictdInfo(std::string_view headword) {
    // Only the beginning is compared, so 00-database-short is caught too: readDatabaseEntry
    // ignores it, and it does not become a word.
    return headword.substr(0, 10) == "00database" || headword.substr(0, 11) == "00-database";
}

// The definition text as a meaning: blank lines at both ends dropped, CR LF.
std::string meaningOf(std::string_view definition) {
    std::string meaning;
    appendDefinition(definition, meaning);
    return meaning;
}

// One line of the index: headword TAB offset TAB length, and perhaps more
// fields, which are passed over.
struct IndexLine {
    // A view into the index's bytes, valid only as long as they are.
    std::string_view headword;
    unsigned long long offset = 0;
    unsigned long long length = 0;
};

bool splitIndexLine(std::string_view line, IndexLine& fields, std::string& problem) {
    std::size_t tab1 = line.find('\t');
    // Without a first tab tab2 is npos as well, so the one test below catches both a missing
    // offset and a missing length.
    std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) {
        problem = "not headword TAB offset TAB length";
        return false;
    }
    std::size_t tab3 = line.find('\t', tab2 + 1);
    fields.headword = line.substr(0, tab1);
    // "word", "BA" and "K" between tabs give offset 64 and length 10. An empty number is refused.
    if (decodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), fields.offset) &&
        decodeDictdNumber(
            line.substr(tab2 + 1,
                        tab3 == std::string_view::npos ? std::string_view::npos : tab3 - tab2 - 1),
            fields.length))
        return true;
    problem = "offset or length is not a dictd base-64 number";
    return false;
}

// dictd's own entries are no words: 00-database-info names the source and
// its license, and 00-database-utf8 says the text is UTF-8.
struct DatabaseInfo {
    std::string info;
    bool utf8 = false;
};

void readDatabaseEntry(std::string_view headword, std::string_view definition,
                       DatabaseInfo& database) {
    // Each name is known with and without its hyphens. A later info entry replaces an earlier one.
    if (headword == "00-database-info" || headword == "00databaseinfo")
        database.info = meaningOf(definition);
    if (headword == "00-database-utf8" || headword == "00databaseutf8") database.utf8 = true;
}

// A database that does not say it is UTF-8 is 8-bit text, read as Windows-1252.
void readAsEightBit(ReadSource& source, std::size_t firstEntry) {
    for (std::size_t i = firstEntry; i < source.entries.size(); ++i) {
        source.entries[i].word = eightBitToUtf8(source.entries[i].word);
        source.entries[i].meaning = eightBitToUtf8(source.entries[i].meaning);
    }
    source.notice = eightBitToUtf8(source.notice);
    source.readAs.push_back("read it as Windows-1252 text: it has no 00-database-utf8 entry");
}

// The first line of a meaning.
std::string_view firstLineOf(std::string_view meaning) {
    return meaning.substr(0, meaning.find_first_of("\r\n"));
}

// Files each entry whose key is empty or its headword less punctuation under
// the headword, as its definition spells it (dictd.h says when).
void fileUnderHeadwords(ReadSource& source, std::size_t firstEntry, bool keysKeepPunctuation) {
    // One key with punctuation anywhere in the index is enough to leave every entry's word as it
    // is.
    if (keysKeepPunctuation) {
        source.found.push_back(
            "filed every entry under its index key: the keys keep their punctuation");
        return;
    }
    std::size_t respelled = 0;
    std::string example;
    for (std::size_t i = firstEntry; i < source.entries.size(); ++i) {
        SourceEntry& entry = source.entries[i];
        std::string_view headword = headwordOfFirstLine(firstLineOf(entry.meaning));
        if (headword.empty() || !beginsAsAWord(headword)) continue;
        std::string key = lowerCaseWords(entry.word);
        // The entry stays as it is when its key is neither empty nor the headword's key, as the
        // definition then opens with something else, and when the two differ in case alone. A key
        // "dont" before a definition that opens with "don't" is respelled, provided keyOf drops
        // the apostrophe.
        if ((!key.empty() && key != keyOf(headword)) || key == lowerCaseWords(headword)) continue;
        // The message shows the first respelled entry whose key begins with a letter. It has to be
        // made before entry.word is overwritten.
        if (example.empty() && !key.empty() && letterIndex(key[0]) >= 0)
            example = ", such as " + printableText(entry.word) + " as " + printableText(headword);
        // headword points into entry.meaning, not entry.word, so it is still valid during this
        // assignment.
        entry.word = std::string(headword);
        ++respelled;
    }
    source.found.push_back("filed " + std::to_string(respelled) +
                           " entries under the headword their definition opens with, as it "
                           "spells it, not under their index key, which is that headword "
                           "without its punctuation or empty" +
                           example);
}

}  // namespace

bool decodeDictdNumber(std::string_view text, unsigned long long& number) {
    if (text.empty()) return false;
    // After a failure number may hold the value of the digits before the bad one, so callers must
    // look at the result first.
    number = 0;
    for (char c : text) {
        int digit = base64Digit(c);
        // number may be at most 2^58 - 1 before it is multiplied by 64; the product then leaves
        // room for a digit up to 63, and nothing wraps. "BA" is 1 * 64 + 0 = 64.
        if (digit < 0 || number > (~0ULL >> 6)) return false;
        number = number * 64 + static_cast<unsigned long long>(digit);
    }
    return true;
}

bool readDictd(const fs::path& index, ReadSource& source, std::string& error) {
    fs::path definitionsFile;
    std::string lines;
    std::string definitions;
    // The steps stop at the first failure, so error tells of that one. findDefinitions must come
    // before the second read, as it sets definitionsFile.
    if (!readFileBytes(index, lines, error) || !findDefinitions(index, definitionsFile, error) ||
        !readFileBytes(definitionsFile, definitions, error))
        return false;
    source.files.insert(source.files.end(), {index, definitionsFile});
    return readDictdFiles(SourceFile{pathText(index), lines},
                          SourceFile{pathText(definitionsFile), definitions}, source, error);
}

bool readDictdFiles(const SourceFile& index, const SourceFile& definitionsFile, ReadSource& source,
                    std::string& error) {
    std::string inflated;
    std::string_view definitions;
    // definitions is only a view, so inflated and the file's bytes must stay unchanged until the
    // index has been read.
    if (!inflateIfGzip(definitionsFile, inflated, definitions, error)) return false;

    SourceBudget budget;
    DatabaseInfo database;
    const std::size_t firstEntry = source.entries.size();
    bool keysKeepPunctuation = false;
    bool read = forEachLine(index.bytes, [&](std::string_view line, std::size_t lineNumber) {
        line = withoutCarriageReturn(line);
        if (line.empty()) return true;
        auto fail = [&](const std::string& problem) {
            error = lineProblem(index.name, lineNumber, problem);
            return false;
        };
        IndexLine fields;
        std::string problem;
        if (!splitIndexLine(line, fields, problem)) return fail(problem);
        // The offset is tested first so that the subtraction cannot wrap, and offset + length,
        // which could overflow, is never formed. Of 100 bytes, offset 90 with length 10 passes and
        // with length 11 fails. The casts to size_t below lose nothing after this.
        if (fields.offset > definitions.size() ||
            fields.length > definitions.size() - fields.offset)
            return fail("the definition lies beyond the end of " + definitionsFile.name);
        std::string_view definition = definitions.substr(static_cast<std::size_t>(fields.offset),
                                                         static_cast<std::size_t>(fields.length));
        // The budget is charged before the definition is copied, and for dictd's own entries too.
        if (!spendEntry(budget, fields.headword.size() + definition.size(), problem))
            return fail(problem);
        // This comes before the punctuation test because the hyphens in dictd's own names say
        // nothing about how the words' keys are written.
        if (isDictdInfo(fields.headword)) {
            readDatabaseEntry(fields.headword, definition, database);
            return true;
        }
        keysKeepPunctuation = keysKeepPunctuation || keyHoldsPunctuation(fields.headword);
        source.entries.push_back({std::string(fields.headword), meaningOf(definition), {}});
        return true;
    });
    // After a failure the entries read so far stay in source, neither converted nor respelled.
    if (!read) return false;
    // The notice must be in place before readAsEightBit, which converts it along with the entries.
    source.notice = std::move(database.info);
    if (!database.utf8) readAsEightBit(source, firstEntry);
    // Runs after the conversion, so that headwords are taken from UTF-8 meanings and compared with
    // UTF-8 keys.
    fileUnderHeadwords(source, firstEntry, keysKeepPunctuation);
    return true;
}
