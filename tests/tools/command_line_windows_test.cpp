// wordquill-words.exe takes its arguments from the command line in UTF-16,
// as Windows splits it, so that a name of any script reaches it whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_line.h"

namespace {

using Words = std::vector<std::string>;

TEST(WindowsCommandLine, GivesEachArgumentAfterTheProgramInUtf8) {
    EXPECT_EQ(argumentsOf(L"wordquill-words.exe build --tsv \"C:\\s\u0142owa \u65E5.tsv\" "
                          L"--out=\u0441\u043B\u043E\u0432\u0430 --codepage 1251"),
              (Words{"build", "--tsv", "C:\\s\xC5\x82owa \xE6\x97\xA5.tsv",
                     "--out=\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0", "--codepage", "1251"}));
    EXPECT_EQ(argumentsOf(L"\"C:\\Program Files\\Wordquill\\wordquill-words.exe\" check words"),
              (Words{"check", "words"}));
    EXPECT_EQ(argumentsOf(L"wordquill-words.exe"), Words{});
}

// Quotes and backslashes as CommandLineToArgvW, and so the C library of
// most programs, reads them; a lone surrogate, which a name may hold, kept.
TEST(WindowsCommandLine, SplitsAsWindowsDoesAndKeepsALoneSurrogate) {
    EXPECT_EQ(argumentsOf(L"x \"a b\\\\\" c\\\"d \"\" e\\\\f"),
              (Words{"a b\\", "c\"d", "", "e\\\\f"}));
    // A folder's closing backslash before the quote makes it a quote.
    EXPECT_EQ(argumentsOf(L"x \"C:\\caf\u00E9\\\" y"), Words{"C:\\caf\xC3\xA9\" y"});
    EXPECT_EQ(argumentsOf(L"x \xD83D"), Words{"\xED\xA0\xBD"});
}

}  // namespace
