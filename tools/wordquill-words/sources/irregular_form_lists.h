#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sources/source_file.h"
#include "sources/wordnet_fields.h"

// The irregular forms of English words that WordNet's exception lists name,
// for a dictionary of English headwords to lead from them to their bases.

// One form and one of its bases, as they read ("went" and "go",
// "aides-de-camp" and "aide-de-camp"), with what the form is of the base
// (formPhrase: "form of the verb go", "plural of goose").
struct IrregularForm {
    std::string form;
    std::string base;
    std::string phrase;
};

// Reads noun.exc, verb.exc, adj.exc and adv.exc from dir, in this order,
// each line's bases in their order; a base that is its form is passed over.
// A list that is not there is passed over too, but dir must hold one; one
// that is there but no regular file (readFileBytes) is refused; files gets
// each list read, which a build must not write over. On failure sets error
// and returns false.
bool readIrregularForms(const std::filesystem::path& dir, std::vector<IrregularForm>& forms,
                        std::vector<std::filesystem::path>& files, std::string& error);

// Reads one of them, whose forms are of wordClass, as readIrregularForms
// does; on a line that is no form and its bases sets error and returns false.
bool readIrregularFormList(const SourceFile& list, WordClass wordClass,
                           std::vector<IrregularForm>& forms, std::string& error);
