#include "sources/definition_text.h"

#include <cstddef>

#include "text/white_space.h"

void appendDefinition(std::string_view text, std::string& out) {
    text = withoutBlankEnds(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
}
