#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/pack_tables.h"

// The rule of a pack's code page: one that holds every letter of its
// languages (languages.tsv) and its own, by the tool's conversion; utf-8
// holds them all.

// The letters a pack's text needs: its languages' and letters (separated by
// spaces), one a string.
std::vector<std::string> packLetters(const std::vector<const PackLanguage*>& languages,
                                     std::string_view letters);

// The letters of letters that page does not hold whole, separated by spaces:
// "" when it holds them all.
std::string lettersNotHeld(const PackCodePage& page, const std::vector<std::string>& letters);

// The code page of one of the languages that holds the letters, the
// languages other than English first (a user is more likely to run Windows
// in it), else utf-8.
const PackCodePage* packCodePageFor(const std::vector<const PackLanguage*>& languages,
                                    std::string_view letters);

// The code page asked for (a --codepage value), or nullptr with problem set
// when it is none of code_pages.tsv or cannot hold the letters.
const PackCodePage* askedPackCodePage(std::string_view asked,
                                      const std::vector<const PackLanguage*>& languages,
                                      std::string_view letters, std::string& problem);
