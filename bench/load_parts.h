#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/entry.h"

// A load of words/a.txt to words/z.txt taken apart, to be timed beside
// importWords: its floor, and the parts that any load making the same
// entries must pay.

// The floor: each file opened, read whole with one read into a new buffer of
// its exact size and closed, as importWords does; then its '#' bytes counted
// and the buffer released. The number of '#' bytes, or kLoadFailed.
std::size_t readWordFilesAndCountHashes();

// The same reads with nothing done to the bytes.
std::size_t readWordFilesOnly();

constexpr std::size_t kLoadFailed = static_cast<std::size_t>(-1);

// Counts the '#' bytes of bytes[0..size), 64 bytes at a time so that the
// compiler can turn the inner loop into vector code.
std::size_t countHashes(const char* bytes, std::size_t size);

// One word file held in memory with the places of its records' fields found
// beforehand.
struct HeldFile {
    std::string bytes;
    std::vector<std::size_t> fieldEnds;  // the '#' after each word, then after its meaning
};

// All 26 word files, held; empty when one cannot be read.
std::vector<HeldFile> holdWordFiles();

// The entries of the held files built into store, each list reserved to its
// exact size: the allocations and copies that the Entry type needs, with no
// file read and no byte scanned.
void buildEntriesAlone(const std::vector<HeldFile>& files, WordStore& store);
