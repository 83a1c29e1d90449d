#include "pack/pack_text.h"

#include <cstddef>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isPlainAscii(unsigned char c) {
    return c == '\t' || c == '\r' || c == '\n' || (c >= ' ' && c <= '~');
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

std::string wrapText(std::string_view text, std::string_view first, std::string_view rest,
                     std::size_t columns) {
    std::string result;
    std::string line(first);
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
        if (lineIsEmpty) {
            line += word;
            lineIsEmpty = false;
        } else if (line.size() + 1 + word.size() > columns) {
            result += line + "\n";
            line = std::string(rest) + std::string(word);
        } else {
            line += " ";
            line += word;
        }
    }
    return result + line;
}

std::string wrapParagraphs(const std::vector<std::string>& paragraphs) {
    std::string result;
    for (const std::string& paragraph : paragraphs) {
        bool point = paragraph.compare(0, 2, "- ") == 0;
        if (!result.empty()) result += point ? "\n" : "\n\n";
        result += point ? wrapText(std::string_view(paragraph).substr(2), "  - ", "    ")
                        : wrapText(paragraph, "", "");
    }
    return result;
}

std::string underline(std::string_view title) {
    std::size_t characters = 0;
    for (char c : title) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80 || byte > 0xBF) ++characters;
    }
    return std::string(characters, '=');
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
