#include <filesystem>
#include <new>
#include <ostream>
#include <string>
#include <system_error>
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
#include "text/path_text.h"
#include "text/printable.h"

namespace {

// The key goes to a file of its own, never over one the source was read from.
bool keyMayBeWritten(const BuildOptions& options, const ReadSource& source, std::string& error) {
    if (options.pronunciationKey.empty()) return true;
    for (const std::filesystem::path& file : source.files) {
        std::error_code code;
        if (!std::filesystem::equivalent(file, options.pronunciationKey, code)) continue;
        error = pathText(options.pronunciationKey) +
                ": is a file of the source, which a build does not write over";
        return false;
    }
    return true;
}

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
// source's notice into the folder, then the key to the X-SAMPA it wrote; on
// failure sets error.
bool build(const BuildOptions& options, Conversion& conversion, OutFolder& folder,
           ReadSource& source, FilingCounts& counts, std::string& error) {
    std::vector<IrregularForm> forms;
    if (!options.irregularForms.empty() &&
        !readIrregularForms(options.irregularForms, forms, error))
        return false;
    if (!options.format->read(options.source, source, error)) return false;
    std::vector<std::size_t> repairsMade = applyRepairs(options.repairs, source.entries);
    Filing filing;
    std::string problem;
    bool filed = fileSource(std::move(source.entries), conversion, filing, problem);
    filing.counts.repairsMade = std::move(repairsMade);
    if (filed && !forms.empty())
        filed = addIrregularForms(filing.letters, forms, conversion, filing.counts.irregularForms,
                                  problem);
    filing.counts.filed += filing.counts.irregularForms.entries;
    counts = std::move(filing.counts);
    if (filed && counts.filed == 0) {
        filed = false;
        problem = noWordProblem(options, counts);
    }
    if (!filed) {
        error = pathText(options.source) + ": " + problem + "; " + pathText(options.out) +
                " is left as it was";
        return false;
    }
    std::vector<TextFile> extras;
    if (!source.notice.empty()) {
        extras.push_back({options.format->noticeFile, {}});
        convertText(conversion, source.notice, extras.back().text);
    }
    if (!keyMayBeWritten(options, source, error) ||
        !writeOutFolder(folder, filing.letters, extras, source.files, error))
        return false;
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
    const char* const prefix = "wordquill-words build: ";
    std::string error;
    // The folder is held from before the source is read, so that a second
    // build into it fails at once.
    OutFolder folder;
    if (!openOutFolder(options.out, prefix, folder, error)) {
        err << prefix << error << "\n";
        return kExitFailed;
    }
    ReadSource source;
    FilingCounts counts;
    bool done = false;
    try {
        done = build(options, conversion, folder, source, counts, error);
    } catch (const std::bad_alloc&) {
        // closeOutFolder undoes what was made, so nothing is written.
        error = "out of memory: the source's words do not fit in this computer's memory; " +
                pathText(options.out) + " is left as it was";
    }
    // What the build made and could not remove is told too.
    const std::string left = closeOutFolder(folder);
    if (!done) {
        err << prefix << error << left << "\n";
        return kExitFailed;
    }
    reportBuild(options, source, counts, conversion, out);
    return kExitOk;
}
