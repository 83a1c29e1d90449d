#include "commands/build_options.h"

#include <cstddef>
#include <ostream>
#include <set>

#include "text/path_text.h"

namespace {

// The source options for a message: "--wordnet, --dictd, --stardict or
// --tsv", with each one's argument when withArgument.
std::string sourceOptions(bool withArgument) {
    const std::vector<SourceFormat>& formats = sourceFormats();
    std::string list;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0) list += i + 1 == formats.size() ? " or " : ", ";
        list += std::string("--") + formats[i].option;
        if (withArgument) list += std::string(" ") + formats[i].argument;
    }
    return list;
}

bool isOption(const std::string& name) {
    return findBuildOption(name) != nullptr ||
           (name.rfind("--", 0) == 0 && findSourceFormat(name.substr(2)) != nullptr);
}

// Takes the option at args[at] and its value, "--name value" or
// "--name=value"; at is left on the last argument taken.
bool takeOption(const std::vector<std::string>& args, std::size_t& at, std::string& name,
                std::string& value, std::string& problem) {
    name = args[at];
    std::size_t equals = name.find('=');
    bool joined = name.rfind("--", 0) == 0 && equals != std::string::npos;
    if (joined) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
    }
    if (!isOption(name)) {
        problem = "unknown argument '" + args[at] + "'";
        return false;
    }
    if (joined) return true;
    if (at + 1 >= args.size()) {
        problem = name + " needs a value";
        return false;
    }
    value = args[++at];
    return true;
}

// What an option with an empty value lacks: "a folder" or "a file".
std::string whatItNames(bool folder) {
    return folder ? "a folder" : "a file";
}

bool setOption(const std::string& name, const std::string& value, BuildOptions& options,
               std::string& problem) {
    if (const BuildOption* option = findBuildOption(name)) {
        // An empty name is no file: the system would take it for the current folder, or
        // fail with a message of its own.
        if (option->value != OptionValue::kText && value.empty()) {
            problem = name + " needs " + whatItNames(option->value == OptionValue::kFolder);
            return false;
        }
        return option->set(value, options, problem);
    }
    const SourceFormat* format = findSourceFormat(name.substr(2));
    if (value.empty())
        problem = name + " needs " + whatItNames(std::string(format->argument) == "DIR");
    else if (options.format != nullptr)
        problem = "give one source only (" + sourceOptions(false) + ")";
    else {
        options.format = format;
        options.source = pathFromText(value);
    }
    return problem.empty();
}

}  // namespace

bool parseBuildOptions(const std::vector<std::string>& args, BuildOptions& options,
                       std::ostream& err) {
    // Each option but a repeatable one is given once: of two, which one is meant?
    std::set<std::string> given;
    std::string problem;
    for (std::size_t at = 0; at < args.size() && problem.empty(); ++at) {
        std::string name;
        std::string value;
        if (!takeOption(args, at, name, value, problem)) break;
        const BuildOption* option = findBuildOption(name);
        if (option != nullptr && !option->repeatable && !given.insert(name).second)
            problem = name + " given twice";
        else
            setOption(name, value, options, problem);
    }
    if (problem.empty() && options.format == nullptr)
        problem = "no source: give " + sourceOptions(true);
    if (problem.empty() && options.out.empty()) problem = "no --out folder";
    if (problem.empty()) return true;
    err << "wordquill-words build: " << problem << "\n";
    return false;
}
