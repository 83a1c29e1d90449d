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
#include "filing/irregular_forms.h"
#include "filing/repairs.h"
#include "filing/xsampa.h"
#include "output/word_file_bytes.h"
#include "output/word_folder.h"
#include "sources/source.h"
#include "text/code_page.h"

namespace {

// Reads the source, files its entries and writes the word files and the
// source's notice; on failure sets error.
bool build(const BuildOptions& options, Conversion& conversion, ReadSource& source,
           FilingCounts& counts, std::string& error) {
    std::vector<IrregularForm> forms;
    if (!options.irregularForms.empty() &&
        !readIrregularForms(options.irregularForms, forms, error))
        return false;
    if (!options.format->read(options.source, source, error)) return false;
    std::vector<std::size_t> repairsMade = applyRepairs(options.repairs, source.entries);
    Filing filing = fileSource(std::move(source.entries), conversion);
    filing.counts.repairsMade = std::move(repairsMade);
    if (!forms.empty() &&
        !addIrregularForms(filing.letters, forms, conversion, filing.counts.irregularForms, error))
        return false;
    filing.counts.filed += filing.counts.irregularForms.entries;
    counts = std::move(filing.counts);
    std::vector<TextFile> extras;
    if (!source.notice.empty()) {
        extras.push_back({options.format->noticeFile, {}});
        convertText(conversion, source.notice, extras.back().text);
    }
    if (!writeWordFolder(filing.letters, extras, options.out, error)) return false;
    return options.pronunciationKey.empty() ||
           writeTextFile(options.pronunciationKey, xsampaKey(counts.pronunciations.symbolsUsed),
                         error);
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
