#pragma once

#include <cstddef>
#include <string_view>

#include "lookup/result_list.h"
#include "store/entry.h"

// Each of these replaces the whole resultList. They never throw: when memory
// runs out they leave resultList empty and return false, and the caller tells
// the user.

// resultList becomes a copy of the whole letter list (empty for an empty one).
[[nodiscard]] bool listLetter(const LetterList& list);

// resultList becomes the entries of list whose words begin with query, in
// list order, or NotFoundEntry alone when there are none. query is the typed
// text, at least 2 bytes, its first byte the letter that chose list; the
// search compares from the second byte on and relies on list being sorted by
// ordersBefore.
[[nodiscard]] bool searchPrefix(const LetterList& list, std::string_view query);

// resultList becomes NotFoundEntry alone.
[[nodiscard]] bool showNotFound();

// The run of entries [first, end) that searchPrefix copies, empty when no
// word begins with query, and the number of bisection probes it took.
struct PrefixRun {
    std::size_t first = 0;
    std::size_t end = 0;
    int probes = 0;
};
PrefixRun findPrefixRun(const LetterList& list, std::string_view query);
