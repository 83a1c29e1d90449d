#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sources/irregular_form_lists.h"
#include "store/entry.h"
#include "text/code_page.h"

// The irregular forms a source read from WordNet's exception lists
// (sources/irregular_form_lists.h), filed as headwords of a dictionary.

// What giving a dictionary the irregular forms of its headwords did.
struct IrregularFormCounts {
    std::size_t entries = 0;  // forms that got an entry of their own
    std::size_t named = 0;    // headwords whose meaning names what they are a form of
    std::size_t notAToZ = 0;  // forms passed over, as typed not beginning with a to z
    // What the rules of written text replaced in what was added, as filing counts it.
    std::size_t hashesReplaced = 0;
    std::size_t controlBytesReplaced = 0;
};

// Gives the letter lists of a dictionary whose headwords are English the
// irregular forms whose base is one of its headwords, as the WordNet build
// does. Forms and bases are typed and written as a source's headwords are,
// and phrases as its meanings (filing.h): a form that does not then begin
// with a to z is passed over and counted, as a headword would be. A form that is no headword gets
// an entry of its own: for each of its bases, what it is of it and the base's meaning ("form of the
// verb go", then go's meaning), an empty line between bases. A form that is a headword ends its
// meaning with a line "Also: form of the verb find" for each base. The lists stay sorted. What it
// adds counts, with what the lists hold, against the bounds of source_limits.h: past one it fails,
// with error set.
bool addIrregularForms(WordStore& letters, const std::vector<IrregularForm>& forms,
                       Conversion& conversion, IrregularFormCounts& counts, std::string& error);
