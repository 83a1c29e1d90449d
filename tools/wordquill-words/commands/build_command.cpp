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
#include "text/printable.h"

namespace {

// The problem with a source that gives no word to write, and why it may be
// so: writing 26 empty files would empty the words folder.
std::string noWordProblem(const BuildOptions& options, const FilingCounts& counts) {
    std::string problem = "gives no word";
    if (counts.sourceEntries == 0)
        return problem + ": it holds no entries (is it empty, or not a " +
               options.format->description + "?)";
    problem += counts.sourceEntries == 1
                   ? std::string(": its one entry has no headword that begins with a to z")
                   : ": none of its " + std::to_string(counts.sourceEntries) +
                         " entries has a headword that begins with a to z";
    for (const SkippedHeadwords& skipped : counts.skipped) {
        if (skipped.examples.empty() || skipped.examples[0].empty()) continue;
        return problem + " (such as " + printableText(skipped.examples[0]) + ")";
    }
    return problem;
}

// Reads the source, files its entries and writes the word files and the
// source's notice; on failure sets error.
bool build(const BuildOptions& options, Conversion& conversion, ReadSource& source,
           FilingCounts& counts, std::string& error) {
    if (!options.format->read(options.source, source, error)) return false;
    Filing filing;
    std::string problem;
    bool filed = fileSource(std::move(source.entries), conversion, filing, problem);
    counts = std::move(filing.counts);
    if (filed && counts.filed == 0) {
        filed = false;
        problem = noWordProblem(options, counts);
    }
    if (!filed) {
        error = options.source.string() + ": " + problem + "; " + options.out.string() +
                " is left as it was";
        return false;
    }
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
