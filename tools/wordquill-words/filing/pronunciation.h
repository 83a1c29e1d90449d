#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/code_page.h"

// Bilingual dictionaries give a pronunciation between slashes after the
// headword ("water /ˈwɔːtə/"). Written as far as the code page goes it would
// be a run of "?", so a pronunciation that the code page cannot hold whole is
// left out of meaning (UTF-8), with the white space before it, and a line
// that held nothing else goes with it. A pronunciation opens with "/" at the
// start of a line or after white space or "(", and closes with the next "/"
// on that line, before white space, punctuation or the end of the line.
// Returns how many were left out.
std::size_t dropUnshowablePronunciations(Conversion& conversion, std::string& meaning);
