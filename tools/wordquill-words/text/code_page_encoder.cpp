/*
 * Turns one UTF-32 character at a time into the bytes of a code page, by one of two
 * implementations chosen at compile time. openEncoder has to succeed before encodeCharacter is
 * called, and a failed encodeCharacter leaves bytes as it was. On Windows the code page number is
 * all the state; elsewhere handle carries an iconv descriptor, closed on reopening and on
 * destruction.
 */
#include "text/code_page_encoder.h"

#ifdef _WIN32

#include <windows.h>

CodePageEncoder::~CodePageEncoder() = default;

bool openEncoder(unsigned codePage, CodePageEncoder& encoder) {
    encoder.codePage = codePage;
    // For UTF-8 and UTF-7 WideCharToMultiByte rejects the used-default pointer that
    // encodeCharacter passes.
    return codePage != CP_UTF8 && codePage != CP_UTF7 && IsValidCodePage(codePage);
}

bool encodeCharacter(CodePageEncoder& encoder, char32_t character, std::string& bytes) {
    wchar_t wide[2];
    int wideLength = 1;
    // Beyond U+FFFF UTF-16 needs a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D and
    // 0xDE00.
    if (character >= 0x10000) {
        character -= 0x10000;
        wide[0] = static_cast<wchar_t>(0xD800 + (character >> 10));
        wide[1] = static_cast<wchar_t>(0xDC00 + (character & 0x3FF));
        wideLength = 2;
    } else {
        wide[0] = static_cast<wchar_t>(character);
    }
    char encoded[16];
    BOOL usedDefault = FALSE;
    int length = WideCharToMultiByte(encoder.codePage, WC_NO_BEST_FIT_CHARS, wide, wideLength,
                                     encoded, sizeof encoded, nullptr, &usedDefault);
    // A missing character still yields a positive length, for the default character, so
    // usedDefault has to be tested too.
    if (length <= 0 || usedDefault) return false;
    bytes.assign(encoded, static_cast<std::size_t>(length));
    return true;
}

#else

#include <iconv.h>

#include <cerrno>

namespace {

iconv_t descriptorOf(const CodePageEncoder& encoder) {
    return static_cast<iconv_t>(encoder.handle);
}

void closeDescriptor(CodePageEncoder& encoder) {
    if (encoder.handle != nullptr) iconv_close(descriptorOf(encoder));
    encoder.handle = nullptr;
}

}  // namespace

CodePageEncoder::~CodePageEncoder() {
    closeDescriptor(*this);
}

bool openEncoder(unsigned codePage, CodePageEncoder& encoder) {
    closeDescriptor(encoder);
    encoder.codePage = codePage;
    std::string name = "CP" + std::to_string(codePage);
    iconv_t descriptor = iconv_open(name.c_str(), "UTF-32LE");
    // iconv_open fails with -1, not null; handle stays null then, so closeDescriptor never closes
    // an invalid descriptor.
    if (descriptor == reinterpret_cast<iconv_t>(-1)) return false;
    encoder.handle = descriptor;
    return true;
}

bool encodeCharacter(CodePageEncoder& encoder, char32_t character, std::string& bytes) {
    // Low byte first on any host, as "UTF-32LE" demands.
    char input[4] = {
        static_cast<char>(character & 0xFF), static_cast<char>((character >> 8) & 0xFF),
        static_cast<char>((character >> 16) & 0xFF), static_cast<char>((character >> 24) & 0xFF)};
    char encoded[16];
    char* in = input;
    std::size_t inLeft = sizeof input;
    char* out = encoded;
    std::size_t outLeft = sizeof encoded;
    iconv_t descriptor = descriptorOf(encoder);
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state per character
    bool converted =
        iconv(descriptor, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    // Stateful code pages end the character with a return to the initial state.
    if (converted) converted = iconv(descriptor, nullptr, nullptr, &out, &outLeft) == 0;
    if (!converted) {
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        return false;
    }
    // outLeft counts the unused bytes: 14 left of 16 means a two-byte character.
    bytes.assign(encoded, sizeof encoded - outLeft);
    return true;
}

#endif
