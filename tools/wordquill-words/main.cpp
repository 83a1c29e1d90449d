#include <iostream>
#include <string>
#include <vector>

#include "commands/words_tool.h"

#ifdef _WIN32
#include <windows.h>

#include "commands/command_line.h"
#include "output/console_text.h"

// On Windows the arguments are taken from the command line in UTF-16
// (commands/command_line.h), and the reports and messages for a console are
// written to it in UTF-16 (output/console_text.h); into a file or a pipe
// they go as UTF-8, as natively.
int main() {
    ConsoleBuffer outConsole(STD_OUTPUT_HANDLE);
    ConsoleBuffer errConsole(STD_ERROR_HANDLE);
    std::ostream consoleOut(&outConsole);
    std::ostream consoleErr(&errConsole);
    consoleErr.setf(std::ios::unitbuf);
    std::ostream& out = isConsole(STD_OUTPUT_HANDLE) ? consoleOut : std::cout;
    std::ostream& err = isConsole(STD_ERROR_HANDLE) ? consoleErr : std::cerr;
    int status = runWordsTool(argumentsOf(GetCommandLineW()), out, err);
    out.flush();
    return status;
}

#else

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    int status = runWordsTool(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}

#endif
