#pragma once

#include <string>

// Encodes single Unicode characters into one Windows code page. This is the
// only part of the conversion that differs between systems: iconv on POSIX
// systems, WideCharToMultiByte on Windows. It owns its iconv descriptor and
// closes it when it goes.
struct CodePageEncoder {
    unsigned codePage = 0;
    void* handle = nullptr;  // the iconv descriptor; unused on Windows

    CodePageEncoder() = default;
    CodePageEncoder(const CodePageEncoder&) = delete;
    CodePageEncoder& operator=(const CodePageEncoder&) = delete;
    ~CodePageEncoder();
};

// False when the system knows no such code page. An encoder opened before is
// closed first.
bool openEncoder(unsigned codePage, CodePageEncoder& encoder);

// Sets bytes to the encoding of character. False when the code page has no
// such character (no best-fit substitutes are taken).
bool encodeCharacter(CodePageEncoder& encoder, char32_t character, std::string& bytes);
