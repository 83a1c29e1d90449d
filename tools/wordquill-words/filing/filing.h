#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing/headword.h"
#include "filing/pronunciation.h"
#include "filing/romanised_headwords.h"
#include "sources/source.h"
#include "store/entry.h"
#include "text/code_page.h"

// What the tool writes for each "#" of a source: a word file cannot hold one.
constexpr const char* kHashReplacement = "No.";

// Why a headword has no word file.
enum class SkipReason { kEmpty, kDigit, kOtherAscii, kNotLatin };
constexpr std::size_t kSkipReasons = 4;

// The distinct headwords (as typed, UTF-8) skipped for one reason, and the
// first few of them in source order.
struct SkippedHeadwords {
    std::set<std::string> words;
    std::vector<std::string> examples;
};

constexpr std::size_t kSkippedExamples = 3;
// How many headwords typed with a base letter first the report names.
constexpr std::size_t kFoldedExamples = 3;
// How many headwords typed with their typographic marks plain the report names.
constexpr std::size_t kPlainMarkExamples = 3;

// What giving a dictionary the irregular forms of its headwords did
// (filing/irregular_headwords.h).
struct IrregularFormCounts {
    std::size_t entries = 0;  // forms that got an entry of their own
    std::size_t named = 0;    // headwords whose meaning names what they are a form of
    std::size_t notAToZ = 0;  // forms passed over, as typed not beginning with a to z
};

// What happened to the source entries on their way into the letter lists.
struct FilingCounts {
    std::size_t sourceEntries = 0;
    std::size_t filed = 0;                     // entries in the letter lists after merging
    std::size_t merged = 0;                    // entries folded into another with the same headword
    std::size_t repeatsDropped = 0;            // merged meanings equal to one already there
    std::size_t hashesReplaced = 0;            // "#" bytes in words and meanings
    std::size_t controlBytesReplaced = 0;      // control bytes in meanings, by spaces
    std::size_t longLinesBroken = 0;           // line breaks put into long lines of meanings
    PronunciationCounts pronunciations;        // those written in X-SAMPA
    std::set<std::string> foldedFirstLetters;  // headwords typed with a base letter first
    // A few of them, as typed and as spelled (in lower case): the first of each
    // first letter.
    std::vector<std::pair<std::string, std::string>> foldedExamples;
    std::set<std::string> droppedApostrophes;  // headwords typed without a leading apostrophe
    std::set<std::string> marksMadePlain;      // headwords typed with their typographic marks plain
    // A few of them, as typed and as spelled (in lower case): for each mark
    // that comes first in one, the shortest that goes on after it.
    std::vector<std::pair<std::string, std::string>> plainMarkExamples;
    // Of the headwords typed without their leading apostrophe, one, as typed
    // and as spelled (in lower case): the shortest, then the first (each goes
    // on after its apostrophes: one of apostrophes alone keeps them).
    std::pair<std::string, std::string> apostropheExample;
    // Headwords typed with one space for a run of white space inside, and
    // the shortest of them as typed (then the first).
    std::set<std::string> spacesJoined;
    std::string spacesJoinedExample;
    // Where the byte order (store/byte_order.h) shows: the words written with
    // a byte beyond ASCII, and of two words of the pack that begin alike, as
    // typed, one whose next letter is beyond ASCII, which the list shows
    // first, and one that goes on with a to z ("soûlard" before "soay"),
    // each of one piece (its ASCII all a to z); empty where the pack has no
    // such two.
    std::size_t wordsBeyondAscii = 0;
    std::pair<std::string, std::string> orderExample;
    std::array<SkippedHeadwords, kSkipReasons> skipped;
    IrregularFormCounts irregularForms;    // set by addIrregularForms, when asked for
    std::vector<std::size_t> repairsMade;  // by applyRepairs, in the order of the repairs
    RomanisedCounts romanised;             // by romaniseHeadwords, when asked for
};

// The rules every headword and meaning a build writes goes through, whatever
// gave it: a source's entries and the irregular forms alike.

// raw as a headword is typed (normaliseHeadword), from its composed form
// where the code page is not UTF-8, so that a letter written as a base letter
// and a mark is folded and compared as the one letter it is.
Headword headwordOf(const Conversion& conversion, std::string_view raw);

// A headword's typed text as its entry's word: in the code page, each "#"
// as kHashReplacement (counted in hashesReplaced). The entry goes to the
// letter list of its first byte, and is skipped when that is not a to z.
std::string writtenWord(Conversion& conversion, std::string_view typed,
                        std::size_t& hashesReplaced);

// A meaning as written: in the code page, each "#" as kHashReplacement and
// each control byte as a space (a NUL would cut it short in the meaning box),
// each counted.
std::string writtenMeaning(Conversion& conversion, std::string_view meaning,
                           std::size_t& hashesReplaced, std::size_t& controlBytesReplaced);

// The number of distinct headwords skipped for any reason.
std::size_t skippedCount(const FilingCounts& counts);

// The letter lists of a source, and what happened on the way.
struct Filing {
    WordStore letters;
    FilingCounts counts;
};

// The one way from a read source's entries to the word files' letter lists,
// for the build and the fuzz targets alike. Each entry's headword is
// normalised (normaliseHeadword); a synonym's meaning opens with the headword
// of the entry it shares it with, and the meaning of a headword typed
// otherwise than it is spelled (a first letter folded, an apostrophe dropped, a mark made plain)
// with its spelling, each on a line of its own unless the meaning opens with
// it already. The pronunciations the code page cannot hold are written in
// X-SAMPA (writePronunciations), word and meaning are converted into the code page, every "#" is
// replaced by kHashReplacement and every control byte of the meaning by a space (a NUL would cut
// it short in the meaning box), and the entry goes to the letter list of its first byte; an entry
// whose word does not begin with a to z is counted instead. Each list is then sorted in the order
// the search relies on (ordersBefore), and entries with equal words are merged into the first of
// them, their meanings joined by an empty line, a meaning equal to one already kept left out. The
// entries are freed as they are filed. What is filed, as it will be written, counts against the
// bounds on entries of source_limits.h; past one the filing stops, problem says which, and false is
// returned.
bool fileSource(std::vector<SourceEntry> entries, Conversion& conversion, Filing& filing,
                std::string& problem);
