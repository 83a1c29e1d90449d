/*
 * Turns WordNet's exception lists into records of a form, a base and a phrase joining them. The
 * directory reader goes through kPartsOfSpeech, loads each list present and hands its bytes to the
 * single-list reader. Both only append to the caller's vectors, so what was gathered before a
 * failure stays in them.
 */
#include "sources/irregular_form_lists.h"

#include <system_error>

#include "sources/source_file.h"
#include "sources/wordnet_fields.h"
#include "sources/wordnet_forms.h"
#include "text/path_text.h"

bool readIrregularFormList(const SourceFile& list, WordClass wordClass,
                           std::vector<IrregularForm>& forms, std::string& error) {
    std::size_t badLine = 0;
    bool read = forEachExceptionLine(
        list.bytes,
        [&](const ExceptionLine& line, std::size_t) {
            for (std::string_view base : line.bases) {
                // Compared as the list spells them, before readableText; a line "axes ax axis"
                // gives two records.
                if (base == line.form) continue;
                forms.push_back({readableText(line.form), readableText(base),
                                 formPhrase(wordClass, line.form, base)});
            }
            return true;
        },
        badLine);
    if (!read) error = lineProblem(list.name, badLine, "not a form followed by its base words");
    return read;
}

bool readIrregularForms(const std::filesystem::path& dir, std::vector<IrregularForm>& forms,
                        std::vector<std::filesystem::path>& files, std::string& error) {
    bool found = false;
    for (const PartOfSpeech& part : kPartsOfSpeech) {
        std::filesystem::path file = dir / pathFromText(std::string(part.fileName) + ".exc");
        // Whatever stands under a list's name is read, so that a FIFO, a
        // device or a folder there is refused as in any source, not passed
        // over as a list that is not there.
        std::error_code code;
        // With an error code this does not throw; a path that cannot be examined counts as absent.
        if (!std::filesystem::exists(file, code)) continue;
        found = true;
        // Listed before it is read, so files also names a list whose reading fails.
        files.push_back(file);
        std::string bytes;
        if (!readFileBytes(file, bytes, error) ||
            !readIrregularFormList(SourceFile{pathText(file), bytes}, part.wordClass, forms, error))
            return false;
    }
    if (!found) error = "found none of noun.exc, verb.exc, adj.exc and adv.exc in " + pathText(dir);
    return found;
}
