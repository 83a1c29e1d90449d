// Windows' messages for its errors as the tool's text: the very message the
// C++ library gives in the ANSI code page, in UTF-8. Run under the locales
// of code pages 1250, 1251 and 1253 too, where Wine's messages hold letters
// beyond ASCII ("Odmówiono dostępu", "Доступ запрещён").
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "text/system_text.h"
#include "text/utf8.h"

namespace {

// Windows' message as std::system_category() gives it, in the ANSI code
// page, read with Windows' own conversion into UTF-8.
std::string ansiMessageInUtf8(int error) {
    const std::string ansi = std::system_category().message(error);
    std::wstring wide(ansi.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), &wide[0],
                            static_cast<int>(ansi.size()))));
    std::string utf8(wide.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0],
                            static_cast<int>(utf8.size()), nullptr, nullptr)));
    return utf8;
}

TEST(WindowsSystemText, IsWindowsOwnMessageInUtf8) {
    if (const char* page = std::getenv("WORDQUILL_TEST_WINDOWS_CODE_PAGE")) {
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(page)));
    }
    for (int error : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED,
                      ERROR_SHARING_VIOLATION, ERROR_DISK_FULL, ERROR_ALREADY_EXISTS}) {
        const std::string text = errorText(std::error_code(error, std::system_category()));
        EXPECT_EQ(text, ansiMessageInUtf8(error)) << error;
        EXPECT_TRUE(isValidUtf8(text)) << error;
        EXPECT_FALSE(text.empty()) << error;
    }
    // The C library's messages are its own, in English.
    EXPECT_EQ(errorText(std::error_code(ENOENT, std::generic_category())),
              std::generic_category().message(ENOENT));
}

}  // namespace
