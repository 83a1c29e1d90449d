/*
 * Turns the results of a finished build into plain text lines on one stream. The caller passes the
 * options, what the reader returned, and the counts of the filing and of the conversion; nothing
 * here counts words or writes word files. The lines run from what was read, through what was filed
 * and changed, to the extra files. Lines on an optional step appear only when its option was set,
 * and those on a code page only when the output is not kept as UTF-8. Headwords and paths from
 * outside pass through the printable helpers before they reach the stream.
 */
#include "commands/build_report.h"

#include <cstddef>
#include <ostream>
#include <string>

#include "text/long_lines.h"
#include "text/path_text.h"
#include "text/printable.h"

namespace {

// A path in the report as in a message, one printable line (messages get
// theirs where they are written, words_tool.h).
std::string shownPath(const std::filesystem::path& path) {
    return printableLine(pathText(path));
}

// Why headwords were skipped, for one of them and for several.
const char* const kSkipReasonText[kSkipReasons][2] = {
    {"is empty", "are empty"},
    {"begins with a digit", "begin with a digit"},
    {"begins with another ASCII character", "begin with another ASCII character"},
    {"begins with a character that has no base letter a to z",
     "begin with a character that has no base letter a to z"}};

// The first line gives the total with at most one example for each reason; below it, each reason
// that caught a word gets an indented line with its own count and examples.
void reportSkipped(const FilingCounts& counts, std::ostream& out) {
    out << "skipped " << skippedCount(counts) << " headwords that do not begin with a to z";
    // Becomes ", " only once an example has been printed, so a reason passed over at the start of
    // the list does not swallow the "such as".
    const char* joint = ", such as ";
    for (const SkippedHeadwords& skipped : counts.skipped) {
        // An empty example would leave a joint with nothing after it.
        if (skipped.examples.empty() || skipped.examples[0].empty()) continue;
        out << joint << printableText(skipped.examples[0]);
        joint = ", ";
    }
    out << "\n";
    for (std::size_t reason = 0; reason < kSkipReasons; ++reason) {
        const SkippedHeadwords& skipped = counts.skipped[reason];
        if (skipped.words.empty()) continue;
        // The count picks the wording: 1 gives "1 begins with a digit", 3 gives "3 begin with a
        // digit".
        out << "  " << skipped.words.size() << " "
            << kSkipReasonText[reason][skipped.words.size() == 1 ? 0 : 1];
        // Examples of empty headwords would show nothing, so that reason gets its count alone.
        if (reason != static_cast<std::size_t>(SkipReason::kEmpty)) {
            for (std::size_t i = 0; i < skipped.examples.size(); ++i)
                out << (i == 0 ? ", such as " : ", ") << printableText(skipped.examples[i]);
        }
        out << "\n";
    }
}

}  // namespace

