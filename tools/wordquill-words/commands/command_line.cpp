/*
 * Lets Windows split the command line, copies the words out before their one block is freed, and
 * returns none when the split fails.
 */
#include "commands/command_line.h"

#include <windows.h>

#include "text/utf16.h"

std::vector<std::string> argumentsOf(const wchar_t* commandLine) {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(commandLine, &count);
    if (words == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8OfWide(words[i]));
    LocalFree(words);
    return arguments;
}
