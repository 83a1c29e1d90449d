/*
 * Gives the message of an error code as UTF-8, with a Windows branch that asks the system itself
 * and another that needs only message().
 */
#include "text/system_text.h"

#ifdef _WIN32

#include <windows.h>

#include "text/utf16.h"

std::string errorText(const std::error_code& code) {
    if (code.category() != std::system_category()) return code.message();
    wchar_t* buffer = nullptr;
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        nullptr, static_cast<DWORD>(code.value()), 0, reinterpret_cast<wchar_t*>(&buffer), 0,
        nullptr);
    if (length == 0) return "error " + std::to_string(code.value());
    std::string text = utf8OfWide(std::wstring_view(buffer, length));
    // FormatMessageW allocated this buffer, so it is freed here, once text holds its own copy.
    LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    // The line break had to go first, as it hides the full stop.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

#else

std::string errorText(const std::error_code& code) {
    return code.message();
}

#endif
