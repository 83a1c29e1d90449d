/*
 * Takes the system's message from the ANSI code page through UTF-16 to UTF-8, cutting each buffer
 * to the length the conversion returns.
 */
#include "tests/support/windows_message.h"

#include <windows.h>

#include <system_error>

std::string windowsMessageInUtf8(int error) {
    const std::string ansi = std::system_category().message(error);
    std::wstring wide(ansi.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), &wide[0],
                            static_cast<int>(ansi.size()))));
    // One UTF-16 unit needs at most three UTF-8 bytes.
    std::string utf8(wide.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0],
                            static_cast<int>(utf8.size()), nullptr, nullptr)));
    return utf8;
}
