/*
 * Turns each line of the exception lists into one record per base, appended to a single vector for
 * all lists. The list a line stands in decides its phrase, through the part's wordClass. A
 * malformed line or an unreadable list ends the reading, and the records gathered so far stay in
 * forms.
 */
#include "tests/packs/exception_lists.h"

#include <string_view>
#include <system_error>

#include "sources/wordnet_fields.h"
#include "sources/wordnet_forms.h"
#include "tests/packs/source_lines.h"
#include "tests/support/file_bytes.h"
#include "text/lines.h"
#include "text/white_space.h"

bool readExceptionLists(const std::filesystem::path& dir, std::vector<FormOfBase>& forms,
                        std::string& error) {
    bool found = false;
    for (const PartOfSpeech& part : kPartsOfSpeech) {
        std::filesystem::path file = dir / (std::string(part.fileName) + ".exc");
        // With an error code the test returns false rather than throwing, so a list that cannot be
        // looked up counts as not there.
        std::error_code code;
        if (!std::filesystem::is_regular_file(file, code)) continue;
        found = true;
        std::string bytes;
        if (!readInflated(file, bytes)) {
            error = "cannot read " + file.string();
            return false;
        }
        bool read = forEachLine(bytes, [&](std::string_view line, std::size_t lineNumber) {
            std::vector<std::string_view> words = spaceSeparated(trimEnd(line));
            if (words.empty()) return true;
            if (words.size() < 2) {
                error =
                    file.string() + ":" + std::to_string(lineNumber) + ": a form without a base";
                return false;
            }
            // Word 0 is the form: "geese goose" gives one record, a form with two other bases
            // gives two, and a line naming only the form itself as base gives none.
            for (std::size_t i = 1; i < words.size(); ++i) {
                if (words[i] == words[0]) continue;
                forms.push_back({readableText(words[0]), readableText(words[i]),
                                 formPhrase(part.wordClass, words[0], words[i])});
            }
            return true;
        });
        if (!read) return false;
    }
    if (!found) error = "none of noun.exc, verb.exc, adj.exc and adv.exc in " + dir.string();
    return found;
}