void reportBuild(const BuildOptions& options, const ReadSource& source, const FilingCounts& counts,
                 const Conversion& conversion, std::ostream& out) {
    std::string page = describeCodePage(options.codePage);
    // Needs options.format set: parseBuildOptions returns true only when it is.
    out << "read " << counts.sourceEntries << " entries from the " << options.format->description
        << " " << shownPath(options.source) << "\n";
    // The reader's lines go out as they come, with a line feed added to each, as do those of
    // source.found below.
    for (const std::string& line : source.readAs) out << line << "\n";
    // repairsMade runs parallel to options.repairs, so entry i counts the work of repair i; the
    // second bound keeps the index inside the counts if there are fewer of them.
    for (std::size_t i = 0; i < options.repairs.size() && i < counts.repairsMade.size(); ++i) {
        const Repair& repair = options.repairs[i];
        out << "repaired " << printableText(repair.from) << " as " << printableText(repair.to)
            << " " << counts.repairsMade[i] << " times in "
            << (repair.place == RepairPlace::kFirstLine
                    ? "the headwords and the first lines of their meanings"
                    : "the lines of the meanings after the first")
            << "\n";
    }
    if (options.romanisation != Romanisation::kNone) {
        for (const RomanisationName& row : romanisationNames()) {
            if (row.romanisation != options.romanisation) continue;
            out << "romanised the headwords of " << counts.romanised.entries << " entries by "
                << row.standard << ": " << counts.romanised.words
                << " words, each the romanised form, a space and the headword as spelled\n";
        }
        if (options.romanisation == Romanisation::kJapanese)
            out << "left out " << counts.romanised.kanjiPronunciationsDropped
                << " pronunciations of forms written with kanji, which the source gives as "
                   "machine readings of the words \"Chinese letter\" for each kanji\n";
    }
    out << "wrote " << counts.filed << " words to " << shownPath(options.out)
        << " (a.txt to z.txt, " << page << ")\n";
    for (const std::string& line : source.found) out << line << "\n";
    out << "merged " << counts.merged
        << " entries into another with the same headword, and left out " << counts.repeatsDropped
        << " meanings that one of them already had\n";
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows:
    // the "be" of "ber" would become part of it. The two bytes are a u with diaeresis in UTF-8.
    out << "wrote " << counts.foldedFirstLetters.size()
        << " headwords under the base letter of their first letter (\"\xC3\xBC"
           "ber\" is found by "
           "typing \"uber\")";
    for (std::size_t i = 0; i < counts.foldedExamples.size(); ++i) {
        out << (i == 0 ? ", such as " : ", ") << printableText(counts.foldedExamples[i].first)
            << " for " << printableText(counts.foldedExamples[i].second);
    }
    out << "\n";
    out << "wrote " << counts.droppedApostrophes.size()
        << " headwords without their leading apostrophe (\"'neath\" is found by typing "
           "\"neath\")\n";
    // Split for the same reason, as the "a" of "are" is a hex digit; the three bytes are the
    // typographic apostrophe, U+2019.
    out << "wrote " << counts.marksMadePlain.size()
        << " headwords with their typographic marks as a keyboard types them (\"\xE2\x80\x99"
           "are\xE2\x80\x99"
           "are\" is found by typing \"are'are\")";
    for (std::size_t i = 0; i < counts.plainMarkExamples.size(); ++i) {
        out << (i == 0 ? ", such as " : ", ") << printableText(counts.plainMarkExamples[i].first)
            << " for " << printableText(counts.plainMarkExamples[i].second);
    }
    out << "\n";
    reportSkipped(counts, out);
    if (!options.irregularForms.empty()) {
        out << "gave " << counts.irregularForms.entries
            << " irregular forms of WordNet's exception lists in "
            << shownPath(options.irregularForms)
            << " an entry of their own (\"went\": \"form of the verb go\" and go's meaning), and "
               "named in the meaning of "
            << counts.irregularForms.named
            << " headwords what they are a form of (\"Also: form of the verb find\"), and "
               "passed over "
            << counts.irregularForms.notAToZ << " forms that do not begin with a to z\n";
    }
    // A "#" closes each word and each meaning in a word file, so one left inside a text would end
    // its record early.
    out << "replaced " << counts.hashesReplaced << " \"#\" by \"" << kHashReplacement << "\"\n";
    // Reader and filing each count the control bytes they replaced; the line gives the sum.
    out << "replaced " << source.controlBytesReplaced + counts.controlBytesReplaced
        << " control bytes in meanings by spaces (NUL, ESC and the other bytes below 0x20 but "
           "tab and line breaks)\n";
    out << "broke lines of meanings longer than " << kMostLineBytes << " bytes after a space "
        << counts.longLinesBroken << " times, so that the meaning box shows them at once\n";
    // These lines tell what the code page could not hold, which does not arise when the text stays
    // UTF-8.
    if (!options.codePage.keepUtf8) {
        out << "wrote " << counts.pronunciations.inXsampa << " pronunciations in X-SAMPA that "
            << page << " cannot hold whole, and left " << counts.pronunciations.notIpa
            << " texts between slashes that hold letters the IPA has not as text\n";
        out << "wrote " << conversion.compatibilityForms << " characters that " << page
            << " cannot hold as their compatibility forms (\"H\xE2\x82\x82O\" as \"H2O\")\n";
        out << "wrote " << conversion.baseLetters << " characters that " << page
            << " cannot hold as their base letters\n";
        out << "left out " << conversion.marksDropped << " combining marks that " << page
            << " cannot hold (a stress mark over a Cyrillic vowel)\n";
        out << "wrote " << conversion.unmappable << " characters as \"" << kReplacementByte
            << "\" that " << page << " cannot hold and that have no base letters\n";
        // Counts bytes, where the lines above count characters.
        out << "wrote " << conversion.invalidUtf8 << " bytes as \"" << kReplacementByte
            << "\" that are not UTF-8\n";
    }
    if (!options.pronunciationKey.empty()) {
        std::size_t symbols = 0;
        // Each flag that is set adds 1, so this is the number of different symbols used, not how
        // often they were written: true, false, true gives 2.
        for (bool used : counts.pronunciations.symbolsUsed) symbols += used;
        out << "wrote the key to the " << symbols << " X-SAMPA symbols it wrote to "
            << shownPath(options.pronunciationKey) << "\n";
    }
    // The notice's file name comes from the source format and is joined to the output folder;
    // without a notice it is not looked at.
    if (!source.notice.empty()) {
        out << "wrote " << shownPath(options.out / pathFromText(options.format->noticeFile))
            << ": keep it with the word files\n";
    }
}
