#include "sources/stardict_record.h"

#include "sources/definition_text.h"
#include "sources/markup_text.h"
#include "text/ascii_case.h"
#include "text/numbers.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace {

// A size-prefixed field's size.
constexpr std::size_t kSizeBytes = 4;

std::string describeType(char type) {
    if (type > ' ' && type < 0x7F) return std::string("'") + type + "'";
    return "0x" + hexDigits(static_cast<unsigned char>(type));
}

// A phonetic transcription as "/.../", the way pronunciations are written.
void appendPhonetic(std::string_view text, std::string& out) {
    std::string plain;
    appendDefinition(text, plain);
    std::string_view core = plain;
    if (core.size() >= 2 && ((core.front() == '/' && core.back() == '/') ||
                             (core.front() == '[' && core.back() == ']'))) {
        core = core.substr(1, core.size() - 2);
    }
    // Nothing between the marks, or only white space, is no transcription.
    if (trimEnd(core).empty()) return;
    out += '/';
    out += core;
    out += '/';
}

// Appends the text of one field, or counts it when it holds no text.
void appendField(char type, std::string_view bytes, std::string& meaning, FieldCounts& counts) {
    std::string text;
    switch (type) {
        case 'm':  // plain text
        case 'y':  // YinBiao or kana
        case 'w':  // MediaWiki markup, shown as written
        case 'n':  // WordNet data
            appendDefinition(bytes, text);
            break;
        case 'l':  // the locale's text: kept, the conversion counts what is not UTF-8
            if (!isValidUtf8(bytes)) ++counts.localeNotUtf8;
            appendDefinition(bytes, text);
            break;
        case 't':
            appendPhonetic(bytes, text);
            break;
        case 'g':
            appendMarkupText(bytes, Markup::Pango, text);
            break;
        case 'h':
        case 'k':  // KingSoft PowerWord's XML: its tags removed as HTML's are
            appendMarkupText(bytes, Markup::Html, text);
            break;
        case 'x':
            appendMarkupText(bytes, Markup::Xdxf, text);
            break;
        default:  // sounds, pictures, resource lists and types unknown here
            ++counts.skipped;
            return;
    }
    if (text.empty()) return;
    if (!meaning.empty()) meaning += "\r\n";
    meaning += text;
}

// Takes the field of type from the start of data: a lower-case type's bytes
// end at a zero byte, an upper-case type's follow their 32-bit size, and the
// last field of a sametypesequence runs to the end of data.
bool takeField(std::string_view& data, char type, bool runsToEnd, std::string_view& field,
               std::string& problem) {
    if (runsToEnd) {
        field = data;
        data = {};
        return true;
    }
    if (isAsciiLower(type)) {
        std::size_t zero = data.find('\0');
        if (zero == std::string_view::npos) {
            problem = "its field of type " + describeType(type) + " has no zero byte at its end";
            return false;
        }
        field = data.substr(0, zero);
        data.remove_prefix(zero + 1);
        return true;
    }
    if (!isFieldType(type)) {
        problem = "it holds a field of type " + describeType(type) + ", which is not a letter";
        return false;
    }
    std::uint64_t size = data.size() < kSizeBytes ? 0 : readBigEndian(data, 0, kSizeBytes);
    if (data.size() < kSizeBytes || size > data.size() - kSizeBytes) {
        problem = "its field of type " + describeType(type) + " is longer than the record's data";
        return false;
    }
    field = data.substr(kSizeBytes, static_cast<std::size_t>(size));
    data.remove_prefix(kSizeBytes + static_cast<std::size_t>(size));
    return true;
}

}  // namespace

bool isFieldType(char type) {
    return isAsciiLower(type) || isAsciiUpper(type);
}

std::uint64_t readBigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < width; ++i)
        number = (number << 8) | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

bool appendRecordMeaning(std::string_view data, std::string_view typeSequence, std::string& meaning,
                         FieldCounts& counts, std::string& problem) {
    std::string_view field;
    if (!typeSequence.empty()) {
        for (std::size_t i = 0; i < typeSequence.size(); ++i) {
            bool last = i + 1 == typeSequence.size();
            if (!takeField(data, typeSequence[i], last, field, problem)) return false;
            appendField(typeSequence[i], field, meaning, counts);
        }
        return true;
    }
    while (!data.empty()) {
        char type = data[0];
        data.remove_prefix(1);
        if (!takeField(data, type, false, field, problem)) return false;
        appendField(type, field, meaning, counts);
    }
    return true;
}
