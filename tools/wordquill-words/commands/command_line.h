#pragma once

#include <string>
#include <vector>

// The tool's arguments on Windows, for Windows only. main's argv holds them
// in the ANSI code page, which has no letters of other scripts and turns
// them into "?": a name in Japanese, or in Polish under a Russian Windows,
// would not reach the tool. So they are taken from the command line in
// UTF-16 and split as CommandLineToArgvW splits it.

// The arguments of commandLine, as GetCommandLineW gives it, after the
// program's name, in UTF-8 (text/utf16.h).
std::vector<std::string> argumentsOf(const wchar_t* commandLine);
