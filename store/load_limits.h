#pragma once

#include <cstdint>

// What the 32-bit program is sure to load. It has 2 GB of address space
// (it is not large address aware) and reads each word file whole into one
// buffer before it makes the file's entries: two strings of 24 bytes each
// in a letter list that doubles as it grows, and a heap block for each
// string longer than 15 bytes. bench/program_load_limits.sh finds under Wine
// where loads begin to fail ("Importing Words Failed"): one file of long
// records past about 1 GB (960 to 976 MiB); 26 files past about 1.9 GB, or
// 1.36 GB when one of them holds half; one file of 24-byte records past 2^23
// of them (a list of 2^24 entries is one block of 768 MiB). These bounds stay
// well within each of those, and the folders at them that cost the program
// the most all load; check holds a words folder to them, and what a build
// writes stays within them.

// The most bytes one word file may hold.
constexpr std::uint64_t kMostWordFileBytes = std::uint64_t{512} << 20;

// What an entry costs the program besides its word and meaning: 48 bytes,
// as much again of spare room in its letter list, and the bookkeeping and
// rounding of two heap blocks.
constexpr std::uint64_t kProgramEntryCost = 128;

// The most the 26 word files together may cost: the bytes of all words and
// meanings and kProgramEntryCost for each entry.
constexpr std::uint64_t kMostWordFolderCost = std::uint64_t{1} << 30;
