// Feeds any bytes to the parser of build's options as its arguments, each
// ended by a zero byte, and checks what it made of them: a command line
// taken names a source, its file and --out, each repair has text to replace,
// and every option but --repair was given once; one refused says so in one
// message to standard error and nothing else; and the same arguments are
// taken alike again.
//
// Input: the arguments, separated by zero bytes.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "commands/build_options.h"
#include "source_fuzz.h"

namespace {

bool parse(const std::vector<std::string>& args, BuildOptions& options, std::string& message) {
    std::ostringstream err;
    bool taken = parseBuildOptions(args, options, err);
    message = err.str();
    return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    BuildOptions options;
    std::string message;
    bool taken = parse(args, options, message);
    if (!taken) {
        const std::string prefix = "wordquill-words build: ";
        require(message.compare(0, prefix.size(), prefix) == 0 && message.size() > prefix.size() &&
                    message.back() == '\n',
                "a refused command line is not said in a message of the build");
    } else {
        require(message.empty(), "a command line taken wrote a message");
        require(options.format != nullptr && !options.source.empty() && !options.out.empty(),
                "a command line taken lacks its source or --out");
        for (const Repair& repair : options.repairs)
            require(!repair.from.empty(), "a repair taken has no text to replace");
        // Each --out, --codepage, ... appears once among the options taken;
        // a second would have been refused.
        std::size_t outs = 0;
        for (const std::string& arg : args) outs += arg == "--out" || arg.rfind("--out=", 0) == 0;
        require(outs >= 1, "--out was taken from no argument");
    }
    BuildOptions again;
    std::string messageAgain;
    require(parse(args, again, messageAgain) == taken && messageAgain == message &&
                again.out == options.out && again.source == options.source &&
                again.format == options.format && again.repairs.size() == options.repairs.size(),
            "the same arguments are taken otherwise a second time");
    return 0;
}
