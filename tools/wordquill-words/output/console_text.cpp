#include "output/console_text.h"

#include <windows.h>

#include "text/utf16.h"

namespace {

// Windows before 8 refuses a console write of much more than 26,000
// characters at once.
constexpr std::size_t kMostUnitsAtOnce = 8192;
// What a ConsoleBuffer holds before it writes, between flushes.
constexpr std::size_t kMostPendingBytes = 4096;

// Whether the byte begins a character of UTF-8, and of how many bytes.
std::size_t utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// How much of text ends with a whole character: all of it, unless the last
// character is cut short.
std::size_t wholeCharacters(std::string_view text) {
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        unsigned char byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // inside a character
        return utf8Length(byte) > back ? text.size() - back : text.size();
    }
    return text.size();
}

void writeToConsole(HANDLE console, std::string_view text) {
    const std::wstring wide = wideOfUtf8(text);
    for (std::size_t at = 0; at < wide.size();) {
        std::size_t count =
            wide.size() - at < kMostUnitsAtOnce ? wide.size() - at : kMostUnitsAtOnce;
        // A surrogate pair is written whole.
        if (at + count < wide.size() && isHighSurrogate(wide[at + count - 1])) --count;
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(count), &written,
                           nullptr) ||
            written == 0)
            return;  // nowhere else to write it
        at += written;
    }
}

}  // namespace

bool isConsole(unsigned long standardHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

void writeStandardText(unsigned long standardHandle, std::string_view text) {
    HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        writeToConsole(handle, text);
        return;
    }
    DWORD written = 0;
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

ConsoleBuffer::~ConsoleBuffer() {
    if (!pending_.empty()) writeStandardText(handle_, pending_);
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type character) {
    if (!traits_type::eq_int_type(character, traits_type::eof()))
        pending_ += traits_type::to_char_type(character);
    return traits_type::not_eof(character);
}

std::streamsize ConsoleBuffer::xsputn(const char* bytes, std::streamsize count) {
    pending_.append(bytes, static_cast<std::size_t>(count));
    if (pending_.size() >= kMostPendingBytes) writeWhole();
    return count;
}

int ConsoleBuffer::sync() {
    writeWhole();
    return 0;
}

void ConsoleBuffer::writeWhole() {
    std::size_t whole = wholeCharacters(pending_);
    writeStandardText(handle_, std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
}
