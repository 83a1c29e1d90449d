// Where the time of a long meaning goes: one edit control of the meaning
// box's style, size and font in a plain window, given texts of one long line
// and of many lines with one WM_SETTEXT each, and then painted; the same with
// the scroll bar left out, with ES_AUTOHSCROLL (no wrapping) and with
// SYSTEM_FONT. Prints Markdown (docs/performance.md, "Long meanings").
//   edit_wrap_bench
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/windows/samples.h"

namespace {

// The meaning box's style (ui/controls.cpp) and place.
constexpr DWORD kMeaningStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE;
static_assert(kMeaningStyle == 0x50A00004);

struct Variant {
    const char* name;
    DWORD style;
    int font;
};

// Words of 3 to 9 letters, a space after each, and a CR LF instead once a
// line holds lineBytes (0: never); bytes in all.
std::string words(std::size_t bytes, std::size_t lineBytes) {
    std::string text;
    unsigned seed = 1;
    std::size_t column = 0;
    while (text.size() < bytes) {
        seed = seed * 1103515245u + 12345u;
        std::size_t length = 3 + (seed >> 16) % 7;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>('a' + (seed >> (i + 3)) % 26);
        column += length;
        if (lineBytes != 0 && column >= lineBytes) {
            text += "\r\n";
            column = 0;
        } else {
            text += ' ';
            ++column;
        }
    }
    text.resize(bytes);
    return text;
}

}  // namespace

int main() {
    const Variant variants[] = {
        {"meaning box's style", kMeaningStyle, DEFAULT_GUI_FONT},
        {"without `WS_VSCROLL`", kMeaningStyle & ~static_cast<DWORD>(WS_VSCROLL), DEFAULT_GUI_FONT},
        {"with `ES_AUTOHSCROLL` (no wrapping)", kMeaningStyle | ES_AUTOHSCROLL, DEFAULT_GUI_FONT},
        {"`SYSTEM_FONT`", kMeaningStyle, SYSTEM_FONT},
    };
    struct Text {
        const char* name;
        std::size_t bytes;
        std::size_t lineBytes;
    };
    const Text texts[] = {{"one line of 2 KiB", 2048, 0},
                          {"one line of 4 KiB", 4096, 0},
                          {"one line of 8 KiB", 8192, 0},
                          {"16 KiB in lines of 512 bytes", 16384, 512},
                          {"16 KiB in lines of 78 bytes", 16384, 78}};
    std::printf("| text | what |");
    for (const Variant& variant : variants) std::printf(" %s |", variant.name);
    std::printf("\n|---|---|---|---|---|---|\n");
    HWND window = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 340,
                                  nullptr, nullptr, nullptr, nullptr);
    for (const Text& text : texts) {
        const std::string bytes = words(text.bytes, text.lineBytes);
        double setMs[4] = {};
        double paintMs[4] = {};
        for (int v = 0; v < 4; ++v) {
            HWND edit = CreateWindowExA(0, "EDIT", "", variants[v].style, 85, 223, 180, 80, window,
                                        nullptr, nullptr, nullptr);
            SendMessageA(edit, WM_SETFONT,
                         reinterpret_cast<WPARAM>(GetStockObject(variants[v].font)), 0);
            UpdateWindow(window);
            double start = nowMs();
            SetWindowTextA(edit, bytes.c_str());
            double set = nowMs();
            UpdateWindow(window);
            paintMs[v] = nowMs() - set;
            setMs[v] = set - start;
            DestroyWindow(edit);
        }
        std::printf("| %s | WM_SETTEXT ms |", text.name);
        for (double ms : setMs) std::printf(" %.1f |", ms);
        std::printf("\n| | paint ms |");
        for (double ms : paintMs) std::printf(" %.1f |", ms);
        std::printf("\n");
        std::fflush(stdout);
    }
    DestroyWindow(window);
    return 0;
}
