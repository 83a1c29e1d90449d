/*
 * Reads file names by Windows' rules, to recognize devices and to make keys for comparing names.
 * Both functions trim only their own view, so the caller's text stays unchanged.
 */
#include "output/device_names.h"

#include "text/ascii_case.h"

namespace {

void dropTrailing(std::string_view& name, std::string_view characters) {
    while (!name.empty() && characters.find(name.back()) != std::string_view::npos)
        name.remove_suffix(1);
}

// The number after COM or LPT: a digit, or a superscript 1, 2 or 3.
bool isPortNumber(std::string_view text) {
    if (text.size() == 1) return text[0] >= '0' && text[0] <= '9';
    // Each superscript is two bytes in UTF-8.
    return text == "\xC2\xB9" || text == "\xC2\xB2" || text == "\xC2\xB3";
}

}  // namespace

bool isWindowsDeviceName(std::string_view name) {
    dropTrailing(name, ". ");
    // Without a dot, the whole name is kept. "nul .txt" becomes "nul " here, and "nul" once its
    // space is dropped.
    name = name.substr(0, name.find('.'));
    dropTrailing(name, " ");
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL"})
        if (equalIgnoringAsciiCase(name, device)) return true;
    if (name.size() < 4) return false;
    std::string_view stem = name.substr(0, 3);
    return (equalIgnoringAsciiCase(stem, "COM") || equalIgnoringAsciiCase(stem, "LPT")) &&
           isPortNumber(name.substr(3));
}

std::string windowsNameKey(std::string_view name) {
    dropTrailing(name, ". ");
    return lowerAsciiText(name);
}
