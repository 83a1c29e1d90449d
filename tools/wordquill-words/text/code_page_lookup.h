#pragma once

#include <string>

#include "text/code_page_tables.h"

// The table of a code page (code_page_tables.h); nullptr when it has none.
const CodePageTable* findCodePageTable(unsigned number);

// The numbers of the code pages with a table, for messages: "874, 932, 1250,
// ..., 1258".
std::string codePageNumbers();

// Appends the bytes of character when the code page holds it, ASCII
// included; false when it does not.
bool appendHeldBytes(const CodePageTable& table, char32_t character, std::string& out);

// Appends the bytes the code page writes one way for character (a
// OneWayPair); false when it writes none.
bool appendOneWayBytes(const CodePageTable& table, char32_t character, std::string& out);

// Appends the one or two bytes of a CodePagePair's bytes.
void appendPairBytes(unsigned bytes, std::string& out);
