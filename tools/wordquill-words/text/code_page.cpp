/*
 * Converts UTF-8 into the bytes of a code page and counts what was changed or lost on the way.
 * openConversion must succeed before convertText or holdsWhole is called. convertText gathers
 * characters in a TextPart until one comes that starts a composition; finish then composes the
 * waiting part and writes it. Character lookups fill a cache inside the Conversion, even from
 * holdsWhole, so threads can't share one without a lock. The counts add up over calls until the
 * next openConversion.
 */
#include "text/code_page.h"

#include "text/code_page_lookup.h"
#include "text/normalisation.h"
#include "text/numbers.h"
#include "text/utf8.h"

bool parseCodePage(std::string_view text, CodePage& page) {
    if (text == "utf-8" || text == "UTF-8" || text == "utf8" || text == "UTF8" || text == "65001") {
        // The number 0 is never looked up: openConversion and describeCodePage test keepUtf8
        // first.
        page = CodePage{0, true};
        return true;
    }
    unsigned number = 0;
    if (!parseNumber(text, number) || findCodePageTable(number) == nullptr) return false;
    page = CodePage{number, false};
    return true;
}

std::string codePageChoices() {
    return codePageNumbers() + " or utf-8";
}

std::string describeCodePage(const CodePage& page) {
    return page.keepUtf8 ? "utf-8 (no conversion)" : "code page " + std::to_string(page.number);
}

namespace {

// The reference stays valid while the cache grows, since unordered_map doesn't move its elements
// on a rehash; TextPart's lone relies on this.
const KnownCharacter& knownCharacter(Conversion& conversion, char32_t character) {
    if (character < 0x80) return conversion.ascii[character];
    auto found = conversion.known.find(character);
    if (found != conversion.known.end()) return found->second;
    KnownCharacter known{writeCharacter(*conversion.table, character),
                         startsComposition(character)};
    return conversion.known.emplace(character, std::move(known)).first->second;
}

void write(Conversion& conversion, const WrittenCharacter& written, std::string& out) {
    out += written.bytes;
    switch (written.writing) {
        case Writing::kCompatibility:
            ++conversion.compatibilityForms;
            break;
        case Writing::kBaseLetters:
            ++conversion.baseLetters;
            break;
        case Writing::kMarkDropped:
            ++conversion.marksDropped;
            break;
        case Writing::kReplaced:
            ++conversion.unmappable;
            break;
        // These three lose nothing, so they aren't counted.
        case Writing::kHeld:
        case Writing::kOneWay:
        case Writing::kEquivalent:
            break;
    }
}

// A part of the text that composing keeps apart from the rest: most often
// one character that needs no composing (lone), else a letter and the marks
// after it, or marks alone.
struct TextPart {
    std::u32string characters;
    // Set only while characters holds this single character, which lets finish skip normalising.
    const KnownCharacter* lone = nullptr;
};

void finish(Conversion& conversion, TextPart& part, std::string& out) {
    if (part.lone != nullptr) {
        write(conversion, part.lone->written, out);
    } else if (!part.characters.empty()) {
        // Composing can yield characters the text didn't have, so each is looked up anew: "e" and
        // U+0301 become U+00E9, written in code page 1252 as the one byte 0xE9.
        for (char32_t c : normalised(part.characters, NormalForm::kNfc))
            write(conversion, knownCharacter(conversion, c).written, out);
    }
    part.characters.clear();
    part.lone = nullptr;
}

void add(Conversion& conversion, TextPart& part, char32_t character, std::string& out) {
    const KnownCharacter& known = knownCharacter(conversion, character);
    if (known.startsComposition) {
        finish(conversion, part, out);
        part.lone = &known;
    } else {
        // The part now holds a character that may join the one before it, so finish has to compose
        // it.
        part.lone = nullptr;
    }
    part.characters += character;
}

}  // namespace

bool openConversion(const CodePage& page, Conversion& conversion) {
    // Clears the cache and counts of an earlier use, as cached bytes hold for one code page only.
    conversion = Conversion{};
    conversion.page = page;
    if (page.keepUtf8) return true;
    conversion.table = findCodePageTable(page.number);
    if (conversion.table == nullptr) return false;
    // startsComposition keeps its default of true, as no ASCII character combines with one before
    // it.
    for (char32_t c = 0; c < 0x80; ++c)
        conversion.ascii[c].written = writeCharacter(*conversion.table, c);
    return true;
}

void convertText(Conversion& conversion, std::string_view utf8, std::string& out) {
    if (conversion.page.keepUtf8) {
        out += utf8;
        return;
    }
    TextPart part;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // ASCII is itself in every code page, and composes with nothing before
        // it: a run of it is written as it is, but for its last character,
        // which a combining mark may follow.
        std::size_t asciiEnd = at;
        while (asciiEnd < utf8.size() && static_cast<unsigned char>(utf8[asciiEnd]) < 0x80)
            ++asciiEnd;
        if (asciiEnd - at > 1) {
            // The waiting part comes before this run and must be written first. For "abc" and
            // U+0301, "ab" is then copied directly, and "c" goes through add to wait for the mark.
            finish(conversion, part, out);
            out.append(utf8, at, asciiEnd - at - 1);
            at = asciiEnd - 1;
        }
        char32_t character = static_cast<unsigned char>(utf8[at]);
        std::size_t length = character < 0x80 ? 1 : decodeUtf8(utf8, at, character);
        if (length == 0) {
            // Each undecodable byte gives one kReplacementByte; moving on by a single byte lets
            // decoding resume at the next valid character.
            finish(conversion, part, out);
            ++conversion.invalidUtf8;
            out += kReplacementByte;
            ++at;
            continue;
        }
        add(conversion, part, character, out);
        at += length;
    }
    finish(conversion, part, out);
}

bool holdsWhole(Conversion& conversion, std::string_view utf8) {
    if (conversion.page.keepUtf8) return true;
    std::u32string text;
    bool composing = false;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(utf8, at, character);
        if (length == 0) return false;
        // Without a character that may join an earlier one, the text needs no composing.
        composing = composing || !knownCharacter(conversion, character).startsComposition;
        text += character;
        at += length;
    }
    if (composing) text = normalised(text, NormalForm::kNfc);
    for (char32_t character : text) {
        // Only write touches the counts, so looking characters up here leaves them alone.
        if (!isWhole(knownCharacter(conversion, character).written.writing)) return false;
    }
    return true;
}
