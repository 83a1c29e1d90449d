#include "filing/filing.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "filing/headword.h"
#include "filing/pronunciation.h"
#include "sources/source_limits.h"
#include "store/byte_order.h"
#include "store/load_limits.h"
#include "text/control_bytes.h"
#include "text/long_lines.h"
#include "text/normalisation.h"
#include "text/printable.h"
#include "text/replaced_text.h"
#include "text/unicode_letters.h"
#include "text/utf8.h"

namespace {

void replaceHashes(std::string& field, std::size_t& replaced) {
    if (field.find('#') == std::string::npos) return;
    std::string result;
    replaced += appendReplaced(field, "#", kHashReplacement, result);
    field = std::move(result);
}

SkipReason skipReasonOf(std::string_view typed) {
    if (typed.empty()) return SkipReason::kEmpty;
    unsigned char first = static_cast<unsigned char>(typed[0]);
    if (first >= '0' && first <= '9') return SkipReason::kDigit;
    return first < 0x80 ? SkipReason::kOtherAscii : SkipReason::kNotLatin;
}

void countSkipped(const std::string& typed, FilingCounts& counts) {
    SkippedHeadwords& skipped = counts.skipped[static_cast<std::size_t>(skipReasonOf(typed))];
    if (skipped.words.insert(typed).second && skipped.examples.size() < kSkippedExamples)
        skipped.examples.push_back(typed);
}

// meaning opened by a line of spelling; an empty meaning is spelling alone,
// with no line break after it.
std::string openedBy(const std::string& spelling, const std::string& meaning) {
    return meaning.empty() ? spelling : spelling + "\r\n" + meaning;
}

// The meaning of a synonym opens with the headword of the entry it shares it
// with, unless the two are typed alike.
std::string sharedMeaningFor(const Headword& synonym, const std::string& owner,
                             std::string meaning) {
    Headword headword = normaliseHeadword(owner);
    if (synonym.typed == headword.typed || opensWith(meaning, headword.spelling)) return meaning;
    return openedBy(headword.spelling, meaning);
}

// The meaning of a respelled headword opens with the source's spelling.
std::string meaningFor(const Headword& headword, std::string meaning) {
    if (!headword.apostropheDropped && !headword.firstLetterFolded && !headword.marksMadePlain)
        return meaning;
    // The typed form counts too: a definition that opens "zine \\zine\\, 'zine"
    // is the same under "zine" and "'zine", and merges as one.
    if (opensWith(meaning, headword.spelling) || opensWith(meaning, headword.typed)) return meaning;
    return openedBy(headword.spelling, meaning);
}

// Keeps the first folded headword of each first letter, up to kFoldedExamples,
// with its spelling in lower case, as it is typed but for the first letter:
// "etre" for "être" and "ile" for "île" say more than "etre" and "etage".
void addFoldedExample(const Headword& headword,
                      std::vector<std::pair<std::string, std::string>>& examples) {
    if (examples.size() >= kFoldedExamples) return;
    for (const auto& example : examples) {
        if (example.first[0] == headword.typed[0]) return;
    }
    examples.emplace_back(headword.typed, lowerCaseText(headword.spelling));
}

// The first typographic mark of a spelling (keyboardForm), 0 when it has
// none, and whether the spelling ends with it.
struct FirstMark {
    char32_t mark = 0;
    bool last = false;
};

FirstMark firstMark(std::string_view spelling) {
    for (std::size_t at = 0; at < spelling.size();) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(spelling, at, character);
        if (length == 0) {
            ++at;
            continue;
        }
        if (!keyboardForm(character).empty()) return {character, at + length == spelling.size()};
        at += length;
    }
    return {};
}

// Keeps for each of the first kPlainMarkExamples marks that begin a
// headword's marks one such headword: one that goes on after the mark
// before one that ends with it, then the shortest, then the first. A README
// names the first example, and "are'are" for "’are’are" says more than a
// sentence of the dictionary or "bi..." for "bi…".
void addPlainMarkExample(const Headword& headword,
                         std::vector<std::pair<std::string, std::string>>& examples) {
    std::pair<std::string, std::string> example(headword.typed, lowerCaseText(headword.spelling));
    FirstMark mark = firstMark(example.second);
    for (auto& kept : examples) {
        FirstMark keptMark = firstMark(kept.second);
        if (keptMark.mark != mark.mark) continue;
        if (std::make_pair(mark.last, example.second.size()) <
            std::make_pair(keptMark.last, kept.second.size()))
            kept = std::move(example);
        return;
    }
    if (examples.size() < kPlainMarkExamples) examples.push_back(std::move(example));
}

