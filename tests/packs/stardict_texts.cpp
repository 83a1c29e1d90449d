/*
 * Builds SourceText entries from the files of a StarDict dictionary. The .ifo text gives the field
 * types and the width of an offset; the index gives each headword and where its data lies;
 * recordLines cuts that data into fields, and appendField turns a field into lines. The synonyms
 * come last, since each names its record by number and copies the lines of the entry already made
 * for it. Both passes walk their bytes with forEachRecord, and a failure in either ends the read
 * with the entries made so far still in texts.
 */
#include "tests/packs/stardict_texts.h"

#include <cstdint>
#include <string_view>
#include <system_error>

#include "sources/markup_text.h"
#include "tests/packs/source_lines.h"
#include "tests/support/file_bytes.h"
#include "text/lines.h"

namespace {

// The value of the first "key=value" line, or an empty string when no line has the key. The "="
// must follow the key at once, so a longer key that begins the same way is passed over.
std::string ifoValue(std::string_view ifo, std::string_view key) {
    std::string value;
    forEachLine(ifo, [&](std::string_view line, std::size_t) {
        line = withoutCarriageReturn(line);
        // The size is tested first, so that line[key.size()] exists when it is read.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != '=')
            return true;
        value = line.substr(key.size() + 1);
        return false;
    });
    return value;
}

// The first of the files base + ending that can be read, inflated.
bool readFirst(const std::string& base, std::initializer_list<const char*> endings,
               std::string& bytes) {
    for (const char* ending : endings) {
        std::error_code code;
        // A file that is there but cannot be inflated does not end the search: the next ending is
        // tried, and readInflated clears bytes before it reads.
        if (std::filesystem::is_regular_file(base + ending, code) &&
            readInflated(base + ending, bytes))
            return true;
    }
    return false;
}

// The caller makes sure that at + width lies within bytes. The bytes 00 00 01 02 give 258; the
// cast to unsigned char keeps a byte of 0x80 or more from being extended with its sign.
std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < width; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

void appendLines(const std::vector<std::string>& lines, std::vector<std::string>& out) {
    out.insert(out.end(), lines.begin(), lines.end());
}

// The lines of one field's text; none for a field that holds no text.
void appendField(char type, std::string_view bytes, std::vector<std::string>& lines) {
    std::string text;
    switch (type) {
        case 'm':
        case 'y':
        case 'w':
        case 'n':
        case 'l':
            appendLines(definitionLines(bytes), lines);
            return;
        case 't': {
            // The text is made one line and loses one pair of enclosing marks, so "[pen]", "/pen/"
            // and "pen" all become "/pen/".
            std::string core = joinedLines(definitionLines(bytes));
            // With fewer than two characters a lone "/" would match at both ends, and size() - 2
            // would wrap.
            if (core.size() >= 2 && ((core.front() == '/' && core.back() == '/') ||
                                     (core.front() == '[' && core.back() == ']')))
                core = core.substr(1, core.size() - 2);
            if (!core.empty()) appendLines(definitionLines("/" + core + "/"), lines);
            return;
        }
        case 'g':
            appendMarkupText(bytes, Markup::Pango, text);
            break;
        case 'h':
        case 'k':
            appendMarkupText(bytes, Markup::Html, text);
            break;
        case 'x':
            appendMarkupText(bytes, Markup::Xdxf, text);
            break;
        // Such a field adds no lines, but recordLines has already stepped over its bytes, so the
        // fields after it are still found.
        default:
            return;
    }
    if (text.empty()) return;
    for (std::string_view line : splitLines(text)) lines.emplace_back(line);
}

// The lines of a record's data; false when its fields overrun it.
bool recordLines(std::string_view data, std::string_view types, std::vector<std::string>& lines) {
    // Cuts one field off the front of data. The last field of a fixed sequence takes all that is
    // left; otherwise a lower-case type ends at a zero byte, and another type starts with its size
    // in four bytes.
    auto take = [&](char type, bool toEnd, std::string_view& field) {
        if (toEnd) {
            field = data;
            data = {};
        } else if (type >= 'a' && type <= 'z') {
            std::size_t zero = data.find('\0');
            if (zero == std::string_view::npos) return false;
            field = data.substr(0, zero);
            data.remove_prefix(zero + 1);
        } else {
            // The first test keeps data.size() - 4 from wrapping. With 10 bytes left, a size of 6
            // fits and 7 fails.
            if (data.size() < 4 || bigEndian(data, 0, 4) > data.size() - 4) return false;
            std::size_t size = static_cast<std::size_t>(bigEndian(data, 0, 4));
            field = data.substr(4, size);
            data.remove_prefix(4 + size);
        }
        return true;
    };
    std::string_view field;
    // With a fixed sequence the data holds no type letters, and its last field has neither zero
    // byte nor size: for "tm", the t field runs to its zero byte and the m field is the rest.
    if (!types.empty()) {
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (!take(types[i], i + 1 == types.size(), field)) return false;
            appendField(types[i], field, lines);
        }
        return true;
    }
    // Without one, each field is led by its own type letter, and the last one too must have its
    // zero byte or size. Empty data gives no lines and is no failure.
    while (!data.empty()) {
        char type = data[0];
        data.remove_prefix(1);
        if (!take(type, false, field)) return false;
        appendField(type, field, lines);
    }
    return true;
}

