#include "text/printable.h"

#include "text/numbers.h"
#include "text/utf8.h"

namespace {

constexpr std::size_t kShown = 60;

std::string printable(std::string_view bytes, bool keepUtf8) {
    std::string text = "\"";
    std::size_t i = 0;
    while (i < bytes.size() && i < kShown) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        char32_t character = 0;
        std::size_t length = keepUtf8 && c >= 0x80 ? decodeUtf8(bytes, i, character) : 0;
        if (length > 0 && character > 0x9F) {
            text += bytes.substr(i, length);
            i += length;
            continue;
        }
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '"' || c == '\\') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            text += "\\x" + hexDigits(c);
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
