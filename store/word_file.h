#pragma once

#include <cstddef>
#include <string>

#include "store/entry.h"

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
