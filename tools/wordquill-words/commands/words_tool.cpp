/*
 * Picks the subcommand by the first argument and passes it the rest, returning its exit status.
 * The usage goes to out with status 0 when asked for, but to err with status 2 when the command is
 * missing or unknown.
 */
#include "commands/words_tool.h"

#include <ostream>

#include "sources/source_formats.h"

namespace {

// The usage, its list of sources taken from sourceFormats().
std::string usage() {
    std::string text =
        "usage: wordquill-words COMMAND [OPTIONS]\n"
        "\n"
        "Makes and checks the 26 word files words/a.txt to words/z.txt that Wordquill\n"
        "reads at start.\n"
        "\n"
        "commands:\n"
        "  build   write the word files from one source:\n";
    for (const SourceFormat& format : sourceFormats()) {
        std::string option = std::string("            --") + format.option + " " + format.argument;
        // Pads to 30 columns so that the descriptions line up, with at least one space after a
        // longer option: 28 characters become 30, and 30 become 31.
        option.resize(option.size() < 30 ? 30 : option.size() + 1, ' ');
        text += option + "a " + format.description + "\n";
    }
    return text +
           "  check   tell whether the program will find every word of a words folder\n"
           "  pack    make a dictionary pack: the word files and its README.txt\n"
           "\n"
           "'wordquill-words COMMAND --help' tells more. Exit status: 0 done, 1 failed,\n"
           "2 wrong command line.\n";
}

}  // namespace

// Looks at every argument, so "--help" counts even where it stands as another option's value.
bool wantsHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

int runWordsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Has to come before args[0] is read.
    if (args.empty()) {
        err << usage();
        return kExitUsage;
    }
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "build") return runBuild(rest, out, err);
    if (command == "check") return runCheck(rest, out, err);
    if (command == "pack") return runPack(rest, out, err);
    if (command == "--help" || command == "-h" || command == "help") {
        out << usage();
        return kExitOk;
    }
    err << "wordquill-words: unknown command '" << command << "'\n\n" << usage();
    return kExitUsage;
}
