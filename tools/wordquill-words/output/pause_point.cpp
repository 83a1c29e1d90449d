#include "output/pause_point.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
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

}  // namespace

void pauseAt(const char* point) {
    const char* setting = std::getenv("WORDQUILL_WORDS_TEST_PAUSE");
    if (setting == nullptr) return;
    std::string text = setting;
    std::size_t colon = text.find(':');
    if (colon == std::string::npos || text.compare(0, colon, point) != 0) return;
    const std::filesystem::path file = std::filesystem::u8path(text.substr(colon + 1));
    std::ofstream(file, std::ios::binary).close();
    std::error_code code;
    for (int waits = 0; waits < kMostWaitsOf10Ms && std::filesystem::exists(file, code); ++waits)
        wait10Ms();
}
