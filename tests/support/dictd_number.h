#pragma once

#include <string>
#include <string_view>

// The numbers of a dictd index, its offsets and lengths: base 64, with the
// digits "A" to "Z", "a" to "z", "0" to "9", "+" and "/", the first the most
// significant.

std::string dictdNumber(unsigned long long number);

// False for text that is empty, holds another character or is too large.
bool readDictdNumber(std::string_view text, unsigned long long& number);
