#pragma once

#include <filesystem>
#include <string>
#include <vector>

// WordNet's exception lists, read with code of the check's own: each form
// with one of its bases and what the build's documented rule calls it of that
// base (formPhrase: "plural of goose", "form of the verb go").
struct FormOfBase {
    std::string form;  // as it reads, "_" as a space
    std::string base;
    std::string phrase;
};

// Reads noun.exc, verb.exc, adj.exc and adv.exc from dir, in this order, each
// line "form base..." giving a form of each base but itself. A list that is
// not there is passed over, but one must be. On failure sets error and
// returns false.
bool readExceptionLists(const std::filesystem::path& dir, std::vector<FormOfBase>& forms,
                        std::string& error);
