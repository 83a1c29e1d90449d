#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Exit statuses of wordquill-words.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // a source or folder could not be read or written, or check failed
constexpr int kExitUsage = 2;   // the command line was wrong

// Runs wordquill-words with args (the program name left out): reports go to
// out, errors to err. Returns the exit status; a report that cannot be
// written whole is a failure, said on err.
int runWordsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The standard error as the commands write it: each message one line, made
// printable here (printableLine, text/printable.h), the one way into it,
// so that no name a message holds can split it or reach a terminal as an
// escape sequence.
class Messages {
  public:
    explicit Messages(std::ostream& err) : err_(err) {}
    // message as one line.
    void say(std::string_view message);
    // Each line of the tool's own text of several (a usage).
    void sayLines(std::string_view text);

  private:
    std::ostream& err_;
};

// The subcommands, with the arguments after their name.
int runBuild(const std::vector<std::string>& args, std::ostream& out, Messages& err);
int runCheck(const std::vector<std::string>& args, std::ostream& out, Messages& err);
int runPack(const std::vector<std::string>& args, std::ostream& out, Messages& err);

// True when out has taken everything written to it: said on err as the
// failure of command ("wordquill-words check") when not, with what had
// been done anyway (done, as "; ..." or empty).
bool reportWritten(std::ostream& out, const std::string& command, const std::string& done,
                   Messages& err);

// True when args asks for help.
bool wantsHelp(const std::vector<std::string>& args);
