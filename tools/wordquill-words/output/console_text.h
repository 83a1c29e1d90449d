#pragma once

// The tool's text on Windows' standard output and error, for Windows only.
// The tool's text is UTF-8. A console shows the bytes written to it in its
// own code page (the OEM one: 852 for Polish, 866 for Russian), so text for
// a console is written in UTF-16 with WriteConsoleW, which shows every
// character the console's font has, whatever its code page. Text for a file
// or a pipe stays UTF-8, as natively: that is what the packaging and the
// tests read. (Setting the console's code page to UTF-8 instead would
// outlive the tool in the user's console, and before Windows 8 a console
// in UTF-8 tells the C library wrongly how much of a write it took.)

#include <streambuf>
#include <string>
#include <string_view>

// Whether the standard handle (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE) is a
// console.
bool isConsole(unsigned long standardHandle);

// Writes text to the standard handle: in UTF-16 when it is a console, else
// its bytes as they are. For the thread of a console event too.
void writeStandardText(unsigned long standardHandle, std::string_view text);

// A std::streambuf that writes to a standard handle that is a console, as
// writeStandardText does: on each flush, all but a character cut short at
// the end, which the next write completes; everything once it goes.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(unsigned long standardHandle) : handle_(standardHandle) {}
    ~ConsoleBuffer() override;
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

  protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

  private:
    void writeWhole();

    unsigned long handle_;
    std::string pending_;
};
