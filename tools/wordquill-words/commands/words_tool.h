#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of wordquill-words.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // a source or folder could not be read or written, or check failed
constexpr int kExitUsage = 2;   // the command line was wrong

// Runs wordquill-words with args (the program name left out): reports go to
// out, errors to err. Returns the exit status.
int runWordsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The subcommands, with the arguments after their name.
int runBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runPack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// True when args asks for help.
bool wantsHelp(const std::vector<std::string>& args);
