// The tool's romanisations held against ICU's transforms (uconv, Debian's
// icu-devtools), an independent reader of the same standards, for every
// headword of the real dictionaries: each difference must be one of the
// kinds listed for it, and each kind is counted. Japanese has no such
// oracle: ICU's Hiragana-Latin is another scheme (toukyou, kon'nichiha).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "filing/romanised_headwords.h"
#include "sources/dictd.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

// Replaces every from in text by to.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// lines, one a line, through uconv -x transform, each line's result.
std::vector<std::string> throughUconv(const std::vector<std::string>& lines,
                                      const std::string& transform, const fs::path& folder) {
    const fs::path in = folder / "in.txt", out = folder / "out.txt";
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    writeBytes(in, text);
    const std::string command =
        "uconv -x '" + transform + "' < '" + in.string() + "' > '" + out.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::vector<std::string> results;
    std::istringstream stream(readBytes(out));
    for (std::string line; std::getline(stream, line);) results.push_back(line);
    return results;
}

// The headwords of a real dictionary, each once: every form its entries'
// first lines name, as the build romanises them.
std::vector<std::string> headwordsOf(const std::string& name) {
    ReadSource source;
    std::string error;
    if (!readDictd("/usr/share/dictd/freedict-" + name + ".index", source, error)) return {};
    std::set<std::string> seen;
    std::vector<std::string> headwords;
    for (const SourceEntry& entry : source.entries) {
        const std::string line = entry.meaning.substr(0, entry.meaning.find_first_of("\r\n"));
        for (const LineForm& form : formsOfFirstLine(line)) {
            if (seen.insert(form.form).second) headwords.push_back(form.form);
        }
    }
    return headwords;
}

// A kind of difference: true when the headword may differ by it; it then
// makes what the tool wrote and ICU's form alike in that respect, as far as
// it can, so that what is left is compared.
struct DifferenceKind {
    const char* name;
    std::function<bool(const std::string& headword, std::string& ours, std::string& icu)> apply;
};

struct OracleCase {
    const char* dictionary;
    Romanisation romanisation;
    const char* transform;  // ICU's, before its Latin-ASCII
    // What ICU writes that the tool writes otherwise by its documented
    // choice, replaced in ICU's output before Latin-ASCII folds it.
    std::vector<std::pair<std::string, std::string>> documented;
    std::vector<DifferenceKind> kinds;  // tried one after another, each on top of the last
};

std::string ours(Romanisation romanisation, const std::string& headword) {
    std::vector<std::string> forms = romanisedForms(romanisation, headword);
    return forms.empty() ? std::string() : forms[0];
}

bool holdsAny(const std::string& text, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        if (text.find(part) != std::string::npos) return true;
    }
    return false;
}

// ICU marks with an apostrophe letters that could be read as one ("in'kas",
// "an'ya"; in Devanagari sometimes with a reversed comma above, U+0314) and
// drops the source's own; the tool keeps the source's.
const DifferenceKind kApostrophes = {
    "apostrophes", [](const std::string&, std::string& ours, std::string& icu) {
        if (ours.find('\'') == std::string::npos && icu.find('\'') == std::string::npos)
            return false;
        ours = replaced(ours, "'", "");
        icu = replaced(replaced(icu, "'", ""), "\u0314", "");
        return true;
    }};

// Where the headword holds one of parts, ICU's reading is its own: the
// words are taken as differing by it.
DifferenceKind readAsIcuDoes(const char* name, std::vector<std::string> parts) {
    return {name, [parts](const std::string& headword, std::string& ours, std::string& icu) {
                if (!holdsAny(headword, parts)) return false;
                ours = icu;
                return true;
            }};
}

// A character of no script the tool romanises, such as an IPA letter of a
// pronunciation the source wrote into a headword, stays as it is; ICU's
// Latin-ASCII folds it.
const DifferenceKind kOtherCharacters = {
    "a character of no script romanised, which ICU folds to ASCII",
    [](const std::string&, std::string& ours, std::string& icu) {
        bool beyondAscii = false;
        for (char c : ours) beyondAscii = beyondAscii || static_cast<unsigned char>(c) >= 0x80;
        if (beyondAscii) ours = icu;
        return beyondAscii;
    }};

