#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sources/source.h"

// A defect of a source's own text mended before filing, such as a Hungarian
// dictionary that writes "ô" for "ő" throughout: text FROM replaced by TO, in
// one part of each entry. In bilingual dictionaries the headword and the
// first line of its meaning are in one language, the lines after it in the
// other, and a defect is a defect of one language.
enum class RepairPlace {
    kFirstLine,   // the headword and the first line of its meaning
    kOtherLines,  // the lines of the meaning after the first
};

struct Repair {
    RepairPlace place = RepairPlace::kFirstLine;
    std::string from;  // UTF-8, never empty
    std::string to;
};

// Reads a repair as build --repair takes it: WHERE:FROM>TO, WHERE being
// "first" or "rest", and the last ">" ending FROM. On a mistake sets problem
// and returns false.
bool parseRepair(std::string_view text, Repair& repair, std::string& problem);

// Makes each repair, in their order, in every entry: each FROM found in its
// place, left to right, becomes TO, except inside a pronunciation
// (findPronunciation), whose letters are no language's; made is set to how
// many times each repair was made. The entries as repaired keep to the bounds
// on entries of source_limits.h, counted before a repair makes its text:
// past one, problem names the repair that takes them there, and false is
// returned.
bool applyRepairs(const std::vector<Repair>& repairs, std::vector<SourceEntry>& entries,
                  std::vector<std::size_t>& made, std::string& problem);
