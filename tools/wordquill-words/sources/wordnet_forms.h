#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sources/wordnet_fields.h"

// WordNet's exception lists (noun.exc, verb.exc, adj.exc, adv.exc) name the
// base words of irregular forms: "geese goose", "went go", "better good well".

// One line of an exception list, words as written (underscores kept).
struct ExceptionLine {
    std::string_view form;
    std::vector<std::string_view> bases;
};

// Calls visit(line, lineNumber) for every line "form base [base...]" of an
// exception list; empty lines are passed over. Stops and returns false as
// soon as visit does, or with badLine set at a line with fewer than two
// words or more than kMaxLineFields.
bool forEachExceptionLine(std::string_view text,
                          const std::function<bool(const ExceptionLine&, std::size_t)>& visit,
                          std::size_t& badLine);

// What form is of base, as a meaning shows it. Only what the list tells for
// certain: every form in noun.exc is a plural ("plural of goose"); a verb
// form whose first word ends in "ing" and is not the base's first word is a
// present participle ("present participle of die"), since English has no
// other irregular form that ends so; any other verb, adjective or adverb form
// may be a past tense or participle, a comparative or a superlative, and is
// only called a form ("form of the verb go", "form of the adjective good":
// "better" is listed for both good and well).
std::string formPhrase(WordClass wordClass, std::string_view form, std::string_view base);
