/*
 * Formats numbers and lays out plain text in columns. wrapParagraphs hands each paragraph to
 * wrapText, which splits it at spaces, splits each word further with breakablePieces, and measures
 * the pieces with textColumns. windowsText and isWindowsText are a writer and its check, and both
 * use isPlainAscii to decide whether a byte-order mark is needed, so the two must change together.
 * No function keeps state between calls.
 */
#include "pack/pack_text.h"

#include <cstddef>

#include "text/utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isPlainAscii(unsigned char c) {
    // Other control characters and DEL are not plain either, so they too call for the byte-order
    // mark.
    return c == '\t' || c == '\r' || c == '\n' || (c >= ' ' && c <= '~');
}

// Characters of a script written without spaces (kana, kanji, and the
// punctuation and full-width forms set among them), between two of which a
// line may break, as Japanese text is wrapped.
bool isWrittenWithoutSpaces(char32_t c) {
    // Hangul syllables lie outside these ranges, so Korean text breaks only at its spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks a line never begins with, and marks it never ends with.
bool closesText(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F"
        U"\u300D\u300F\uFF09\u3015\uFF3D\uFF5D\u3009\u300B"
        U"\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083"
        U"\u3085\u3087\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3"
        U"\u30E3\u30E5\u30E7";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool opensText(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"\u300C\u300E\uFF08\u3014\uFF3B\uFF5B\u3008\u300A";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Where a word (text without spaces) may be broken: between two characters
// written without spaces, unless the first opens or the second closes.
std::vector<std::string_view> breakablePieces(std::string_view word) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    char32_t before = 0;
    for (std::size_t at = 0; at < word.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(word, at, c);
        // A byte that does not decode is stepped over alone, or the loop would never end.
        if (length == 0) length = 1;
        // at > start keeps a piece from being empty. Two kanji followed by a closing mark give two
        // pieces, the second holding the mark.
        if (at > start && isWrittenWithoutSpaces(before) && isWrittenWithoutSpaces(c) &&
            !opensText(before) && !closesText(c)) {
            pieces.push_back(word.substr(start, at - start));
            start = at;
        }
        before = c;
        at += length;
    }
    pieces.push_back(word.substr(start));
    return pieces;
}

}  // namespace

std::string withThousands(std::uint64_t number) {
    std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: 1234567 has 7,
        // so at i = 1 (6 left) and i = 4 (3 left). i > 0 keeps 123456 from beginning with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string sizeText(std::uint64_t bytes) {
    // Adding half the divisor rounds to the nearest: 1600 bytes give 2112 / 1024 = 2 KB, and fewer
    // than 512 give 0 KB. Just below a megabyte it reads "1024 KB".
    if (bytes < 1048576) return std::to_string((bytes + 512) / 1024) + " KB";
    // Counted in tenths to stay in integers: 26000000 bytes give 248 tenths, "24.8 MB".
    std::uint64_t tenths = (bytes * 10 + 524288) / 1048576;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

std::string counted(std::uint64_t number, std::string_view one, std::string_view many) {
    // Zero takes the plural: "0 headwords".
    return withThousands(number) + " " + std::string(number == 1 ? one : many);
}

std::size_t textColumns(std::string_view text, TextWidth width) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(text, at, c);
        if (length == 0) {  // a byte that is not UTF-8, counted as itself
            length = 1;
            c = static_cast<unsigned char>(text[at]);
        }
        const bool wide =
            (width == TextWidth::kDoubleByte && c >= 0x80) || isWrittenWithoutSpaces(c);
        columns += wide ? 2 : 1;
        at += length;
    }
    return columns;
}

std::string wrapText(std::string_view text, std::string_view first, std::string_view rest,
                     TextWidth width, std::size_t columns) {
    std::string result;
    std::string line(first);
    std::size_t lineColumns = textColumns(first, width);
    bool lineIsEmpty = true;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        start = end;
        // A space stands before a word, nothing between its pieces.
        std::string_view space = " ";
        for (std::string_view piece : breakablePieces(word)) {
            std::size_t pieceColumns = textColumns(piece, width);
            // The first piece is added without a check of its width, so one that is too long
            // overflows its line instead of leaving a prefix alone on it.
            if (lineIsEmpty) {
                line += piece;
                lineColumns += pieceColumns;
                lineIsEmpty = false;
            } else if (lineColumns + space.size() + pieceColumns > columns) {
                result += line + "\n";
                // The space that would have stood before the piece is dropped at the break.
                // lineIsEmpty stays false, since the new line already holds a piece.
                line = std::string(rest) + std::string(piece);
                lineColumns = textColumns(rest, width) + pieceColumns;
            } else {
                line += space;
                line += piece;
                lineColumns += space.size() + pieceColumns;
            }
            space = "";
        }
    }
    // The last line gets no line feed, and a text of nothing but spaces returns first alone.
    return result + line;
}

std::string wrapParagraphs(const std::vector<std::string>& paragraphs, TextWidth width) {
    std::string result;
    for (const std::string& paragraph : paragraphs) {
        bool point = paragraph.compare(0, 2, "- ") == 0;
        if (!result.empty()) result += point ? "\n" : "\n\n";
        // The "- " is cut off because the prefix "  - " writes it again; later lines are indented
        // by four to stand under the text.
        result += point ? wrapText(std::string_view(paragraph).substr(2), "  - ", "    ", width)
                        : wrapText(paragraph, "", "", width);
    }
    return result;
}

std::string underline(std::string_view title) {
    // Kana and kanji still count two columns here, so each gets two signs.
    return std::string(textColumns(title, TextWidth::kCharacters), '=');
}

std::string windowsText(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF is skipped and the line feed then writes its own, so both "\n" and
        // "\r\n" end as one CR LF. A CR without a line feed is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') lines += '\r';
        lines += text[i];
    }
    for (char c : lines) {
        if (!isPlainAscii(static_cast<unsigned char>(c)))
            return std::string(kByteOrderMark) + lines;
    }
    return lines;
}

bool isWindowsText(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only line feeds are tested, so a lone CR passes.
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) return true;
    for (char c : bytes) {
        if (!isPlainAscii(static_cast<unsigned char>(c))) return false;
    }
    return true;
}
