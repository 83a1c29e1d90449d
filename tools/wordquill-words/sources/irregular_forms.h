#pragma once

#include <filesystem>
#include <string>
#include <vector>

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
// A list that is not there is passed over too, but dir must hold one; files
// gets each list read, which a build must not write over. On failure sets
// error and returns false.
bool readIrregularForms(const std::filesystem::path& dir, std::vector<IrregularForm>& forms,
                        std::vector<std::filesystem::path>& files, std::string& error);
