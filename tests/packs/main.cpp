// pack-source-check: holds a dictionary pack's words folder against the
// source it was built from.
//   pack-source-check [--report BUILD_LOG] [--show N] [--expect TABLE --pack NAME]
//                     build BUILD_ARGUMENTS...
// BUILD_ARGUMENTS are the very arguments wordquill-words build was given
// (the source, --out, --codepage, --repair, --irregular-forms); BUILD_LOG is
// what the build reported. With --expect, the pack NAME is also held to what
// TABLE (tests/packs/pack_expectations.tsv) states of it, whatever those
// arguments say: its code page, repairs, irregular forms and sample words.
// Exit status 0 when the pack holds every entry as the rules make it and
// nothing else, and meets its expectations; 1 when it does not or a file
// cannot be read, 2 for a wrong command line.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/build_options.h"
#include "tests/packs/mismatch_text.h"
#include "tests/packs/pack_source_check.h"
#include "tests/support/file_bytes.h"

namespace {

constexpr const char* kUsage =
    "usage: pack-source-check [--report BUILD_LOG] [--show N] [--expect TABLE --pack NAME] "
    "build BUILD_ARGUMENTS...\n";

struct CommandLine {
    std::optional<std::string> reportFile;
    std::size_t show = 10;
    std::optional<std::string> expectFile;
    std::optional<std::string> pack;
    std::vector<std::string> build;
};

bool readCommandLine(int argc, char** argv, CommandLine& line) {
    int at = 1;
    for (; at < argc && std::string(argv[at]) != "build"; ++at) {
        std::string option = argv[at];
        if (at + 1 >= argc) return false;
        if (option == "--report") {
            line.reportFile = argv[++at];
        } else if (option == "--show") {
            line.show = std::strtoul(argv[++at], nullptr, 10);
        } else if (option == "--expect") {
            line.expectFile = argv[++at];
        } else if (option == "--pack") {
            line.pack = argv[++at];
        } else {
            return false;
        }
    }
    if (at >= argc || line.expectFile.has_value() != line.pack.has_value()) return false;
    line.build.assign(argv + at + 1, argv + argc);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (!readCommandLine(argc, argv, line)) {
        std::cerr << kUsage;
        return 2;
    }
    BuildOptions options;
    std::ostringstream problem;
    if (!parseBuildOptions(line.build, options, problem)) {
        std::cerr << "pack-source-check: " << problem.str() << kUsage;
        return 2;
    }
    std::optional<std::string> report;
    if (line.reportFile) {
        report.emplace();
        if (!readInflated(*line.reportFile, *report)) {
            std::cerr << "pack-source-check: cannot read the build's report " << *line.reportFile
                      << "\n";
            return 1;
        }
    }
    std::optional<PackExpectations> expectations;
    if (line.expectFile) {
        std::string table;
        std::string error;
        expectations.emplace();
        if (!readInflated(*line.expectFile, table)) {
            std::cerr << "pack-source-check: cannot read the table of expectations "
                      << *line.expectFile << "\n";
            return 1;
        }
        if (!readPackExpectations(table, *line.pack, *expectations, error)) {
            std::cerr << "pack-source-check: " << *line.expectFile << ": " << error << "\n";
            return 1;
        }
    }
    SourceCheck check;
    std::string error;
    if (!checkPackSource(options, report, line.show, check, error,
                         expectations ? &*expectations : nullptr)) {
        std::cerr << "pack-source-check: " << error << "\n";
        return 1;
    }
    std::cout << "pack-source-check: " << options.out.string() << " against "
              << options.source.string() << ": " << check.entries << " entries, " << check.lines
              << " lines, " << check.skipped << " headwords skipped, " << check.words << " words ("
              << check.irregularForms << " of them irregular forms), "
              << check.comparison.linesCompared << " lines of meanings compared\n";
    const Comparison& comparison = check.comparison;
    if (comparison.mismatches == 0) {
        std::cout << "pack-source-check: ok: the pack holds every entry of its source as the "
                     "rules make it, and nothing else\n";
    } else {
        std::cout << "pack-source-check: FAILED: " << comparison.mismatches
                  << " mismatches; the first " << comparison.first.size() << ":\n";
        for (std::size_t i = 0; i < comparison.first.size(); ++i)
            std::cout << "  " << i + 1 << ". "
                      << describeMismatch(comparison.first[i], options.codePage);
    }
    if (expectations) {
        if (check.unmet.empty()) {
            std::cout << "pack-source-check: ok: " << *line.pack << " meets what "
                      << *line.expectFile << " states of it (" << expectations->repairs.size()
                      << " repairs, " << expectations->samples.size() << " sample words)\n";
        } else {
            std::cout << "pack-source-check: FAILED: " << *line.pack << " does not meet what "
                      << *line.expectFile << " states of it:\n";
            for (const std::string& unmet : check.unmet) std::cout << "  " << unmet << "\n";
        }
    }
    return comparison.mismatches == 0 && check.unmet.empty() ? 0 : 1;
}
