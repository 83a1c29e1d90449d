// The pauses of the tests' build of wordquill-words (wordquill-words-test,
// its main and this), which the tools' process runs start: with the
// environment variable WORDQUILL_WORDS_TEST_PAUSE set to POINT:FILE, a build
// that reaches the point named POINT (output/pause_point.h) creates the
// empty file FILE, which the test names outside the folders the build
// writes, and waits until FILE is gone (for two minutes at most). The tool
// users get has none of this.
#include "output/pause_point.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "text/path_text.h"

#ifdef _WIN32
#include <windows.h>

#include "text/utf16.h"
#else
#include <time.h>
#endif

namespace {

constexpr int kMostWaitsOf10Ms = 12000;

void wait10Ms() {
#ifdef _WIN32
    Sleep(10);
#else
    struct timespec time = {0, 10'000'000};
    nanosleep(&time, nullptr);
#endif
}

// The variable's value in UTF-8, as the tool's text is; false when it is not
// set. On Windows it is read in UTF-16: getenv gives it in the ANSI code page.
bool pauseSetting(std::string& text) {
#ifdef _WIN32
    const wchar_t* const name = L"WORDQUILL_WORDS_TEST_PAUSE";
    DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return false;
    std::wstring value(size, L'\0');
    DWORD length = GetEnvironmentVariableW(name, &value[0], size);
    if (length >= size) return false;
    value.resize(length);
    text = utf8OfWide(value);
#else
    const char* setting = std::getenv("WORDQUILL_WORDS_TEST_PAUSE");
    if (setting == nullptr) return false;
    text = setting;
#endif
    return true;
}

void pauseForTests(const char* point) {
    std::string text;
    if (!pauseSetting(text)) return;
    std::size_t colon = text.find(':');
    if (colon == std::string::npos || text.compare(0, colon, point) != 0) return;
    const std::filesystem::path file = pathFromText(text.substr(colon + 1));
    std::ofstream(file, std::ios::binary).close();
    std::error_code code;
    for (int waits = 0; waits < kMostWaitsOf10Ms && std::filesystem::exists(file, code); ++waits)
        wait10Ms();
}

// Set as the program starts, before its main.
struct PauseAtStart {
    PauseAtStart() { setPause(pauseForTests); }
} pauseAtStart;

}  // namespace
