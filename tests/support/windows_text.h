#pragma once

#include <string>

// Text between one of Windows' code pages (CP_ACP, CP_UTF8, ...) and its
// UTF-16, converted by Windows itself as any program on it would: an
// independent reader of the tool's own conversions. What the other side
// lacks becomes Windows' default character.
std::wstring wideOfCodePage(unsigned codePage, const std::string& bytes);
std::string codePageOfWide(unsigned codePage, const std::wstring& wide);

// Windows' message for an error as std::system_category() gives it, in the
// ANSI code page, read into UTF-8 with Windows' own conversions: what the
// tool's text of that error must be.
std::string windowsMessageInUtf8(int error);
