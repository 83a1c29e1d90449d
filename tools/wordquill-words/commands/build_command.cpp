#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "commands/build_help.h"
#include "commands/build_options.h"
#include "commands/build_report.h"
#include "commands/words_tool.h"
#include "filing/filing.h"
#include "output/word_folder.h"
#include "sources/source.h"
#include "text/code_page.h"

namespace {

// Reads the source, files its entries and writes the word files and the
// source's notice; on failure sets error.
bool build(const BuildOptions& options, Conversion& conversion, ReadSource& source,
           FilingCounts& counts, std::string& error) {
    if (!options.format->read(options.source, source, error)) return false;
    Filing filing = fileSource(std::move(source.entries), conversion);
    counts = std::move(filing.counts);
    std::vector<TextFile> extras;
    if (!source.notice.empty()) {
        extras.push_back({options.format->noticeFile, {}});
        convertText(conversion, source.notice, extras.back().text);
    }
    return writeWordFolder(filing.letters, extras, options.out, error);
}

}  // namespace

int runBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (wantsHelp(args)) {
        out << buildHelp();
        return kExitOk;
    }
    BuildOptions options;
    if (!parseBuildOptions(args, options, err)) {
        err << "'wordquill-words build --help' tells more\n";
        return kExitUsage;
    }
    Conversion conversion;
    if (!openConversion(options.codePage, conversion)) {
        err << "wordquill-words build: there is no table of " << describeCodePage(options.codePage)
            << "\n";
        return kExitFailed;
    }
    ReadSource source;
    FilingCounts counts;
    std::string error;
    bool done = false;
    try {
        done = build(options, conversion, source, counts, error);
    } catch (const std::bad_alloc&) {
        // writeWordFolder cleans up after itself, so nothing is written.
        error = "out of memory: the source's words do not fit in this computer's memory; " +
                options.out.string() + " is left as it was";
    }
    if (!done) {
        err << "wordquill-words build: " << error << "\n";
        return kExitFailed;
    }
    reportBuild(options, source, counts, conversion, out);
    return kExitOk;
}
