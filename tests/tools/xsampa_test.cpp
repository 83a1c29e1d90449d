#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "filing/xsampa.h"
#include "sources/dictd.h"
#include "sources/pronunciation_span.h"
#include "tests/support/file_bytes.h"
#include "text/lines.h"
#include "text/utf8.h"

namespace {

std::string xsampaOf(std::string_view ipa) {
    std::string out;
    appendXsampa(ipa, out);
    return out;
}

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The parts of x as a reader takes them, longest match first: symbols, and
// every other character on its own, each with whether it is a symbol.
std::vector<std::pair<std::string, bool>> partsOf(std::string_view x) {
    std::vector<std::pair<std::string, bool>> parts;
    for (std::size_t at = 0; at < x.size();) {
        std::size_t symbol = xsampaSymbolAt(x.substr(at));
        bool isSymbol = symbol < kXsampaSymbolCount;
        std::size_t length = isSymbol ? std::string_view(kXsampaSymbols[symbol].symbol).size() : 1;
        parts.emplace_back(std::string(x.substr(at, length)), isSymbol);
        at += length;
    }
    return parts;
}

// The same, the parts joined by spaces.
std::string readAs(std::string_view x) {
    std::string joined;
    for (const auto& [part, isSymbol] : partsOf(x)) joined += (joined.empty() ? "" : " ") + part;
    return joined;
}

TEST(Xsampa, WritesPronunciationsInTheChartsSymbols) {
    struct Case {
        const char* ipa;
        const char* xsampa;
    };
    const Case cases[] = {
        {"\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99", "\"wO:t@"},  // ˈwɔːtə
        {"h\xCB\x88"
         "a\xCA\x8As",
         "h\"aUs"},                                                          // hˈaʊs
        {"\xC9\x99.bl\xCC\xA9", "@.bl="},                                    // ə.bl̩
        {"\xCB\x8C\xC9\x9bn\xCB\x8C\xC9\x91\xCB\x90\xC9\xB9", "%En%A:r\\"},  // ˌɛnˌɑːɹ
        {"\xC9\xBB", "r\\`"},                                                // ɻ
        {"\xC9\xB9\xCB\x9E", "r\\`"},                                        // ɹ˞ reads as ɻ
        {"\xCA\x83\xC9\x99\xCB\x9E", "S@`"},                                 // ʃə˞
        // Precomposed and decomposed alike.
        {"\xC3\xA3", "a~"},
        {"a\xCC\x83", "a~"},
        {"\xC3\xA7", "C"},  // the palatal fricative, not c with a mark
        // Ligatures as two letters.
        {"\xCA\xA7\xCA\xA4\xCA\xA6", "tSdZts"},
        // The tie bar, unless "_" with what follows is a diacritic.
        {"t\xCD\xA1s", "t_s"},
        {"d\xCD\xA1\xCA\x92", "d_Z"},
        {"t\xCD\xA1\xC9\x95", "t_s\\"},
        {"t\xCD\xA1\xCE\xB8", "tT"},  // t͡θ: "_T" is a tone
        {"k\xCD\xA1h", "kh"},         // "_h" is aspirated
        {"t\xCD\xA1", "t"},
        // What the sources write for the IPA.
        {"\xC9\x99'be\xC4\xB1s", "@\"beIs"},           // ə'beıs: ' as stress, ı for ɪ
        {"ba\xCE\xB8~b\xC3\xA6\xCE\xB8", "baT, b{T"},  // variants
        {"\xCB\x88"
         "b\xC9\x99\xCA\x89ho\xCB\x90l ~ \xCB\x88"
         "b\xC9\x90\xCA\x89ho\xCB\x90l",
         "\"b@}ho:l, \"b6}ho:l"},
        {"t{k}", "t(k)"},
        {"l\xCB\x88"
         "e\xC9\xAAnd#",
         "l\"eInd_0"},
        {"\xCB\x88ts\xCE\xB5", "\"tsE"},                   // Greek ε for ɛ
        {"a &#124; b &#x7c;&#x7C;", "a | b ||"},           // character references
        {"a&#xD800;b", "a&_0xD800;b"},                     // a surrogate is none
        {"k\xC9\xAF\xE1\xB5\x9D", "kM"},                   // ɯᵝ: no symbol for the compression
        {"mu\xE1\xB6\xA6l\xC9\x9b\xCA\xB7", "mu(I)lE_w"},  // slight vowels, as optional ones
        // ASCII as it is: the sources write some X-SAMPA themselves.
        {"Inte\xC9\xA1ri\"tE\xCB\x90t", "Integri\"tE:t"},
        {"?a (r) [x]", "?a (r) [x]"},
        // A character no dictionary writes stays, for the conversion.
        {"a\xD0\xB6", "a\xD0\xB6"},
        {"a\xFF", "a\xFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(xsampaOf(c.ipa), c.xsampa) << c.ipa;
}

TEST(Xsampa, KnowsWhatItSpells) {
    for (const char* ipa : {"haus", "\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99", "a\xCC\x83", ""})
        EXPECT_TRUE(isSpelledInXsampa(ipa)) << ipa;
    for (const char* text : {"p\xC3\xA5",
                             "p\xC5\x99"
                             "ekro\xC4\x8D"
                             "en\xC3\xA9ho",
                             "a\xFF"})
        EXPECT_FALSE(isSpelledInXsampa(text)) << text;
}

TEST(Xsampa, ReadsTheLongestSymbolFirst) {
    EXPECT_EQ(readAs("r\\`r\\r"), "r\\` r\\ r");
    EXPECT_EQ(readAs("|\\|\\||"), "|\\|\\ ||");
    EXPECT_EQ(readAs("t_s_h_"), "t _ s _h _");
    EXPECT_EQ(readAs("<R>:\\"), "<R> :\\");
    EXPECT_EQ(ipaOfXsampa("h\"aUs"),
              "h\xCB\x88"
              "a\xCA\x8As");
    EXPECT_EQ(ipaOfXsampa("n="), "n\xCC\xA9");
}

TEST(Xsampa, EverySymbolIsWrittenFromItsIpa) {
    std::set<std::string> symbols;
    std::set<std::string> ipa;
    for (std::size_t i = 0; i < kXsampaSymbolCount; ++i) {
        const XsampaSymbol& symbol = kXsampaSymbols[i];
        EXPECT_TRUE(symbols.insert(symbol.symbol).second) << symbol.symbol;
        EXPECT_TRUE(ipa.insert(symbol.ipa).second) << symbol.ipa;
        EXPECT_TRUE(isAscii(symbol.symbol)) << symbol.symbol;
        EXPECT_NE(std::string(symbol.name), "");
        EXPECT_EQ(xsampaSymbolAt(symbol.symbol), i) << symbol.symbol;
        // The tie bar only between two letters.
        if (std::string(symbol.symbol) == "_")
            EXPECT_EQ(xsampaOf(std::string("t") + symbol.ipa + "s"), "t_s");
        else
            EXPECT_EQ(xsampaOf(symbol.ipa), symbol.symbol) << symbol.name;
    }
}

// UnicodeData.txt's name of each character, where Debian's unicode-data is
// installed.
std::map<char32_t, std::string> unicodeNames() {
    std::map<char32_t, std::string> names;
    std::string data = readBytes("/usr/share/unicode/UnicodeData.txt");
    forEachLine(data, [&](std::string_view line, std::size_t) {
        std::size_t semicolon = line.find(';');
        std::size_t next = line.find(';', semicolon + 1);
        unsigned long code = std::stoul(std::string(line.substr(0, semicolon)), nullptr, 16);
        names[static_cast<char32_t>(code)] =
            std::string(line.substr(semicolon + 1, next - semicolon - 1));
        return true;
    });
    return names;
}

TEST(Xsampa, SpellsEachCharacterOnceInAsciiAndInSymbols) {
    std::map<char32_t, std::string> names = unicodeNames();
    for (std::size_t i = 0; i < kXsampaSpellingCount; ++i) {
        const XsampaSpelling& spelling = kXsampaSpellings[i];
        if (i > 0) {
            EXPECT_LT(kXsampaSpellings[i - 1].character, spelling.character) << i;
        }
        EXPECT_TRUE(isAscii(spelling.xsampa)) << spelling.name;
        if (!names.empty()) {
            EXPECT_EQ(names[spelling.character], spelling.name);
        }
        // Nothing stands on its own that is only ever part of a symbol.
        for (const auto& [part, isSymbol] : partsOf(spelling.xsampa))
            EXPECT_TRUE(isSymbol || part != "\\") << spelling.name << ": " << spelling.xsampa;
    }
    if (names.empty()) GTEST_SKIP() << "no /usr/share/unicode/UnicodeData.txt";
}

TEST(Xsampa, KeysTheSymbolsUsed) {
    std::vector<bool> used;
    markXsampaSymbols("h\"aUs a~", used);
    EXPECT_EQ(xsampaKey(used),
              "U\t\xCA\x8A\tnear-close near-back rounded vowel\n"
              "~\t\xE2\x97\x8C\xCC\x83\tnasalized\n"
              "\"\t\xCB\x88\tprimary stress\n");
}

// The README gives the whole key, one symbol a line: symbol, IPA, name.
TEST(Xsampa, TheReadmeGivesTheWholeKey) {
    std::string readme = readBytes(WORDQUILL_README);
    std::size_t marker = readme.find("<!-- x-sampa key:");
    ASSERT_NE(marker, std::string::npos);
    std::size_t begin = readme.find("```\n", marker);
    ASSERT_NE(begin, std::string::npos);
    begin += 4;
    std::size_t end = readme.find("```", begin);
    ASSERT_NE(end, std::string::npos);
    std::string key;
    forEachLine(std::string_view(readme).substr(begin, end - begin),
                [&](std::string_view line, std::size_t) {
                    std::size_t symbolEnd = line.find(' ');
                    std::size_t ipa = line.find_first_not_of(' ', symbolEnd);
                    std::size_t ipaEnd = line.find(' ', ipa);
                    std::size_t name = line.find_first_not_of(' ', ipaEnd);
                    key += std::string(line.substr(0, symbolEnd)) + "\t" +
                           std::string(line.substr(ipa, ipaEnd - ipa)) + "\t" +
                           std::string(line.substr(name)) + "\n";
                    return true;
                });
    EXPECT_EQ(key, xsampaKey(std::vector<bool>(kXsampaSymbolCount, true)));
}

// Every pronunciation of Debian's FreeDict dictionaries that write all of
// their kinds (Wiktionary's double slashes and phonetic brackets, espeak's
// stress marks, Polish and Dutch marks, ASCII stress): in X-SAMPA it is
// ASCII, each of its characters is in the table, and read back into the IPA
// it is written the same again.
TEST(Xsampa, WritesRealPronunciationsReversibly) {
    const char* const names[] = {"eng-bul", "eng-fin", "eng-lit", "pol-eng", "nld-swe",
                                 "ita-fin", "deu-fra", "dan-eng", "fra-bul", "deu-eng"};
    std::size_t read = 0;
    for (const char* name : names) {
        std::string bytes;
        std::filesystem::path dict = std::string("/usr/share/dictd/freedict-") + name + ".dict.dz";
        if (!readInflated(dict, bytes)) continue;
        std::size_t failures = 0;
        forEachLine(bytes, [&](std::string_view line, std::size_t) {
            PronunciationSpan span;
            for (std::size_t from = 0; findPronunciation(line, from, span); from = span.end) {
                std::string_view ipa = line.substr(span.textBegin, span.textEnd - span.textBegin);
                if (!isValidUtf8(ipa)) continue;
                std::string x = xsampaOf(ipa);
                ++read;
                bool ok = isAscii(x) && xsampaOf(ipaOfXsampa(x)) == x;
                if (!ok && ++failures <= 5)
                    ADD_FAILURE() << name << ": " << std::string(ipa) << " -> " << x << " -> "
                                  << ipaOfXsampa(x) << " -> " << xsampaOf(ipaOfXsampa(x));
            }
            return true;
        });
    }
    if (read == 0) GTEST_SKIP() << "no FreeDict dictionaries";
}

}  // namespace
