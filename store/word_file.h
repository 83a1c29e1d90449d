#pragma once

#include <cstddef>
#include <string>

#include "store/entry.h"

// The name of the word file of the letter at index (0 to kLetterCount - 1):
// "a.txt" to "z.txt", ending in a NUL. The one rule of the name, for the
// files importWords reads and the word-file tool writes.
struct WordFileName {
    char text[sizeof "a.txt"];
};
constexpr WordFileName wordFileName(int index) {
    return {{letterAt(index), '.', 't', 'x', 't', '\0'}};
}

// Appends the records held in the bytes of one word file to list, in order.
// Records are word '#' meaning '#', back to back. A last record that lacks its
// closing '#' still counts, its meaning running to the end of the bytes; bytes
// after the last '#' that hold no '#' at all are not a record and are dropped.
// Never reads outside bytes[0..size). Returns false only when memory ran out;
// the list then holds the records appended before.
[[nodiscard]] bool parseWordFile(const char* bytes, std::size_t size, LetterList& list);

// Appends entry to out as one record: word '#' meaning '#'. Neither field may
// hold a '#', or the record reads back as something else.
void appendRecord(const Entry& entry, std::string& out);
