#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sources/source.h"

// How much of a source the tool will read: these bounds end a build on a
// source that claims or inflates to gigabytes long before memory runs out,
// even in the 32-bit Windows tool. build --help states them, with what real
// dictionaries need.

// The most bytes one file of a source may hold, after inflating a gzip file.
constexpr std::size_t kMaxSourceFileBytes = std::size_t{512} << 20;

// The most bytes of text one entry may carry, its word and meaning together.
constexpr std::size_t kMaxEntryBytes = std::size_t{16} << 20;

// What one entry counts besides its text against kMaxSourceEntryBytes, the
// same in the native and the 32-bit tool, so that both take the same
// sources: more than a SourceEntry takes in either (104 bytes natively, 76
// in 32 bits) and than an entry costs the program (store/load_limits.h).
constexpr std::size_t kEntryCost = 128;
static_assert(sizeof(SourceEntry) <= kEntryCost, "an entry costs what it counts, or less");

// The most all entries of a source may take together: their text and
// kEntryCost for each, as read and again as written into the word files.
constexpr std::size_t kMaxSourceEntryBytes = std::size_t{512} << 20;

// "512 MiB" or "1 GiB", for messages.
std::string describeBytes(std::size_t bytes);

// The one message of each bound on entries, whichever stage counts it:
// entryTakes names the entry with its verb ("an entry of", "the entry
// \"quill\" takes"), counted how its bytes were counted ("" as read, " as
// written (...)").
// "<entryTakes> more than 16 MiB<counted>, far more than ..."
std::string pastEntryBound(std::string_view entryTakes, std::string_view counted);
// "its entries take more than 512 MiB<counted>, far more than ..."
std::string pastSourceEntryBound(std::string_view counted);

// What the entries counted so far take.
struct SourceBudget {
    std::size_t entryBytes = 0;
};

// Which bound an entry passes, if any.
enum class EntryBound { kWithin, kEntry, kSourceEntries };

// Counts one more entry of textBytes (word and meaning) against the bounds
// above, the one rule of them for what is read and what is written; counts
// nothing past a bound.
EntryBound spendEntryBytes(SourceBudget& budget, std::size_t textBytes);

// spendEntry for an entry as read. False, with problem set to say which bound
// it passes, when the entry is too long or the entries would take too much
// together.
bool spendEntry(SourceBudget& budget, std::size_t textBytes, std::string& problem);

// Counts more text of an entry already counted (a WordNet lemma's next
// sense), entrySoFar being all of that entry's text, this text included.
bool spendMoreText(SourceBudget& budget, std::size_t textBytes, std::size_t entrySoFar,
                   std::string& problem);
