/*
 * Maps and compares text byte by byte through lowerAscii and upperAscii, so a result is as long as
 * its input and no locale plays a part.
 */
#include "text/ascii_case.h"

#include <cstddef>

std::string lowerAsciiText(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = lowerAscii(c);
    return lower;
}

std::string upperAsciiText(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = upperAscii(c);
    return upper;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Case never changes a length, so differing sizes settle it.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}