// Visits each headword of an index or synonym file and the numbers after it.
template <typename Visit>
bool forEachRecord(std::string_view bytes, std::size_t numberBytes, Visit visit) {
    // visit gets the headword, the position of its numbers and the record's count from 0; its
    // false ends the walk as a failure. A headword "pen" at 0 with 8 bytes of numbers has its zero
    // byte at 3, its numbers at 4 and the next record at 12.
    for (std::size_t at = 0, number = 0; at < bytes.size(); ++number) {
        std::size_t zero = bytes.find('\0', at);
        if (zero == std::string_view::npos || bytes.size() - zero - 1 < numberBytes) return false;
        if (!visit(bytes.substr(at, zero - at), zero + 1, number)) return false;
        at = zero + 1 + numberBytes;
    }
    return true;
}

}  // namespace

bool readStarDictTexts(const std::filesystem::path& ifoFile, SourceTexts& texts,
                       std::string& error) {
    std::string name = ifoFile.string();
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".ifo") != 0) {
        error = name + ": a StarDict .ifo file's name ends in .ifo";
        return false;
    }
    std::string base = name.substr(0, name.size() - 4);
    std::string ifo;
    std::string idx;
    std::string dict;
    if (!readInflated(ifoFile, ifo) || !readFirst(base, {".idx", ".idx.gz"}, idx) ||
        !readFirst(base, {".dict.dz", ".dict"}, dict)) {
        error = "cannot read " + base + ".ifo, its .idx (or .idx.gz) and its .dict.dz (or .dict)";
        return false;
    }
    std::string types = ifoValue(ifo, "sametypesequence");
    // Any other value, or none, means offsets of 4 bytes. The size after the offset has 4 bytes
    // either way, so a record's numbers take 8 or 12.
    std::size_t offsetBytes = ifoValue(ifo, "idxoffsetbits") == "64" ? 8 : 4;
    std::string_view data = dict;
    bool read = forEachRecord(
        idx, offsetBytes + 4, [&](std::string_view word, std::size_t at, std::size_t number) {
            std::uint64_t offset = bigEndian(idx, at, offsetBytes);
            std::uint64_t size = bigEndian(idx, at + offsetBytes, 4);
            // Compared by subtraction, as offset + size could wrap with 64-bit offsets. In 100
            // bytes of data, offset 90 with size 10 passes and with size 11 fails.
            if (offset > data.size() || size > data.size() - offset) return false;
            SourceText entry;
            entry.word = decodeCharacterReferences(word);
            entry.key = std::string(word);
            entry.placeKind = SourcePlaceKind::kRecord;
            entry.place = number;
            if (!recordLines(
                    data.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size)),
                    types, entry.lines))
                return false;
            texts.entries.push_back(std::move(entry));
            return true;
        });
    if (!read) {
        error = base + ".idx: a record is cut short, or its data lies beyond " + base + "'s .dict";
        return false;
    }
    // Taken before synonyms are added, so that a synonym cannot name another synonym. Record
    // numbers index texts.entries directly, which needs texts to be empty at the call.
    std::size_t records = texts.entries.size();
    std::string syn;
    std::error_code code;
    if (!std::filesystem::is_regular_file(base + ".syn", code)) return true;
    if (!readInflated(base + ".syn", syn)) {
        error = "cannot read " + base + ".syn";
        return false;
    }
    read = forEachRecord(syn, 4, [&](std::string_view word, std::size_t at, std::size_t number) {
        std::uint64_t record = bigEndian(syn, at, 4);
        if (record >= records) return false;
        // This reference holds only until the push_back below, which may move the entries, so all
        // that is needed from owner is copied first.
        const SourceText& owner = texts.entries[static_cast<std::size_t>(record)];
        SourceText entry;
        entry.word = decodeCharacterReferences(word);
        entry.key = std::string(word);
        entry.lines = owner.lines;
        entry.synonymOf = owner.word;
        entry.placeKind = SourcePlaceKind::kSynonym;
        entry.place = number;
        texts.entries.push_back(std::move(entry));
        return true;
    });
    if (!read) error = base + ".syn: a synonym is cut short, or names no record";
    return read;
}
