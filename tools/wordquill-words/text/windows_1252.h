#pragma once

// The character Windows-1252 writes as byte, for bytes 0x80 to 0x9F; 0 for
// the five it leaves undefined and for every other byte.
char32_t windows1252Character(unsigned char byte);
