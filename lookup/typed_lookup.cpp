/*
 * Fills resultList in one of three ways: "Cat" gives NotFoundEntry, "c" the whole of list 2, "cat"
 * a prefix search in it.
 */
#include "lookup/typed_lookup.h"

#include "lookup/prefix_search.h"
#include "store/entry.h"

TypedLookup lookUpTypedText(std::string_view typed) {
    int letter = typed.empty() ? -1 : letterIndex(typed[0]);
    if (letter < 0) return {false, showNotFound()};
    const LetterList& list = wordStore[static_cast<std::size_t>(letter)];
    return {true, typed.size() == 1 ? listLetter(list) : searchPrefix(list, typed)};
}
