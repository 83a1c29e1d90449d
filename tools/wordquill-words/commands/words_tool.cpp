#include "commands/words_tool.h"

#include <ostream>

namespace {

const char kUsage[] =
    "usage: wordquill-words COMMAND [OPTIONS]\n"
    "\n"
    "Makes and checks the 26 word files words/a.txt to words/z.txt that Wordquill\n"
    "reads at start.\n"
    "\n"
    "commands:\n"
    "  build   write the word files from a WordNet database, a dictd dictionary or a\n"
    "          tab-separated list\n"
    "  check   tell whether the program will find every word of a words folder\n"
    "\n"
    "'wordquill-words COMMAND --help' tells more. Exit status: 0 done, 1 failed,\n"
    "2 wrong command line.\n";

}  // namespace

bool wantsHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

int runWordsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return kExitUsage;
    }
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "build") return runBuild(rest, out, err);
    if (command == "check") return runCheck(rest, out, err);
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return kExitOk;
    }
    err << "wordquill-words: unknown command '" << command << "'\n\n" << kUsage;
    return kExitUsage;
}