// Keeps example when it is the shortest by its second part, else the first.
void keepShortest(std::pair<std::string, std::string> example,
                  std::pair<std::string, std::string>& kept) {
    if (kept.second.empty() || example.second.size() < kept.second.size())
        kept = std::move(example);
}

void keepShortest(const std::string& example, std::string& kept) {
    if (kept.empty() || example.size() < kept.size()) kept = example;
}

// Whether each bracket of text is closed after it opens: a headword taken
// from a first line cut inside a note ("shi reading) ...") makes a poor
// example for a README.
bool bracketsPairUp(std::string_view text) {
    std::string open;
    for (char c : text) {
        if (c == '(' || c == '[') open += c;
        if (c == ')' || c == ']') {
            if (open.empty() || open.back() != (c == ')' ? '(' : '[')) return false;
            open.pop_back();
        }
    }
    return open.empty();
}

bool isAscii(unsigned char byte) {
    return byte < 0x80;
}

// A word of one piece: no space, digit or sign of ASCII, only its letters a
// to z and, where allowed, bytes beyond ASCII.
bool isOnePiece(std::string_view word, bool beyondAscii) {
    return std::all_of(word.begin(), word.end(), [beyondAscii](char c) {
        return letterIndex(c) >= 0 || (beyondAscii && !isAscii(static_cast<unsigned char>(c)));
    });
}

// Of the words of one piece whose first byte beyond ASCII follows a start
// of letters a to z, the shortest (as typed) of each such start.
// Only the bytes up to there are compared, and ASCII is the same in every
// code page, so the start is the same as typed and as written.
using BeyondAsciiStarts = std::unordered_map<std::string, std::string>;

void noteBeyondAscii(const std::string& written, const std::string& typed,
                     BeyondAsciiStarts& starts, FilingCounts& counts) {
    std::size_t at = 0;
    while (at < written.size() && isAscii(static_cast<unsigned char>(written[at]))) ++at;
    if (at == written.size()) return;
    ++counts.wordsBeyondAscii;
    if (at == 0 || !isOnePiece(typed, true) || typed.compare(0, at, written, 0, at) != 0 ||
        at >= typed.size() || isAscii(static_cast<unsigned char>(typed[at])))
        return;
    auto [kept, added] = starts.try_emplace(written.substr(0, at), typed);
    if (!added && typed.size() < kept->second.size()) kept->second = typed;
}

// How far past a start the search for a word of letters a to z goes on.
constexpr std::size_t kOrderExampleReach = 64;

// The example of the byte order (FilingCounts::orderExample) from the sorted
// lists: of each start, the first word of letters a to z alone that goes on
// past it, within reach; of all such pairs, the one of the
// shortest word beyond ASCII, then of the shortest other, then the first in
// the order of the words.
void findOrderExample(const WordStore& letters, const BeyondAsciiStarts& starts,
                      FilingCounts& counts) {
    for (const auto& [start, beyond] : starts) {
        const LetterList& list = letters[static_cast<std::size_t>(letterIndex(start[0]))];
        std::string after = start + "a";
        auto found = std::lower_bound(list.begin(), list.end(), after,
                                      [](const Entry& entry, const std::string& word) {
                                          return ordersBefore(entry.word, word);
                                      });
        for (std::size_t step = 0; step < kOrderExampleReach && found != list.end();
             ++step, ++found) {
            const std::string& word = found->word;
            if (word.compare(0, start.size(), start) != 0 || word.size() == start.size() ||
                letterIndex(word[start.size()]) < 0)
                break;
            if (!isOnePiece(word, false)) continue;
            auto rank = [](const std::pair<std::string, std::string>& pair) {
                return std::make_tuple(pair.first.size(), pair.second.size(), pair.first);
            };
            std::pair<std::string, std::string> example(beyond, word);
            if (counts.orderExample.first.empty() || rank(example) < rank(counts.orderExample))
                counts.orderExample = std::move(example);
            break;
        }
    }
}

