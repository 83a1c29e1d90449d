#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filing/filing.h"
#include "sources/source.h"
#include "sources/source_limits.h"
#include "text/code_page.h"

namespace {

// The entry filed for one entry of a source, in UTF-8.
Entry filedEntry(SourceEntry entry) {
    Conversion conversion;
    EXPECT_TRUE(openConversion(CodePage{0, true}, conversion));
    std::vector<SourceEntry> entries;
    entries.push_back(std::move(entry));
    Filing filing;
    std::string problem;
    EXPECT_TRUE(fileSource(std::move(entries), conversion, filing, problem)) << problem;
    for (const LetterList& list : filing.letters) {
        if (!list.empty()) return list[0];
    }
    return {"(not filed)", "(not filed)"};
}

std::string filedMeaning(SourceEntry entry) {
    return filedEntry(std::move(entry)).meaning;
}

// A synonym shares its record's meaning; that meaning opens with the
// record's headword, as the source spells it, where the synonym is typed
// otherwise and the meaning does not open with it already.
TEST(Filing, OpensASynonymsMeaningWithTheHeadwordItStandsFor) {
    struct Case {
        const char* synonym;
        const char* owner;
        const char* meaning;
        const char* filed;
    };
    const Case cases[] = {
        {"pen", "Quill", "a feather", "Quill\r\na feather"},
        {"pen", "  Quill  pen ", "a feather", "Quill pen\r\na feather"},
        {"QUILL", "quill", "a feather", "a feather"},                          // typed alike
        {"pen", "Quill", "quill, n.\r\na feather", "quill, n.\r\na feather"},  // opens with it
        {"pen", "Quill", "quilled", "Quill\r\nquilled"},                       // another word
        {"pen", "Quill", "", "Quill"},  // the headword alone, no stray line break
        // Opens with it as the source spells it, where that is typed otherwise.
        {"choice", "'Elite", "'Elite \\'E`lite\\, n.", "'Elite \\'E`lite\\, n."},
        {"over",
         "\xC3\x9C"
         "ber",
         "\xC3\xBC"
         "ber, prep.",
         "\xC3\xBC"
         "ber, prep."},
        // Respelled as well: the synonym's own spelling opens the meaning.
        {"'pen", "Quill", "a feather", "'pen\r\nQuill\r\na feather"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filedMeaning({c.synonym, c.meaning, std::string(c.owner)}), c.filed)
            << c.synonym << " of " << c.owner;
    // Not a synonym: the meaning as it is.
    EXPECT_EQ(filedMeaning({"pen", "a feather", std::nullopt}), "a feather");
}

// A headword typed otherwise than it is spelled (an apostrophe dropped, a
// first letter folded) opens its meaning with its spelling on a line of its
// own, unless the meaning opens with the spelling, or the word as typed,
// already.
TEST(Filing, OpensARespelledHeadwordsMeaningWithItsSpelling) {
    struct Case {
        const char* headword;
        const char* meaning;
        const char* filed;
    };
    const Case cases[] = {
        {"'neath", "beneath", "'neath\r\nbeneath"},
        {"'neath", "'Neath (poetic) beneath", "'Neath (poetic) beneath"},
        {"'quill", "quill2 pen", "'quill\r\nquill2 pen"},  // another word
        // As typed: "'zine" then merges with a "zine" of the same definition.
        {"'zine", "zine \\zine\\, n.\r\na magazine", "zine \\zine\\, n.\r\na magazine"},
        {"\xC3\x9C"
         "ber",
         "\xC3\xBC"
         "ber, prep.",
         "\xC3\xBC"
         "ber, prep."},
        // No meaning: the spelling alone.
        {"'neath", "", "'neath"},
        {"\xC3\xBC"
         "ber",
         "",
         "\xC3\xBC"
         "ber"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filedMeaning({c.headword, c.meaning, std::nullopt}), c.filed) << c.headword;
}

// A headword of any source, not only a word list's: a NUL would cut it
// short in the list box, and no control byte shows as anything a reader
// could type; a zero-width no-break space shows as nothing.
TEST(Filing, TakesControlBytesInAHeadwordForWhiteSpace) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("qu\0ill", 6), "qu ill"},
        {std::string("quill\x1B[2J\x07\0", 11), "quill [2j"},
        {"\x01\x02quill pen\x1F", "quill pen"},
        {"\xEF\xBB\xBFqu\xEF\xBB\xBFill", "quill"},
    };
    for (const auto& [raw, word] : cases)
        EXPECT_EQ(filedEntry({raw, "a feather", std::nullopt}).word, word)
            << testing::PrintToString(raw);
}

