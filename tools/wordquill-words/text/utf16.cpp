/*
 * Tells UTF-16 from UTF-8 by a text's first bytes and converts between the two in both directions.
 * textInUtf8 takes the form from textFormOf and calls utf16ToUtf8 only where a mark gave the byte
 * order. A lone surrogate is treated in two ways: utf16ToUtf8 replaces it, while utf8OfUnits and
 * unitsOfUtf8 carry it through and back.
 */
#include "text/utf16.h"

#include "text/lines.h"
#include "text/utf8.h"

namespace {

// The start of a file that is enough to tell UTF-16 without a mark.
constexpr std::size_t kLookedAt = 512;

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character a high and a low surrogate stand for together.
char32_t pairedCharacter(char32_t high, char32_t low) {
    // Each half carries ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

TextForm textFormOf(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE") return TextForm::kUtf16LittleEndian;
    if (bytes.substr(0, 2) == "\xFE\xFF") return TextForm::kUtf16BigEndian;
    std::string_view start = bytes.substr(0, kLookedAt);
    std::size_t pairs = start.size() / 2;
    std::size_t zeroFirst = 0;   // big-endian ASCII: 00 41
    std::size_t zeroSecond = 0;  // little-endian ASCII: 41 00
    for (std::size_t i = 0; i < pairs; ++i) {
        bool first = start[2 * i] == '\0';
        bool second = start[2 * i + 1] == '\0';
        // A pair of two zero bytes, or of none, adds to neither count but still weighs in pairs:
        // of 256 pairs, 128 must have their zero on the same side.
        if (first && !second) ++zeroFirst;
        if (second && !first) ++zeroSecond;
    }
    // Half the characters ASCII, and no zero byte on the other side.
    bool utf16 = pairs > 0 && ((2 * zeroFirst >= pairs && zeroSecond == 0) ||
                               (2 * zeroSecond >= pairs && zeroFirst == 0));
    return utf16 ? TextForm::kUtf16WithoutMark : TextForm::kUtf8;
}

bool utf16ToUtf8(std::string_view bytes, bool bigEndian, std::size_t maxBytes, std::string& out) {
    auto unitAt = [&](std::size_t at) {
        unsigned char a = static_cast<unsigned char>(bytes[at]);
        unsigned char b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t at = bytes.substr(0, 2) == (bigEndian ? "\xFE\xFF" : "\xFF\xFE") ? 2 : 0;
    for (; at + 1 < bytes.size(); at += 2) {
        char32_t unit = unitAt(at);
        // at + 3 is the last byte of the second unit. A high surrogate with no low one after it
        // uses up only itself, so the next unit is read afresh.
        if (isHighSurrogate(unit) && at + 3 < bytes.size() && isLowSurrogate(unitAt(at + 2))) {
            unit = pairedCharacter(unit, unitAt(at + 2));
            at += 2;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            unit = kReplacementCharacter;
        }
        appendUtf8(unit, out);
        // The limit is on the whole of out, with what it held before the call; the character that
        // crosses it stays in out.
        if (out.size() > maxBytes) return false;
    }
    if (at < bytes.size()) appendUtf8(kReplacementCharacter, out);
    return out.size() <= maxBytes;
}

TextRead textInUtf8(std::string_view bytes, std::size_t maxBytes, TextForm& form,
                    std::string& converted, std::string_view& text) {
    form = textFormOf(bytes);
    if (form == TextForm::kUtf8) {
        text = withoutByteOrderMark(bytes);
        return TextRead::kRead;
    }
    if (form == TextForm::kUtf16WithoutMark) return TextRead::kUtf16WithoutMark;
    // utf16ToUtf8 appends, so converted should come in empty: anything already there would stand
    // first in text and count towards maxBytes.
    if (!utf16ToUtf8(bytes, form == TextForm::kUtf16BigEndian, maxBytes, converted))
        return TextRead::kTooLong;
    text = converted;
    return TextRead::kRead;
}

std::string utf8OfUnits(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t unit = units[at];
        if (isHighSurrogate(unit) && at + 1 < units.size() && isLowSurrogate(units[at + 1])) {
            unit = pairedCharacter(unit, units[at + 1]);
            ++at;
        }
        appendUtf8(unit, text);  // a lone surrogate as ED A0 80 to ED BF BF
    }
    return text;
}

std::u16string unitsOfUtf8(std::string_view text) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    std::u16string units;
    // Enough for any text, since no sequence gives more units than it has bytes: four bytes make
    // two units, a bad byte one.
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(text, at, character);
        // decodeUtf8 refuses surrogates, so their three bytes are recognised here: ED A0 80 gives
        // 0xD000 | (0x20 << 6) | 0, which is 0xD800.
        if (length == 0 && byte(at) == 0xED && at + 2 < text.size() && byte(at + 1) >= 0xA0 &&
            byte(at + 1) <= 0xBF && (byte(at + 2) & 0xC0) == 0x80) {
            // A lone surrogate, as utf8OfUnits writes it.
            character = 0xD000 | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
            length = 3;
        } else if (length == 0) {
            // Only one byte is passed over, so a well-formed character right after it is still
            // found.
            character = kReplacementCharacter;
            length = 1;
        }
        // The reverse of pairedCharacter: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
        // give D83D and lower ten bits 0x200 give DE00.
        if (character >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(character);
        }
        at += length;
    }
    return units;
}

#ifdef _WIN32

std::string utf8OfWide(std::wstring_view wide) {
    return utf8OfUnits(std::u16string(wide.begin(), wide.end()));
}

std::wstring wideOfUtf8(std::string_view text) {
    const std::u16string units = unitsOfUtf8(text);
    return std::wstring(units.begin(), units.end());
}

#endif