// What a build writes counts against the bounds on entries (source_limits.h),
// not only what it read: each "#" written as "No." and the conversion into
// the code page make text longer. Within them the program is sure to load
// the word files (store/load_limits.h).
static_assert(kEntryCost >= kProgramEntryCost && kMaxSourceEntryBytes <= kMostWordFolderCost &&
                  kMaxSourceEntryBytes <= kMostWordFileBytes,
              "a build writes only word files the program is sure to load");

// How a problem with what is written names it.
std::string asWritten(const Conversion& conversion) {
    return " as written (in " + describeCodePage(conversion.page) + ", each \"#\" as \"" +
           kHashReplacement + "\")";
}

// Counts one entry as written; false, with problem set, past a bound.
bool spendWritten(SourceBudget& written, const Entry& entry, const Headword& headword,
                  const Conversion& conversion, std::string& problem) {
    switch (spendEntryBytes(written, entry.word.size() + entry.meaning.size())) {
        case EntryBound::kWithin:
            return true;
        case EntryBound::kEntry:
            problem = pastEntryBound("the entry " + printableText(headword.spelling) + " takes",
                                     asWritten(conversion));
            return false;
        case EntryBound::kSourceEntries:
            break;
    }
    problem = pastSourceEntryBound(asWritten(conversion));
    return false;
}

// A headword as the conversion writes it: composed, so that a letter written
// as a base letter and a mark is folded and compared as the one letter it is.
std::string composedFor(const Conversion& conversion, std::string_view word) {
    return conversion.page.keepUtf8 ? std::string(word) : composedText(word);
}

bool fileEntries(std::vector<SourceEntry>& source, Conversion& conversion, WordStore& letters,
                 FilingCounts& counts, BeyondAsciiStarts& starts, std::string& problem) {
    SourceBudget written;
    for (SourceEntry& raw : source) {
        ++counts.sourceEntries;
        Headword headword = headwordOf(conversion, raw.word);
        std::string meaning = std::move(raw.meaning);
        if (raw.synonymOf)
            meaning = sharedMeaningFor(headword, composedFor(conversion, *raw.synonymOf),
                                       std::move(meaning));
        meaning = meaningFor(headword, std::move(meaning));
        raw = SourceEntry{};
        writePronunciations(conversion, meaning, counts.pronunciations);
        Entry entry{writtenWord(conversion, headword.typed, counts.hashesReplaced),
                    writtenMeaning(conversion, meaning, counts.hashesReplaced,
                                   counts.controlBytesReplaced)};
        // Before the bounds, which count the line breaks too.
        counts.longLinesBroken += breakLongLines(entry.meaning);
        int letter = entry.word.empty() ? -1 : letterIndex(entry.word[0]);
        if (letter < 0) {
            countSkipped(headword.typed, counts);
            continue;
        }
        if (!spendWritten(written, entry, headword, conversion, problem)) return false;
        if (headword.firstLetterFolded && counts.foldedFirstLetters.insert(headword.typed).second)
            addFoldedExample(headword, counts.foldedExamples);
        if (headword.apostropheDropped && counts.droppedApostrophes.insert(headword.typed).second)
            keepShortest({headword.typed, lowerCaseText(headword.spelling)},
                         counts.apostropheExample);
        if (headword.spacesJoined && counts.spacesJoined.insert(headword.typed).second &&
            bracketsPairUp(headword.typed))
            keepShortest(headword.typed, counts.spacesJoinedExample);
        noteBeyondAscii(entry.word, headword.typed, starts, counts);
        if (headword.marksMadePlain && counts.marksMadePlain.insert(headword.typed).second)
            addPlainMarkExample(headword, counts.plainMarkExamples);
        letters[letter].push_back(std::move(entry));
    }
    return true;
}

// What stands between the meanings of entries merged into one: an empty line.
constexpr std::string_view kMeaningSeparator = "\r\n\r\n";

