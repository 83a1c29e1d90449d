#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-16, as Windows' Notepad saves a file as "Unicode" (little-endian) or
// "Unicode big endian": a byte-order mark first, CR LF line breaks, often no
// line break at the end.

enum class TextForm {
    kUtf8,               // anything else, a UTF-8 byte-order mark or none
    kUtf16LittleEndian,  // after the byte-order mark FF FE
    kUtf16BigEndian,     // after the byte-order mark FE FF
    kUtf16WithoutMark,   // no mark, but every other byte of its start is zero
};

// True for the first unit of a surrogate pair, which the pair's second
// follows: text cut between the two would cut a character in half.
bool isHighSurrogate(char32_t unit);

// How bytes are written, told by their first bytes: a UTF-16 mark, or
// UTF-16 without one, whose ASCII characters each have a zero byte, which
// UTF-8 text has none of.
TextForm textFormOf(std::string_view bytes);

// Appends the UTF-16 text of bytes (its mark left out) to out as UTF-8. A
// surrogate without its other half, and an odd last byte, are written as
// U+FFFD, the replacement character. False, with out as far as it got, once
// out would hold more than maxBytes.
bool utf16ToUtf8(std::string_view bytes, bool bigEndian, std::size_t maxBytes, std::string& out);

// What textInUtf8 made of a file's bytes.
enum class TextRead {
    kRead,              // text holds them in UTF-8
    kUtf16WithoutMark,  // UTF-16 without its mark, whose byte order is not guessed at
    kTooLong,           // UTF-16 whose UTF-8 would hold more than maxBytes
};

// The text of a file written by hand, in UTF-8: its bytes as they are but a
// UTF-8 byte-order mark, or UTF-16 by its byte-order mark (Notepad's
// "Unicode" and "Unicode big endian") converted by utf16ToUtf8 into
// converted, within maxBytes. text views bytes or converted; form is how
// the bytes are written (textFormOf), for the report to say.
TextRead textInUtf8(std::string_view bytes, std::size_t maxBytes, TextForm& form,
                    std::string& converted, std::string_view& text);

// Text the system holds in UTF-16 code units (Windows' names of files and
// its command line) as UTF-8, and back. A surrogate without its other half,
// which such a name may hold, is written as the three bytes UTF-8 gives any
// other unit of its value (as WTF-8 does) and read back as that unit, so that
// every name comes back as it was; bytes that are not UTF-8 read as U+FFFD.
std::string utf8OfUnits(std::u16string_view units);
std::u16string unitsOfUtf8(std::string_view text);

#ifdef _WIN32
// The same for Windows' wide strings, whose wchar_t is a UTF-16 unit.
std::string utf8OfWide(std::wstring_view wide);
std::wstring wideOfUtf8(std::string_view text);
#endif
