#pragma once

#include <string>
#include <string_view>

// A source's headword made into what a person types to find it, both in
// UTF-8 (build --help states the rules).
struct Headword {
    std::string spelling;  // white space at the ends dropped, inner runs one space
    // spelling in lower case, each typographic mark as what a keyboard types
    // for it (keyboardForm: "’are’are" is typed "are'are"), without leading
    // apostrophes ("'neath" is typed "neath"), a first letter with marks or a
    // ligature as its base letters ("über" is typed "uber", "œuvre" "oeuvre").
    std::string typed;
    bool apostropheDropped = false;
    bool firstLetterFolded = false;
    // A run of white space inside it, or a tab or control byte alone, became
    // one space: "box and whisker  (statistics)" is typed with one.
    bool spacesJoined = false;
    // The marks made plain change what is typed: not so for a leading "’",
    // which is dropped as an apostrophe either way.
    bool marksMadePlain = false;
};

// The one normalisation every source's headwords go through before they are
// converted and filed. Bytes that are not UTF-8 stay as they are.
Headword normaliseHeadword(std::string_view raw);

// True when the first line of meaning already opens with spelling (in any
// case), followed by its end or a character that is not a letter or digit,
// as in dictionaries that repeat the headword atop each definition.
bool opensWith(std::string_view meaning, std::string_view spelling);
