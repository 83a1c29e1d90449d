/*
 * Reads a word list in three steps: the file's bytes, their text in UTF-8, then one entry for each
 * line that is not empty. The first line that cannot be taken ends the reading with its number in
 * the error, and entries from the lines before it stay in source. A budget local to each call
 * bounds what the list may take.
 */
#include "sources/tsv.h"

#include <string>
#include <string_view>
#include <utility>

#include "sources/source_file.h"
#include "sources/source_limits.h"
#include "text/control_bytes.h"
#include "text/lines.h"
#include "text/path_text.h"
#include "text/utf16.h"

namespace {

// Goes from left to right and takes each pair once, so a doubled backslash before "n" gives one
// backslash and a plain "n", not a line break. A backslash before any other character, or at the
// very end, is kept.
std::string unescapeMeaning(std::string_view text) {
    std::string meaning;
    // Enough for the whole result: an escape is two bytes and becomes two at most.
    meaning.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            meaning += next == 'n' ? "\r\n" : next == 't' ? "\t" : "\\";
            ++i;
        } else {
            meaning += text[i];
        }
    }
    return meaning;
}

// The list's text in UTF-8: as it is, or converted from UTF-16 with its
// byte-order mark, as Notepad saves "Unicode". A line of the report says so.
bool textOf(const SourceFile& file, std::string& converted, std::string_view& text,
            ReadSource& source, std::string& error) {
    TextForm form = TextForm::kUtf8;
    // The bound is passed in because UTF-8 text can be longer than the UTF-16 it came from.
    switch (textInUtf8(file.bytes, kMaxSourceFileBytes, form, converted, text)) {
        case TextRead::kUtf16WithoutMark:
            error = file.name +
                    ": looks like UTF-16 without a byte-order mark (every other byte is zero); "
                    "save it as UTF-8, or as UTF-16 with its byte-order mark (Notepad's "
                    "\"Unicode\")";
            return false;
        case TextRead::kTooLong:
            error = file.name + ": takes more than the " + describeBytes(kMaxSourceFileBytes) +
                    " a dictionary's file may have once converted from UTF-16 into UTF-8";
            return false;
        case TextRead::kRead:
            break;
    }
    if (form != TextForm::kUtf8)
        source.readAs.push_back(
            std::string("read it as UTF-16 ") +
            (form == TextForm::kUtf16BigEndian ? "big-endian" : "little-endian") +
            " text, by its byte-order mark");
    return true;
}

}  // namespace

bool readTsv(const std::filesystem::path& file, ReadSource& source, std::string& error) {
    std::string bytes;
    // Listed before the reading, so source names the file even when it cannot be read.
    source.files.push_back(file);
    return readFileBytes(file, bytes, error) &&
           readTsvFile(SourceFile{pathText(file), bytes}, source, error);
}

bool readTsvFile(const SourceFile& file, ReadSource& source, std::string& error) {
    // text may be a view into converted, which has to outlive the loop over the lines.
    std::string converted;
    std::string_view text;
    if (!textOf(file, converted, text, source, error)) return false;
    SourceBudget budget;
    bool read = forEachLineOfAnyEnd(text, [&](std::string_view view, std::size_t lineNumber) {
        auto fail = [&](const std::string& problem) {
            error = lineProblem(file.name, lineNumber, problem);
            return false;
        };
        if (view.empty()) return true;
        // The first tab divides the line; later ones go with the meaning.
        std::size_t tab = view.find('\t');
        if (tab == std::string_view::npos) return fail("no tab between the word and its meaning");
        std::string problem;
        // Charged for the line as written, tab included. Unescaping never lengthens a meaning, so
        // the charge still covers it.
        if (!spendEntry(budget, view.size(), problem)) return fail(problem);
        std::string word(view.substr(0, tab));
        std::string meaning(view.substr(tab + 1));
        // A headword's are white space to filing, as any source's, and not
        // counted.
        replaceControlBytes(word);
        source.controlBytesReplaced += replaceControlBytes(meaning);
        // Unescaping comes after control bytes are replaced; the other way round, the tabs and
        // line breaks that escapes stand for would be exposed to that replacement.
        source.entries.push_back({std::move(word), unescapeMeaning(meaning), {}});
        return true;
    });
    return read;
}
