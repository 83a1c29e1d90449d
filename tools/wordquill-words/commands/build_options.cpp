#include "commands/build_options.h"

#include <cstddef>
#include <ostream>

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

// "greek, serbian, ... or sanskrit".
std::string romanisationChoices() {
    const std::vector<RomanisationName>& names = romanisationNames();
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += names[i].name;
    }
    return list;
}

bool isOption(const std::string& name) {
    return name == "--out" || name == "--codepage" || name == "--pronunciation-key" ||
           name == "--irregular-forms" || name == "--repair" || name == "--romanise" ||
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

bool setOption(const std::string& name, const std::string& value, BuildOptions& options,
               bool& haveOut, std::string& problem) {
    if (name == "--out") {
        if (haveOut) problem = "--out given twice";
        options.out = pathFromText(value);
        haveOut = true;
    } else if (name == "--codepage") {
        if (!parseCodePage(value, options.codePage))
            problem = "--codepage takes " + codePageChoices() + ", not '" + value + "'";
    } else if (name == "--pronunciation-key") {
        if (!options.pronunciationKey.empty()) problem = "--pronunciation-key given twice";
        options.pronunciationKey = pathFromText(value);
        if (value.empty()) problem = "--pronunciation-key needs a file";
    } else if (name == "--repair") {
        Repair repair;
        if (parseRepair(value, repair, problem)) options.repairs.push_back(std::move(repair));
    } else if (name == "--irregular-forms") {
        if (!options.irregularForms.empty()) problem = "--irregular-forms given twice";
        options.irregularForms = pathFromText(value);
        if (value.empty()) problem = "--irregular-forms needs a folder";
    } else if (name == "--romanise") {
        if (options.romanisation != Romanisation::kNone) problem = "--romanise given twice";
        if (!romanisationNamed(value, options.romanisation))
            problem = "--romanise takes " + romanisationChoices() + ", not '" + value + "'";
    } else if (options.format != nullptr) {
        problem = "give one source only (" + sourceOptions(false) + ")";
    } else {
        options.format = findSourceFormat(name.substr(2));
        options.source = pathFromText(value);
    }
    return problem.empty();
}

}  // namespace

bool parseBuildOptions(const std::vector<std::string>& args, BuildOptions& options,
                       std::ostream& err) {
    bool haveOut = false;
    std::string problem;
    for (std::size_t at = 0; at < args.size() && problem.empty(); ++at) {
        std::string name;
        std::string value;
        if (takeOption(args, at, name, value, problem))
            setOption(name, value, options, haveOut, problem);
    }
    if (problem.empty() && options.format == nullptr)
        problem = "no source: give " + sourceOptions(true);
    if (problem.empty() && (!haveOut || options.out.empty())) problem = "no --out folder";
    if (problem.empty()) return true;
    err << "wordquill-words build: " << problem << "\n";
    return false;
}
