#pragma once

#include <string>
#include <string_view>

// Whether Windows takes a file name for a device rather than a file or a
// folder: CON, PRN, AUX, NUL, COM0 to COM9 and LPT0 to LPT9 (and COM or LPT
// with a superscript 1, 2 or 3), in any case and with any ending ("nul.txt",
// "Com1.words"), as Windows reads a name: trailing dots and spaces dropped,
// and the part before the first dot without its trailing spaces. name is
// UTF-8.
bool isWindowsDeviceName(std::string_view name);

// name as Windows compares names in a folder: its trailing dots and spaces
// dropped and ASCII letters in lower case, so that "A.TXT." is "a.txt".
std::string windowsNameKey(std::string_view name);