const OracleCase kOracles[] = {
    {"ell-eng",
     Romanisation::kGreek,
     "Greek-Latin/UNGEGN",
     {},
     {kApostrophes,
      {"γκ as gk, which ICU writes nk",
       [](const std::string&, std::string& ours, std::string&) {
           if (ours.find("gk") == std::string::npos) return false;
           ours = replaced(ours, "gk", "nk");
           return true;
       }},
      readAsIcuDoes("a diaeresis on υ, which ICU reads as part of av, ev or ou", {"ϋ", "ΰ", "Ϋ"}),
      readAsIcuDoes("ιυ, which ICU reads as one vowel (iv, if)", {"ιυ", "ιύ", "Ιυ", "ΙΥ"}),
      kOtherCharacters}},
    {"srp-eng", Romanisation::kSerbian, "Serbian-Latin/BGN", {{"đ", "dj"}, {"Đ", "Dj"}}, {}},
    {"mkd-bul",
     Romanisation::kMacedonian,
     "Macedonian-Latin/BGN",
     // ICU writes ǵ and ḱ decomposed.
     {{"dž", "dzh"},
      {"Dž", "Dzh"},
      {"g\u0301", "gj"},
      {"G\u0301", "Gj"},
      {"k\u0301", "kj"},
      {"K\u0301", "Kj"},
      {"ž", "zh"},
      {"Ž", "Zh"},
      {"č", "ch"},
      {"Č", "Ch"},
      {"š", "sh"},
      {"Š", "Sh"}},
     {}},
    {"san-deu", Romanisation::kSanskrit, "Devanagari-Latin", {}, {kApostrophes}},
};

void PrintTo(const OracleCase& c, std::ostream* out) {
    *out << c.dictionary;
}

class RomanisationOracle : public ToolTest, public testing::WithParamInterface<OracleCase> {};

TEST_P(RomanisationOracle, AgreesWithIcuButForTheListedKinds) {
    const OracleCase& c = GetParam();
    if (std::system("uconv --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "uconv (Debian's icu-devtools) is not installed";
    const std::vector<std::string> headwords = headwordsOf(c.dictionary);
    if (headwords.empty()) GTEST_SKIP() << c.dictionary << " is not installed";
    std::vector<std::string> icu = throughUconv(headwords, c.transform, folder_);
    ASSERT_EQ(icu.size(), headwords.size());
    for (std::string& form : icu) {
        for (const auto& [from, to] : c.documented) form = replaced(form, from, to);
    }
    icu = throughUconv(icu, "Latin-ASCII; Lower", folder_);
    ASSERT_EQ(icu.size(), headwords.size());

    std::map<std::string, std::size_t> counts;
    std::size_t agreed = 0;
    for (std::size_t i = 0; i < headwords.size(); ++i) {
        const std::string mine = ours(c.romanisation, headwords[i]);
        if (mine == icu[i]) {
            ++agreed;
            continue;
        }
        std::string asOurs = mine;
        std::string asIcu = icu[i];
        std::string kinds;
        bool explained = false;
        for (const DifferenceKind& kind : c.kinds) {
            if (!kind.apply(headwords[i], asOurs, asIcu)) continue;
            kinds += kinds.empty() ? kind.name : std::string(" + ") + kind.name;
            if (asOurs == asIcu) {
                explained = true;
                break;
            }
        }
        if (explained) {
            ++counts[kinds];
            continue;
        }
        ADD_FAILURE() << c.dictionary << ": " << headwords[i] << " is \"" << mine << "\", ICU's \""
                      << icu[i] << "\", a difference of no listed kind";
    }
    std::printf("%s: %zu headwords, %zu as ICU writes them\n", c.dictionary, headwords.size(),
                agreed);
    for (const auto& [kind, count] : counts)
        std::printf("  %zu differ by %s\n", count, kind.c_str());
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, RomanisationOracle, testing::ValuesIn(kOracles),
                         [](const testing::TestParamInfo<OracleCase>& info) {
                             return replaced(info.param.dictionary, "-", "_");
                         });

}  // namespace
