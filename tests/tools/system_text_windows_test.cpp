// Windows' messages for its errors as the tool's text: the very message the
// C++ library gives in the ANSI code page, in UTF-8. Run under the locales
// of code pages 1250, 1251 and 1253 too, where Wine's messages hold letters
// beyond ASCII ("Odmówiono dostępu", "Доступ запрещён").
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "tests/support/windows_text.h"
#include "text/system_text.h"
#include "text/utf8.h"

namespace {

TEST(WindowsSystemText, IsWindowsOwnMessageInUtf8) {
    if (const unsigned page = codePageOfTheRun()) {
        ASSERT_EQ(GetACP(), page);
    }
    for (int error : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED,
                      ERROR_SHARING_VIOLATION, ERROR_DISK_FULL, ERROR_ALREADY_EXISTS}) {
        const std::string text = errorText(std::error_code(error, std::system_category()));
        EXPECT_EQ(text, windowsMessageInUtf8(error)) << error;
        EXPECT_TRUE(isValidUtf8(text)) << error;
        EXPECT_FALSE(text.empty()) << error;
    }
    // The C library's messages are its own, in English.
    EXPECT_EQ(errorText(std::error_code(ENOENT, std::generic_category())),
              std::generic_category().message(ENOENT));
}

}  // namespace
