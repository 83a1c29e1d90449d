#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How long a line of a meaning may be. Under Wine the meaning box, which
// wraps long lines at its width, lays out a line in time that grows with the
// square of its length: a line of 4 KiB keeps the window busy for a third of
// a second after its selection, one of 16 KiB for seconds
// (bench/long_meanings.sh). Lines of this bound or shorter cost little more
// than many short lines of the same bytes.
constexpr std::size_t kMostLineBytes = 512;

// What check tells of: a meaning with a line longer than kSlowLineBytes (well
// beyond what a build writes) keeps the window busy under Wine for a tenth of
// a second or more after its selection, and one of more than
// kSlowMeaningBytes for half a second or more whatever its lines: the meaning
// box lays out every line at once, each wrapped line at a cost of its own.
// Littré's largest, "être", 118 KB, takes about a second.
constexpr std::size_t kSlowLineBytes = 2048;
constexpr std::size_t kSlowMeaningBytes = std::size_t{64} << 10;
static_assert(kMostLineBytes < kSlowLineBytes, "what a build writes is not slow to show");

// The bytes of the longest line of text, its lines ending in CR LF, the only
// line break the meaning box shows.
std::size_t longestLineBytes(std::string_view text);

// Breaks each line of text longer than kMostLineBytes into lines of at most
// that many bytes, by a CR LF put in after a space, where the meaning box
// would have wrapped the line in any case: after the last space of such a
// piece that ends a sentence or clause (after ".", "!", "?", ";" or ":") in
// its second half, else after its last space. No byte of text goes, the
// spaces stay at the ends of their lines, and no line begins with a space
// the break left there. A piece with no space is run on to the first space
// after it; a line with none keeps its length. Spaces are 0x20 in every code
// page the tool writes, never part of a longer character. Returns the number
// of breaks put in.
std::size_t breakLongLines(std::string& text);
