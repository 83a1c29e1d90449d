#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "filing/filing.h"
#include "sources/irregular_form_lists.h"
#include "store/entry.h"
#include "text/code_page.h"

// The irregular forms a source read from WordNet's exception lists
// (sources/irregular_form_lists.h), filed as headwords of a dictionary.

// Gives the letter lists of a dictionary whose headwords are English the
// irregular forms whose base is one of its headwords, as the WordNet build
// does. Forms and bases are typed and written as a source's headwords are,
// and phrases as its meanings (filing.h): a form that does not then begin
// with a to z is passed over and counted, as a headword would be. A form that is no headword gets
// an entry of its own: for each of its bases, what it is of it and the base's meaning ("form of the
// verb go", then go's meaning), an empty line between bases. A form that is a headword ends its
// meaning with a line "Also: form of the verb find" for each base. The lists stay sorted. What it
// adds counts, with what the lists hold, against the bounds of source_limits.h: past one it fails,
// with error set. What it does is counted in counts.irregularForms, and the
// "#" and control bytes its text rules replace with filing's own.
bool addIrregularForms(WordStore& letters, const std::vector<IrregularForm>& forms,
                       Conversion& conversion, FilingCounts& counts, std::string& error);
