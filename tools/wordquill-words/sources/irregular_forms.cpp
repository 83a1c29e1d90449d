/*
 * Collects irregular forms from the exception lists of a directory in a single pass over
 * kPartsOfSpeech, parsing each file as soon as it is loaded. Records and paths are appended to the
 * caller's vectors, and the first list that fails ends the run with the earlier ones still in
 * them.
 */
#include "sources/irregular_forms.h"

#include <system_error>

#include "sources/source_file.h"
#include "sources/wordnet_fields.h"
#include "sources/wordnet_forms.h"
#include "text/path_text.h"

bool readIrregularForms(const std::filesystem::path& dir, std::vector<IrregularForm>& forms,
                        std::vector<std::filesystem::path>& files, std::string& error) {
    bool found = false;
    for (const PartOfSpeech& part : kPartsOfSpeech) {
        std::filesystem::path file = dir / pathFromText(std::string(part.fileName) + ".exc");
        std::error_code code;
        // A folder or a FIFO under a list's name is passed over like a missing file.
        if (!std::filesystem::is_regular_file(file, code)) continue;
        found = true;
        files.push_back(file);
        std::string bytes;
        if (!readFileBytes(file, bytes, error)) return false;
        std::size_t badLine = 0;
        bool read = forEachExceptionLine(
            bytes,
            [&](const ExceptionLine& line, std::size_t) {
                for (std::string_view base : line.bases) {
                    if (base == line.form) continue;
                    forms.push_back({readableText(line.form), readableText(base),
                                     formPhrase(part.wordClass, line.form, base)});
                }
                return true;
            },
            badLine);
        if (!read) {
            error = lineProblem(pathText(file), badLine, "not a form followed by its base words");
            return false;
        }
    }
    // found says that a list was present, not that it yielded forms.
    if (!found) error = "found none of noun.exc, verb.exc, adj.exc and adv.exc in " + pathText(dir);
    return found;
}
