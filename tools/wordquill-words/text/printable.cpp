#include "text/printable.h"

#include "text/numbers.h"
#include "text/utf8.h"

namespace {

constexpr std::size_t kShown = 60;

// Adds c, a byte not shown as it is, escaped: the line breaks and the tab by
// their letters, any other as \xHH.
void appendEscaped(std::string& text, unsigned char c) {
    if (c == '\r') {
        text += "\\r";
    } else if (c == '\n') {
        text += "\\n";
    } else if (c == '\t') {
        text += "\\t";
    } else {
        text += "\\x" + hexDigits(c);
    }
}

// The length of the UTF-8 character at i of bytes that is shown as it is: one
// beyond ASCII and the C1 controls; 0 for any other byte.
std::size_t shownCharacterAt(std::string_view bytes, std::size_t i) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) return 0;
    char32_t character = 0;
    std::size_t length = decodeUtf8(bytes, i, character);
    return length > 0 && character > 0x9F ? length : 0;
}

std::string printable(std::string_view bytes, bool keepUtf8) {
    std::string text = "\"";
    std::size_t i = 0;
    while (i < bytes.size() && i < kShown) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        std::size_t length = keepUtf8 ? shownCharacterAt(bytes, i) : 0;
        if (length > 0) {
            text += bytes.substr(i, length);
            i += length;
            continue;
        }
        if (c == '"' || c == '\\') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            appendEscaped(text, c);
        } else {
            text += static_cast<char>(c);
        }
        ++i;
    }
    if (bytes.size() > i) text += "...";
    return text + "\"";
}

}  // namespace

std::string printableWord(std::string_view bytes) {
    return printable(bytes, false);
}

std::string printableText(std::string_view utf8) {
    return printable(utf8, true);
}

std::string printableLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = shownCharacterAt(text, i);
        if (length > 0) {
            line += text.substr(i, length);
            i += length;
            continue;
        }
        if (c < 0x20 || c >= 0x7F) {
            appendEscaped(line, c);
        } else {
            line += static_cast<char>(c);
        }
        ++i;
    }
    return line;
}
