#pragma once

#include <string_view>

// What lookUpTypedText did to resultList.
struct TypedLookup {
    // True when the first byte is a to z and resultList came from that
    // letter's list; false when it is NotFoundEntry alone, with no search.
    bool fromLetterList = false;
    // False when memory ran out; resultList is then empty.
    bool filled = false;
};

// Fills resultList for the text of the word box, which is not empty: a first
// byte outside a to z gives showNotFound, whatever follows; one letter gives
// listLetter on its list; two or more bytes give searchPrefix on the list of
// the first byte, with the whole text, later bytes as typed.
[[nodiscard]] TypedLookup lookUpTypedText(std::string_view typed);
