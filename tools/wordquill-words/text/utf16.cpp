#include "text/utf16.h"

#include "text/utf8.h"

namespace {

// The start of a file that is enough to tell UTF-16 without a mark.
constexpr std::size_t kLookedAt = 512;

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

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
        if (isHighSurrogate(unit) && at + 3 < bytes.size() && isLowSurrogate(unitAt(at + 2))) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00);
            at += 2;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            unit = kReplacementCharacter;
        }
        appendUtf8(unit, out);
        if (out.size() > maxBytes) return false;
    }
    if (at < bytes.size()) appendUtf8(kReplacementCharacter, out);
    return out.size() <= maxBytes;
}
