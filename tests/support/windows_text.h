#pragma once

#include <string>

// Text between one of Windows' code pages (CP_ACP, CP_UTF8, ...) and its
// UTF-16, converted by Windows itself as any program on it would: an
// independent reader of the tool's own conversions. What the other side
// lacks becomes Windows' default character.
std::wstring wideOfCodePage(unsigned codePage, const std::string& bytes);
std::string codePageOfWide(unsigned codePage, const std::wstring& wide);

// The line in codePage when that holds every character of it as itself;
// false when it lacks one.
bool encodeWhole(unsigned codePage, const std::wstring& line, std::string& bytes);

// The ANSI code page CTest says this run is under
// (WORDQUILL_TEST_WINDOWS_CODE_PAGE, set where it runs tests again under
// another locale), or 0 when it says none.
unsigned codePageOfTheRun();

// Windows' message for an error as std::system_category() gives it, in the
// ANSI code page, read into UTF-8 with Windows' own conversions: what the
// tool's text of that error must be.
std::string windowsMessageInUtf8(int error);
