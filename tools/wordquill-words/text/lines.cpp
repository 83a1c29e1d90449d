/*
 * Normalises line ends and strips a leading byte-order mark; the views returned still point into
 * the caller's text.
 */
#include "text/lines.h"

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

void appendWithCrLfBreaks(std::string_view text, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        // Stepping by the break's length turns "a\r\nb" into one break, not two.
        std::size_t lineBreak = lineBreakLength(text, at);
        if (lineBreak == 0) {
            out += text[at++];
            continue;
        }
        out += "\r\n";
        at += lineBreak;
    }
}
