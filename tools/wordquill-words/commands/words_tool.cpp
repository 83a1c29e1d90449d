#include "commands/words_tool.h"

#include <cerrno>
#include <ostream>
#include <system_error>

#include "sources/source_formats.h"
#include "text/printable.h"
#include "text/system_text.h"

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

bool wantsHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

void Messages::say(std::string_view message) {
    err_ << printableLine(message) << "\n";
}

void Messages::sayLines(std::string_view text) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        say(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

bool reportWritten(std::ostream& out, const std::string& command, const std::string& done,
                   Messages& err) {
    errno = 0;
    if (out.flush()) return true;
    // The C library's reason, where the stream left one (/dev/full: no space).
    const int why = errno;
    err.say(command + ": its report cannot be written to the standard output" +
            (why != 0 ? ": " + errorText(std::error_code(why, std::generic_category())) : "") +
            done);
    return false;
}

int runWordsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Messages messages(err);
    if (args.empty()) {
        messages.sayLines(usage());
        return kExitUsage;
    }
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "build") return runBuild(rest, out, messages);
    if (command == "check") return runCheck(rest, out, messages);
    if (command == "pack") return runPack(rest, out, messages);
    if (command == "--help" || command == "-h" || command == "help") {
        out << usage();
        return reportWritten(out, "wordquill-words", "", messages) ? kExitOk : kExitFailed;
    }
    messages.say("wordquill-words: unknown command '" + command + "'");
    messages.say("");
    messages.sayLines(usage());
    return kExitUsage;
}
