#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filing/filing.h"
#include "sources/source.h"
#include "text/code_page.h"

namespace {

// The meaning filed for one entry of a source, in UTF-8.
std::string filedMeaning(SourceEntry entry) {
    Conversion conversion;
    EXPECT_TRUE(openConversion(CodePage{0, true}, conversion));
    std::vector<SourceEntry> entries;
    entries.push_back(std::move(entry));
    Filing filing;
    std::string problem;
    EXPECT_TRUE(fileSource(std::move(entries), conversion, filing, problem)) << problem;
    for (const LetterList& list : filing.letters) {
        if (!list.empty()) return list[0].meaning;
    }
    return "(not filed)";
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
        {"pen", "Quill", "", "Quill\r\n"},
        // Respelled as well: the synonym's own spelling opens the meaning.
        {"'pen", "Quill", "a feather", "'pen\r\nQuill\r\na feather"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filedMeaning({c.synonym, c.meaning, std::string(c.owner)}), c.filed)
            << c.synonym << " of " << c.owner;
    // Not a synonym: the meaning as it is.
    EXPECT_EQ(filedMeaning({"pen", "a feather", std::nullopt}), "a feather");
}

}  // namespace
