/*
 * Converts text between Windows code pages and UTF-16 with the two system calls, each made twice:
 * once to learn the length, once to fill a buffer of that length. encodeWhole converts a line and
 * reads it back to see whether it survived, and windowsMessageInUtf8 chains both directions.
 */
#include "tests/support/windows_text.h"

#include <windows.h>

#include <cstdlib>
#include <system_error>

std::wstring wideOfCodePage(unsigned codePage, const std::string& bytes) {
    // The system call refuses a length of zero, so empty text is answered here.
    if (bytes.empty()) return std::wstring();
    const int size = static_cast<int>(bytes.size());
    int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, &wide[0], length);
    return wide;
}

std::string codePageOfWide(unsigned codePage, const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), size, &bytes[0], length, nullptr, nullptr);
    return bytes;
}

bool encodeWhole(unsigned codePage, const std::wstring& line, std::string& bytes) {
    int size = static_cast<int>(line.size());
    if (codePage == CP_UTF8) {
        // UTF-8 holds every character; Windows takes neither flags nor a
        // default character for it.
        bytes = codePageOfWide(CP_UTF8, line);
        // An unpaired surrogate becomes U+FFFD and so reads back different; an empty line counts
        // as false.
        return !bytes.empty() && wideOfCodePage(CP_UTF8, bytes) == line;
    }
    BOOL usedDefault = FALSE;
    // Without this flag Windows may put a look-alike for a character the page lacks and not report
    // it in usedDefault.
    int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, line.data(), size, nullptr, 0,
                                     nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return false;
    bytes.assign(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, line.data(), size, &bytes[0], length,
                        nullptr, &usedDefault);
    return !usedDefault && wideOfCodePage(codePage, bytes) == line;
}

unsigned codePageOfTheRun() {
    const char* page = std::getenv("WORDQUILL_TEST_WINDOWS_CODE_PAGE");
    // atoi gives 0 for text that does not start with a number, the same as no page.
    return page != nullptr ? static_cast<unsigned>(std::atoi(page)) : 0;
}

std::string windowsMessageInUtf8(int error) {
    return codePageOfWide(CP_UTF8, wideOfCodePage(CP_ACP, std::system_category().message(error)));
}
