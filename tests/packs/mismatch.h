#pragma once

#include <string>

// One way a pack differs from what its source and the build's rules make.
struct Mismatch {
    std::string what;        // "a line of the source is missing", ...
    std::string word;        // the word, as the word file holds it (or would)
    std::string place;       // where in the source: "index line 12 (key ...)", empty for none
    std::string sourceLine;  // the source's line, UTF-8; empty for none
    std::string expected;    // as the pack should hold it, in its code page
    std::string found;       // as the pack holds it, in its code page
    bool hasSourceLine = false;
    bool hasExpected = false;
    bool hasFound = false;
};
