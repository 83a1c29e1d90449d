#pragma once

#include <string>
#include <string_view>

// A source's headword made into what a person types to find it.
struct Headword {
    // White space at either end dropped, each inner run of white space one
    // space: the headword as the source spells it.
    std::string spelling;
    // spelling in lower case (Unicode's simple mapping), without leading
    // apostrophes ("'neath" is typed "neath"), and with a first letter that
    // carries a diacritic or is a ligature written as its base letters
    // ("über" is typed "uber", "œuvre" "oeuvre"): the program only finds
    // words that begin with a to z, and a keyboard without ü still has u.
    // Both are UTF-8, as the sources are.
    std::string typed;
    bool apostropheDropped = false;
    bool firstLetterFolded = false;
};

// The one normalisation every source's headwords go through before they are
// converted and filed. Bytes that are not UTF-8 stay as they are.
Headword normaliseHeadword(std::string_view raw);

// True when the first line of meaning already opens with spelling (in any
// case), followed by its end or a character that is not a letter or digit,
// as in dictionaries that repeat the headword atop each definition.
bool opensWith(std::string_view meaning, std::string_view spelling);
