#include "pack/pack_text.h"

#include <cstddef>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isPlainAscii(unsigned char c) {
    return c == '\t' || c == '\r' || c == '\n' || (c >= ' ' && c <= '~');
}

bool isContinuationByte(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

}  // namespace

std::string withThousands(std::uint64_t number) {
    std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string sizeText(std::uint64_t bytes) {
    if (bytes < 1048576) return std::to_string((bytes + 512) / 1024) + " KB";
    std::uint64_t tenths = (bytes * 10 + 524288) / 1048576;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

std::string counted(std::uint64_t number, std::string_view one, std::string_view many) {
    return withThousands(number) + " " + std::string(number == 1 ? one : many);
}

std::size_t textColumns(std::string_view text, TextWidth width) {
    std::size_t columns = 0;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (isContinuationByte(byte)) continue;
        columns += width == TextWidth::kDoubleByte && byte >= 0x80 ? 2 : 1;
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
        std::string_view word = text.substr(start, end - start);
        start = end;
        std::size_t wordColumns = textColumns(word, width);
        if (lineIsEmpty) {
            line += word;
            lineColumns += wordColumns;
            lineIsEmpty = false;
        } else if (lineColumns + 1 + wordColumns > columns) {
            result += line + "\n";
            line = std::string(rest) + std::string(word);
            lineColumns = textColumns(rest, width) + wordColumns;
        } else {
            line += " ";
            line += word;
            lineColumns += 1 + wordColumns;
        }
    }
    return result + line;
}

std::string wrapParagraphs(const std::vector<std::string>& paragraphs, TextWidth width) {
    std::string result;
    for (const std::string& paragraph : paragraphs) {
        bool point = paragraph.compare(0, 2, "- ") == 0;
        if (!result.empty()) result += point ? "\n" : "\n\n";
        result += point ? wrapText(std::string_view(paragraph).substr(2), "  - ", "    ", width)
                        : wrapText(paragraph, "", "", width);
    }
    return result;
}

std::string underline(std::string_view title) {
    return std::string(textColumns(title, TextWidth::kCharacters), '=');
}

std::string windowsText(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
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
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) return true;
    for (char c : bytes) {
        if (!isPlainAscii(static_cast<unsigned char>(c))) return false;
    }
    return true;
}
