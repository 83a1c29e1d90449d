#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the fields of the records held besides text, for the build report.
struct FieldCounts {
    std::size_t skipped = 0;        // not text: sounds, pictures, resources and unknown types
    std::size_t localeNotUtf8 = 0;  // text fields of type l that are not UTF-8 (kept as they are)
};

// True when type names a field: a lower-case letter for text ended by a zero
// byte, an upper-case one for data after its 32-bit size.
bool isFieldType(char type);

// The unsigned big-endian number of width bytes at bytes[at]; the caller
// makes sure they are there.
std::uint64_t readBigEndian(std::string_view bytes, std::size_t at, std::size_t width);

// Appends the meaning held by the data of one StarDict record to meaning:
// each text field on lines of its own, the fields that are not text counted in
// counts. typeSequence is the dictionary's sametypesequence, empty when each
// field carries its type letter. On data that does not hold whole fields sets
// problem and returns false.
bool appendRecordMeaning(std::string_view data, std::string_view typeSequence, std::string& meaning,
                         FieldCounts& counts, std::string& problem);
