/*
 * Turns a code page name or number into a CodePage and converts UTF-8 text into that page,
 * character by character. openConversion comes first: it resets the state, opens the encoder and
 * encodes the ASCII range, which fills the cache. convertText then appends to the caller's string
 * and adds to the counts in Conversion, so one conversion can serve many texts. With keepUtf8 no
 * encoder is opened, and text is passed on unexamined and uncounted.
 */
#include "code_page.h"

#include <charconv>

bool parseCodePage(std::string_view text, CodePage& page) {
    if (text == "utf-8" || text == "UTF-8" || text == "utf8" || text == "UTF8") {
        page = CodePage{0, true};
        return true;
    }
    unsigned number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be digits: "1252x" reads as 1252 but leaves end before the x, and a
    // number too large for unsigned sets error. page is untouched on failure.
    if (error != std::errc() || end != text.data() + text.size() || number == 0 || number > 65535)
        return false;
    // 65001 is Windows' number for UTF-8 itself.
    page = number == 65001 ? CodePage{0, true} : CodePage{number, false};
    return true;
}

std::string describeCodePage(const CodePage& page) {
    return page.keepUtf8 ? "utf-8 (no conversion)" : "code page " + std::to_string(page.number);
}

namespace {

// Decodes the UTF-8 character at text[at]. Returns its length in bytes, or 0
// when the bytes there are no well-formed character (overlong forms and
// surrogates included).
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& character) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
        length = 2, minimum = 0x80, character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, character = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // For C3 96 the lead leaves 3, and (3 << 6) | 0x16 gives 0xD6.
        character = (character << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below the minimum of 0x800; F4 90 80 80 gives 0x110000, past the last
    // code point.
    if (character < minimum || character > 0x10FFFF) return 0;
    if (character >= 0xD800 && character <= 0xDFFF) return 0;
    return length;
}

// The bytes of character in the code page, empty when it has none; each
// character is asked of the system once.
const std::string& encodingOf(Conversion& conversion, char32_t character) {
    auto found = conversion.known.find(character);
    if (found != conversion.known.end()) return found->second;
    std::string bytes;
    if (!encodeCharacter(conversion.encoder, character, bytes)) bytes.clear();
    // A failure is cached too, as an empty string. The reference outlives later insertions, since
    // an unordered_map does not move its elements when it rehashes.
    return conversion.known.emplace(character, std::move(bytes)).first->second;
}

}  // namespace

bool openConversion(const CodePage& page, Conversion& conversion) {
    conversion = Conversion{};
    conversion.page = page;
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
        // When ASCII maps to itself, these bytes skip both decoding and the cache lookup.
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
        if (bytes.empty()) {
            ++conversion.unmappable;
            out += kReplacementByte;
        } else {
            out += bytes;
        }
    }
}

void closeConversion(Conversion& conversion) {
    if (!conversion.page.keepUtf8) closeEncoder(conversion.encoder);
}
