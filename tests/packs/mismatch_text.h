#pragma once

#include <string>

#include "tests/packs/mismatch.h"
#include "text/code_page.h"

// A mismatch as lines of a message: the word, the source's place and line,
// and the expected and the found text, each in double quotes with the code
// page's bytes shown as the characters they are (bytes the page does not
// read, and control bytes, escaped as \xNN), long lines shown around the
// first place where the expected and the found text part.
std::string describeMismatch(const Mismatch& mismatch, const CodePage& page);
