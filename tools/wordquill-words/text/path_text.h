#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths and the tool's text. The tool holds all its text in UTF-8, paths
// included, whatever form the system gives a path: UTF-16 on Windows (whose
// command line the tool takes in UTF-16 too), bytes elsewhere, which the
// tool takes as UTF-8 and leaves as they are. Every path the tool makes from
// its text goes through pathFromText, and every path it shows in a message
// or turns back into text goes through pathText, so that a name beyond
// ASCII stays one name under every code page of Windows, where MinGW's
// std::filesystem::path made from a std::string takes each byte as one
// character and path::string() gives UTF-8. Neither throws, as u8path and
// u8string() do there: a lone surrogate of a Windows name comes back as it
// was (utf16.h), and bytes that are not UTF-8 become U+FFFD.
std::filesystem::path pathFromText(std::string_view text);
std::string pathText(const std::filesystem::path& path);