// bytes bytes of "qqq" words on one line.
std::string wordsOf(std::size_t bytes) {
    std::string words;
    words.reserve(bytes + 4);
    while (words.size() < bytes) words += "qqq ";
    words.resize(bytes);
    return words;
}

// What is filed counts against the bound on one entry as it is written, each
// "#" as "No." and its long lines broken: an entry at the bound is filed, one
// a byte past it is not; and
// so is a word whose entries are merged, the empty line between their
// meanings counted too.
TEST(Filing, HoldsEachEntryToTheBoundAsWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> meanings;  // of entries of the word "quill"
        const char* problem;                // "" when filed
    };
    const std::size_t kWord = 5;  // "quill"
    const std::size_t kSeparator = 4;
    const std::size_t kFirst = 1000;
    const Case cases[] = {
        {"one entry at the bound", {"#" + std::string(kMaxEntryBytes - kWord - 3, 'q')}, ""},
        {"one entry past it",
         {"#" + std::string(kMaxEntryBytes - kWord - 2, 'q')},
         "the entry \"quill\" takes more than 16 MiB as written"},
        // The breaks put into a long line count too.
        {"one entry at the bound before its long line is broken",
         {wordsOf(kMaxEntryBytes - kWord)},
         "the entry \"quill\" takes more than 16 MiB as written"},
        {"merged at the bound",
         {std::string(kFirst, 'a'), std::string(kMaxEntryBytes - kWord - kSeparator - kFirst, 'b')},
         ""},
        {"merged past it",
         {std::string(kFirst, 'a'),
          std::string(kMaxEntryBytes - kWord - kSeparator - kFirst + 1, 'b')},
         "the entries of the word \"quill\" take more than 16 MiB merged into one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Conversion conversion;
        ASSERT_TRUE(openConversion(CodePage{0, true}, conversion));
        std::vector<SourceEntry> entries;
        for (const std::string& meaning : c.meanings) entries.push_back({"quill", meaning, {}});
        Filing filing;
        std::string problem;
        const bool filed = fileSource(std::move(entries), conversion, filing, problem);
        EXPECT_EQ(filed, std::string(c.problem).empty()) << problem;
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_THAT(problem, testing::HasSubstr(c.problem));
        }
        if (filed) {
            EXPECT_EQ(filing.letters[letterIndex('q')].size(), 1u);
            EXPECT_EQ(filing.letters[letterIndex('q')][0].meaning.size() + kWord, kMaxEntryBytes);
        }
    }
}

// What filing counted of headwords, each with a meaning of its own, in
// code page page.
FilingCounts countsOf(const std::vector<std::string>& headwords, CodePage page) {
    Conversion conversion;
    EXPECT_TRUE(openConversion(page, conversion));
    std::vector<SourceEntry> entries;
    for (const std::string& headword : headwords)
        entries.push_back({headword, "meaning of " + headword, std::nullopt});
    Filing filing;
    std::string problem;
    EXPECT_TRUE(fileSource(std::move(entries), conversion, filing, problem)) << problem;
    return filing.counts;
}

const CodePage kUtf8{0, true};
const CodePage k1252{1252, false};

// The README's example of a headword typed without its leading apostrophe
// is the pack's own: the shortest, then the first; none where none is.
TEST(Filing, TakesTheShortestHeadwordWithoutItsApostropheAsTheExample) {
    const struct {
        std::vector<std::string> headwords;
        std::size_t count;
        std::pair<std::string, std::string> example;
    } cases[] = {
        {{"quill"}, 0, {}},
        {{"'s-Hertogenbosch"}, 1, {"s-hertogenbosch", "'s-hertogenbosch"}},
        {{"'neath", "'s-Hertogenbosch", "'tis", "quill"}, 3, {"tis", "'tis"}},
        {{"'ab", "'cd"}, 2, {"ab", "'ab"}},
        {{"\xE2\x80\x99"
          "are\xE2\x80\x99"
          "are",
          "'neath"},
         2,
         {"neath", "'neath"}},
        {{"\xE2\x80\x99"
          "are\xE2\x80\x99"
          "are"},
         1,
         {"are'are",
          "\xE2\x80\x99"
          "are\xE2\x80\x99"
          "are"}},
        // Apostrophes alone are kept, and not typed so.
        {{"''"}, 0, {}},
        // Not filed: not counted.
        {{"'1st"}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headwords[0]);
        FilingCounts counts = countsOf(c.headwords, kUtf8);
        EXPECT_EQ(counts.droppedApostrophes.size(), c.count);
        EXPECT_EQ(counts.apostropheExample, c.example);
    }
}

