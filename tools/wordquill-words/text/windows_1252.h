#pragma once

#include <string>
#include <string_view>

// The character Windows-1252 writes as byte, for bytes 0x80 to 0x9F; 0 for
// the five it leaves undefined and for every other byte.
char32_t windows1252Character(unsigned char byte);

// text read as Windows-1252 (Latin-1 where 1252 leaves a byte undefined),
// in UTF-8: how dictionaries that do not say they are UTF-8 are read.
std::string eightBitToUtf8(std::string_view text);
