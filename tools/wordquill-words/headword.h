#pragma once

#include <string>
#include <string_view>

// The one normalisation every source's headwords go through before they are
// converted and filed: white space at either end is dropped, each run of
// white space inside becomes one space, and the ASCII letters A to Z become
// a to z (the program only looks up words that begin with a to z, and
// compares bytes exactly). Other bytes stay as they are.
std::string normaliseHeadword(std::string_view raw);
