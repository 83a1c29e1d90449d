#include <filesystem>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "commands/build_command.h"
#include "commands/build_help.h"
#include "commands/build_options.h"
#include "commands/build_report.h"
#include "commands/words_tool.h"
#include "filing/filing.h"
#include "filing/irregular_headwords.h"
#include "filing/repairs.h"
#include "filing/romanised_headwords.h"
#include "filing/xsampa.h"
#include "output/build_roles.h"
#include "output/key_file.h"
#include "output/word_file_bytes.h"
#include "output/word_folder.h"
#include "sources/source.h"
#include "text/code_page.h"
#include "text/path_text.h"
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

// The files a build of options reads and writes into folder, each in its
// role (build_roles.h).
BuildRoles rolesOf(const BuildOptions& options, const OutFolder& folder, const ReadSource& source,
                   const std::vector<std::filesystem::path>& formLists) {
    BuildRoles roles;
    roles.out = folder.path;
    for (int letter = 0; letter < kLetterCount; ++letter)
        roles.outNames.push_back(wordFileName(letter).text);
    if (!source.notice.empty()) roles.outNames.push_back(options.format->noticeFile);
    roles.sourceFiles = source.files;
    roles.formLists = formLists;
    roles.key = options.pronunciationKey;
    return roles;
}

// Reads the source, files its entries and writes the word files and the
// source's notice into the folder, with the key to the X-SAMPA it wrote
// (written before the word files are moved in, put in place after); on
// failure sets error.
bool build(const BuildOptions& options, Conversion& conversion, OutFolder& folder,
           ReadSource& source, FilingCounts& counts, std::string& error) {
    std::vector<IrregularForm> forms;
    std::vector<std::filesystem::path> formLists;
    if (!options.irregularForms.empty() &&
        !readIrregularForms(options.irregularForms, forms, formLists, error))
        return false;
    if (!options.format->read(options.source, source, error)) return false;
    const std::string unchanged = "; " + leftAsItWas(pathText(options.out));
    // Before anything is written: which file is which.
    if (!checkBuildRoles(rolesOf(options, folder, source, formLists), error)) {
        error += unchanged;
        return false;
    }
    std::vector<std::size_t> repairsMade;
    const std::size_t entriesRead = source.entries.size();
    RomanisedCounts romanised;
    Filing filing;
    std::string problem;
    bool filed = applyRepairs(options.repairs, source.entries, repairsMade, problem);
    if (filed) romaniseHeadwords(options.romanisation, source.entries, romanised);
    filed = filed && fileSource(std::move(source.entries), conversion, filing, problem);
    filing.counts.repairsMade = std::move(repairsMade);
    filing.counts.romanised = romanised;
    filing.counts.sourceEntries = entriesRead;  // not the romanised words they became
    if (filed && !forms.empty())
        filed = addIrregularForms(filing.letters, forms, conversion, filing.counts, problem);
    filing.counts.filed += filing.counts.irregularForms.entries;
    counts = std::move(filing.counts);
    if (filed && counts.filed == 0) {
        filed = false;
        problem = noWordProblem(options, counts);
    }
    if (!filed) {
        error = pathText(options.source) + ": " + problem + unchanged;
        return false;
    }
    std::vector<TextFile> extras;
    if (!source.notice.empty()) {
        extras.push_back({options.format->noticeFile, {}});
        convertText(conversion, source.notice, extras.back().text);
    }
    if (!options.pronunciationKey.empty() &&
        !writeKeyPart(folder.trail, options.pronunciationKey,
                      xsampaKey(counts.pronunciations.symbolsUsed), error)) {
        error += unchanged;
        return false;
    }
    return writeOutFolder(folder, filing.letters, extras, error) && placeKey(folder.trail, error);
}

}  // namespace

int runBuild(const std::vector<std::string>& args, std::ostream& out, Messages& err) {
    BuildOutcome outcome;
    return runBuild(args, out, err, outcome);
}

int runBuild(const std::vector<std::string>& args, std::ostream& out, Messages& err,
             BuildOutcome& outcome) {
    if (wantsHelp(args)) {
        out << buildHelp();
        return reportWritten(out, "wordquill-words build", "", err) ? kExitOk : kExitFailed;
    }
    BuildOptions options;
    std::ostringstream problem;
    if (!parseBuildOptions(args, options, problem)) {
        // Its one line, whatever the values it names hold.
        std::string line = problem.str();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        err.say(line);
        err.say("'wordquill-words build --help' tells more");
        return kExitUsage;
    }
    Conversion conversion;
    if (!openConversion(options.codePage, conversion)) {
        err.say("wordquill-words build: there is no table of " +
                describeCodePage(options.codePage));
        return kExitFailed;
    }
    const char* const prefix = "wordquill-words build: ";
    std::string error;
    // The folder is held from before the source is read, so that a second
    // build into it fails at once.
    OutFolder folder;
    if (!openOutFolder(options.out, prefix, folder, error)) {
        err.say(prefix + error);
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
                leftAsItWas(pathText(options.out));
    }
    // What the build made and could not remove is told too.
    const std::string left = closeOutFolder(folder);
    if (!done) {
        err.say(prefix + error + left);
        return kExitFailed;
    }
    reportBuild(options, source, counts, conversion, out);
    if (!reportWritten(out, "wordquill-words build",
                       "; the words are in place in " + pathText(folder.path), err))
        return kExitFailed;
    outcome = {std::move(options), std::move(counts), std::move(conversion),
               !source.notice.empty()};
    return kExitOk;
}
