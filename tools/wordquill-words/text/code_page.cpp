#include "text/code_page.h"

#include "text/numbers.h"
#include "text/unicode_letters.h"
#include "text/utf8.h"
#include "text/windows_1252.h"

bool parseCodePage(std::string_view text, CodePage& page) {
    if (text == "utf-8" || text == "UTF-8" || text == "utf8" || text == "UTF8") {
        page = CodePage{0, true};
        return true;
    }
    unsigned number = 0;
    if (!parseNumber(text, number) || number == 0 || number > 65535) return false;
    // 65001 is Windows' number for UTF-8 itself.
    page = number == 65001 ? CodePage{0, true} : CodePage{number, false};
    return true;
}

std::string describeCodePage(const CodePage& page) {
    return page.keepUtf8 ? "utf-8 (no conversion)" : "code page " + std::to_string(page.number);
}

namespace {

// The bytes of character in the code page, empty when it has none; each
// character is asked of the system once. The C1 controls are never written:
// systems disagree on whether code page 1252 holds them.
const std::string& encodingOf(Conversion& conversion, char32_t character) {
    auto found = conversion.known.find(character);
    if (found != conversion.known.end()) return found->second;
    std::string bytes;
    bool control = character >= 0x80 && character <= 0x9F;
    if (control || !encodeCharacter(conversion.encoder, character, bytes)) bytes.clear();
    return conversion.known.emplace(character, std::move(bytes)).first->second;
}

// The bytes of character's base letters, each written as the code page
// holds it or by its own base letters; empty when one of them cannot be.
const std::string& fallbackOf(Conversion& conversion, char32_t character, int depth = 0) {
    auto found = conversion.fallbacks.find(character);
    if (found != conversion.fallbacks.end()) return found->second;
    std::string bytes;
    // A C1 control in a UTF-8 source is a Windows-1252 character that was
    // taken for Latin-1 on its way there ("\xC2\x85" for "..."): that one it is.
    char32_t meant = character <= 0xFF ? windows1252Character(character & 0xFF) : 0;
    // Base letters are simpler than their character, so the chain is short.
    std::u32string_view base = meant != 0  ? std::u32string_view(&meant, 1)
                               : depth < 8 ? baseLetters(character)
                                           : std::u32string_view();
    for (char32_t letter : base) {
        const std::string& direct = encodingOf(conversion, letter);
        const std::string& letterBytes =
            direct.empty() ? fallbackOf(conversion, letter, depth + 1) : direct;
        if (letterBytes.empty()) {
            bytes.clear();
            break;
        }
        bytes += letterBytes;
    }
    return conversion.fallbacks.emplace(character, std::move(bytes)).first->second;
}

}  // namespace

bool openConversion(const CodePage& page, Conversion& conversion) {
    conversion.page = page;
    conversion.known.clear();
    conversion.fallbacks.clear();
    conversion.baseLetters = conversion.unmappable = conversion.invalidUtf8 = 0;
    conversion.asciiUnchanged = false;
    if (page.keepUtf8) return true;
    if (!openEncoder(page.number, conversion.encoder)) return false;
    conversion.asciiUnchanged = true;
    for (char32_t c = 0; c < 0x80; ++c) {
        const std::string& bytes = encodingOf(conversion, c);
        if (bytes.size() != 1 || bytes[0] != static_cast<char>(c))
            conversion.asciiUnchanged = false;
    }
    return true;
}

void convertText(Conversion& conversion, std::string_view utf8, std::string& out) {
    if (conversion.page.keepUtf8) {
        out += utf8;
        return;
    }
    std::size_t at = 0;
    while (at < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80 && conversion.asciiUnchanged) {
            out += utf8[at++];
            continue;
        }
        char32_t character = 0;
        std::size_t length = decodeUtf8(utf8, at, character);
        if (length == 0) {
            ++conversion.invalidUtf8;
            out += kReplacementByte;
            ++at;
            continue;
        }
        at += length;
        const std::string& bytes = encodingOf(conversion, character);
        if (!bytes.empty()) {
            out += bytes;
            continue;
        }
        const std::string& fallback = fallbackOf(conversion, character);
        if (!fallback.empty()) {
            ++conversion.baseLetters;
            out += fallback;
        } else {
            ++conversion.unmappable;
            out += kReplacementByte;
        }
    }
}

bool holdsWhole(Conversion& conversion, std::string_view utf8) {
    if (conversion.page.keepUtf8) return true;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(utf8, at, character);
        if (length == 0 || encodingOf(conversion, character).empty()) return false;
        at += length;
    }
    return true;
}