// The meanings of a run of equal words being merged, kept apart so that one
// holding an empty line itself is still told from another, and found by
// their hashes: a run may be long.
struct MeaningRun {
    std::vector<std::string> parts;
    std::unordered_multimap<std::size_t, std::size_t> partsByHash;
};

// Adds meaning to the run unless it holds it already.
bool addPart(MeaningRun& run, std::string& meaning) {
    std::size_t hash = std::hash<std::string>{}(meaning);
    auto [first, last] = run.partsByHash.equal_range(hash);
    for (auto known = first; known != last; ++known) {
        if (run.parts[known->second] == meaning) return false;
    }
    run.partsByHash.emplace(hash, run.parts.size());
    run.parts.push_back(std::move(meaning));
    return true;
}

// Sets meaning to the run's meanings, separated by an empty line, and empties
// the run.
void finishRun(MeaningRun& run, std::string& meaning) {
    run.partsByHash.clear();
    if (run.parts.empty()) return;
    meaning = std::move(run.parts[0]);
    for (std::size_t i = 1; i < run.parts.size(); ++i) {
        meaning += kMeaningSeparator;
        meaning += run.parts[i];
    }
    run.parts.clear();
}

// list, sorted, with each run of equal words merged into its first entry.
// False, with problem set, when a merged entry passes the bound on one entry.
bool mergeEqualWords(LetterList& list, FilingCounts& counts, const Conversion& conversion,
                     std::string& problem) {
    LetterList merged;
    merged.reserve(list.size());
    MeaningRun run;
    auto finish = [&] {
        if (merged.empty()) return true;
        Entry& last = merged.back();
        finishRun(run, last.meaning);
        if (last.word.size() + last.meaning.size() <= kMaxEntryBytes) return true;
        problem = pastEntryBound("the entries of the word " + printableWord(last.word) + " take",
                                 " merged into one" + asWritten(conversion));
        return false;
    };
    for (Entry& entry : list) {
        if (merged.empty() || merged.back().word != entry.word) {
            if (!finish()) return false;
            addPart(run, entry.meaning);
            merged.push_back(Entry{std::move(entry.word), {}});
            continue;
        }
        ++counts.merged;
        if (!addPart(run, entry.meaning)) ++counts.repeatsDropped;
    }
    if (!finish()) return false;
    list = std::move(merged);
    return true;
}

bool sortAndMerge(WordStore& letters, FilingCounts& counts, const Conversion& conversion,
                  std::string& problem) {
    counts.filed = 0;
    for (LetterList& list : letters) {
        std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
            return ordersBefore(a.word, b.word);
        });
        if (!mergeEqualWords(list, counts, conversion, problem)) return false;
        counts.filed += list.size();
    }
    return true;
}

}  // namespace

Headword headwordOf(const Conversion& conversion, std::string_view raw) {
    return normaliseHeadword(composedFor(conversion, raw));
}

std::string writtenWord(Conversion& conversion, std::string_view typed,
                        std::size_t& hashesReplaced) {
    std::string word;
    convertText(conversion, typed, word);
    replaceHashes(word, hashesReplaced);
    return word;
}

std::string writtenMeaning(Conversion& conversion, std::string_view meaning,
                           std::size_t& hashesReplaced, std::size_t& controlBytesReplaced) {
    std::string written;
    convertText(conversion, meaning, written);
    replaceHashes(written, hashesReplaced);
    controlBytesReplaced += replaceControlBytes(written);
    return written;
}

std::size_t skippedCount(const FilingCounts& counts) {
    std::size_t total = 0;
    for (const SkippedHeadwords& skipped : counts.skipped) total += skipped.words.size();
    return total;
}

bool fileSource(std::vector<SourceEntry> entries, Conversion& conversion, Filing& filing,
                std::string& problem) {
    filing = Filing{};
    BeyondAsciiStarts starts;
    bool filed = fileEntries(entries, conversion, filing.letters, filing.counts, starts, problem);
    std::vector<SourceEntry>().swap(entries);
    if (!filed || !sortAndMerge(filing.letters, filing.counts, conversion, problem)) return false;
    findOrderExample(filing.letters, starts, filing.counts);
    return true;
}
