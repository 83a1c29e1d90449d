#pragma once

#include <string>

// Encodes single Unicode characters into one Windows code page. This is the
// only part of the conversion that differs between systems: iconv on POSIX
// systems, WideCharToMultiByte on Windows.
struct CodePageEncoder {
    unsigned codePage = 0;
    void* handle = nullptr;  // the iconv descriptor; unused on Windows
};

// False when the system knows no such code page.
bool openEncoder(unsigned codePage, CodePageEncoder& encoder);

// Sets bytes to the encoding of character. False when the code page has no
// such character (no best-fit substitutes are taken).
bool encodeCharacter(CodePageEncoder& encoder, char32_t character, std::string& bytes);

void closeEncoder(CodePageEncoder& encoder);
