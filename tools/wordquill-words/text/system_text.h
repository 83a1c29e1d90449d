#pragma once

#include <string>
#include <system_error>

// The system's message for an error, as the tool's text: UTF-8, without the
// full stop and line break Windows ends it with. On Windows,
// std::system_category().message() gives Windows' message in the user's
// language and the ANSI code page ("Odmówiono dostępu" in code page 1250),
// which no report in UTF-8 can hold, so errorText asks Windows for it in
// UTF-16. The system's messages reach a message only through errorText.
// Every other error_code, and every one elsewhere, is its message(): the C
// library's, in English.
std::string errorText(const std::error_code& code);