// A run of white space inside a headword is typed, and listed, as one
// space: counted, with the shortest such headword as the README's example.
TEST(Filing, CountsTheHeadwordsWhoseRunOfSpacesIsTypedAsOne) {
    const struct {
        std::vector<std::string> headwords;
        std::size_t count;
        std::string example;
    } cases[] = {
        {{"quill pen", "  quill  ", "quill\t"}, 0, ""},
        {{"box and whisker  (statistics)", "slash  (/)", "quill pen"}, 2, "slash (/)"},
        {{"quill\tpen"}, 1, "quill pen"},
        {{"quill \t pen", "ab  cd"}, 2, "ab cd"},
        {{std::string("qu\0ill", 6)}, 1, "qu ill"},
        // A zero-width no-break space shows as nothing: not a space.
        {{"qu\xEF\xBB\xBF ill"}, 0, ""},
        // Counted, but an example only where its brackets pair up.
        {{"shi reading)  x", "rests  (music)"}, 2, "rests (music)"},
        {{"a  (b", "a  b)", "a  [b)", "a  )b("}, 4, ""},
        {{"a  [b (c)]", "ab  (c"}, 2, "a [b (c)]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.headwords[0]));
        FilingCounts counts = countsOf(c.headwords, kUtf8);
        EXPECT_EQ(counts.spacesJoined.size(), c.count);
        EXPECT_EQ(counts.spacesJoinedExample, c.example);
    }
}

// The byte order lists a word whose next letter is beyond ASCII before
// those that go on with a to z: the README shows it with two words of the
// pack, each of one piece, where it has them.
TEST(Filing, FindsTwoWordsThatShowTheByteOrder) {
    const std::string soulard = "so\xC3\xBBlard";
    const std::string soeur = "s\xC5\x93ur";
    const struct {
        std::vector<std::string> headwords;
        std::size_t beyondAscii;
        std::pair<std::string, std::string> example;
    } cases[] = {
        {{"quill", "soay"}, 0, {}},
        {{soulard, "soay", "so", "sobre"}, 1, {soulard, "soay"}},
        {{"sobre", "Soay", soulard}, 1, {soulard, "soay"}},
        // The shortest word beyond ASCII, then the shortest other.
        {{soulard, "soay", soeur, "sa", "soay"}, 2, {soeur, "sa"}},
        {{"na\xC3\xAFve", "nab", "na"}, 1, {"na\xC3\xAFve", "nab"}},
        // Of one start, the shortest word beyond ASCII; the first word of a to z
        // alone after it, past one that is not.
        {{"so\xC3\xBBl", soulard, "soay"}, 2, {"so\xC3\xBBl", "soay"}},
        {{soulard, "sobre\xC3\xA9", "sobre"}, 2, {soulard, "sobre"}},
        // None goes on with a to z after the same start.
        {{soulard, "so"}, 1, {}},
        {{soulard, "so ay", "so-ay", "so1"}, 1, {}},
        {{soulard, "tay"}, 1, {}},
        // Not of one piece.
        {{"so \xC3\xBB", "so a"}, 1, {}},
        {{"so\xC3\xBB lard", "soay"}, 1, {}},
        {{"so\xC3\xBB", "soay pen"}, 1, {}},
    };
    for (CodePage page : {kUtf8, k1252}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.headwords[0]) + " in " + describeCodePage(page));
            FilingCounts counts = countsOf(c.headwords, page);
            EXPECT_EQ(counts.wordsBeyondAscii, c.beyondAscii);
            EXPECT_EQ(counts.orderExample, c.example);
        }
    }
    // In a code page, the headword as written, composed first.
    EXPECT_EQ(countsOf({"nai\xCC\x88ve", "nab"}, k1252).orderExample,
              std::make_pair(std::string("na\xC3\xAFve"), std::string("nab")));
    // Where 1252 writes a letter it lacks as "?", the word is of ASCII there
    // and shows nothing; in UTF-8 it does.
    const std::vector<std::string> cyrillic = {"so\xD0\xB6", "soay"};
    EXPECT_EQ(countsOf(cyrillic, k1252).wordsBeyondAscii, 0u);
    EXPECT_EQ(countsOf(cyrillic, k1252).orderExample, std::make_pair(std::string(), std::string()));
    EXPECT_EQ(countsOf(cyrillic, kUtf8).orderExample,
              std::make_pair(std::string("so\xD0\xB6"), std::string("soay")));
}

}  // namespace
