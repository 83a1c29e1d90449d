#pragma once

#include <string>

// Windows' message for an error as std::system_category() gives it, in the
// ANSI code page, read into UTF-8 with Windows' own conversions: what the
// tool's text of that error must be.
std::string windowsMessageInUtf8(int error);
