#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths and the tool's text. The tool holds all its text in UTF-8, paths
// included, whatever form the system gives a path: UTF-16 on Windows, where
// the command line comes in UTF-16 too, bytes elsewhere, which the tool
// takes as UTF-8 and leaves as they are. Every path the tool makes from its
// text goes through pathFromText, and every path it shows in a message or
// turns back into text through pathText, so that a name beyond ASCII is the
// same name in both, whatever the code page of Windows: a std::filesystem::path
// made from a std::string there takes its bytes as the code page's, or each
// as one character. Neither throws: on Windows a name's lone surrogate comes
// back as it was (utf16.h), and bytes that are not UTF-8 become U+FFFD.
std::filesystem::path pathFromText(std::string_view text);
std::string pathText(const std::filesystem::path& path);
