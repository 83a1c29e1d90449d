// wordquill-words.exe itself, the file users get, run as a process of its
// own on the sources of the hostile table that a Windows user meets most:
// lists saved by Notepad as UTF-16, and a named pipe, a device or a folder
// where a file of a source should be. Each must end as the tool does
// in-process (tests/tools/hostile_build.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/tools/hostile_build.h"
#include "tests/windows/test_folder.h"

void PrintTo(const HostileSource& source, std::ostream* out) {
    *out << source.name;
}

namespace fs = std::filesystem;

namespace {

// Long enough for the slowest case under Wine on a busy machine.
constexpr DWORD kRunTimeoutMs = 120000;

// arg in double quotes, as the C runtime splits a command line: backslashes
// are doubled only before a quote.
std::string quoted(const std::string& arg) {
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, '\\');
    return text + "\"";
}

// The output of a program in text mode, its line breaks as the tool's own.
std::string withLineFeeds(std::string text) {
    std::string::size_type at = 0;
    while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
    return text;
}

HANDLE inheritableFile(const fs::path& file) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileA(file.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs wordquill-words.exe with args, its output and errors written into
// files of folder.
ToolRun runProgram(const fs::path& folder, const std::vector<std::string>& args) {
    std::string commandLine = quoted(hostPath(WORDQUILL_WORDS_PROGRAM));
    for (const std::string& arg : args) commandLine += " " + quoted(arg);
    const fs::path outFile = folder / "stdout.txt";
    const fs::path errFile = folder / "stderr.txt";
    HANDLE out = inheritableFile(outFile);
    HANDLE err = inheritableFile(errFile);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    ToolRun run;
    bool started = out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                   CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &startup, &process);
    if (started) {
        DWORD status = 0;
        if (WaitForSingleObject(process.hProcess, kRunTimeoutMs) == WAIT_OBJECT_0 &&
            GetExitCodeProcess(process.hProcess, &status)) {
            run.status = static_cast<int>(status);
        } else {
            ADD_FAILURE() << "wordquill-words.exe did not end within " << kRunTimeoutMs << " ms";
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, 10000);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "wordquill-words.exe did not start: " << commandLine;
    }
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (err != INVALID_HANDLE_VALUE) CloseHandle(err);
    run.out = withLineFeeds(readBytes(outFile));
    run.err = withLineFeeds(readBytes(errFile));
    return run;
}

std::vector<HostileSource> sourcesForTheProgram() {
    std::vector<HostileSource> chosen;
    for (const HostileSource& source : hostileSources()) {
        if (source.asProgramToo) chosen.push_back(source);
    }
    return chosen;
}

class ToolProgram : public ToolTest, public testing::WithParamInterface<HostileSource> {};

TEST_P(ToolProgram, EndsSoundlyOnTheSource) {
    expectSoundBuild(GetParam(), folder_, [&](const std::vector<std::string>& args) {
        return runProgram(folder_, args);
    });
}

INSTANTIATE_TEST_SUITE_P(Sources, ToolProgram, testing::ValuesIn(sourcesForTheProgram()),
                         [](const testing::TestParamInfo<HostileSource>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
