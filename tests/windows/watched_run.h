#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/windows/folder_listing.h"
#include "tests/windows/generated_words.h"
#include "tests/windows/list_box_words.h"
#include "tests/windows/program_harness.h"

// One run of Wordquill.exe in a folder of its own, laid out the way a user
// unpacks it: a copy of the program with the words folder beside it, which is
// also the folder the program starts in. Whatever the test does, it ends by
// checking that the run created, changed or removed nothing in that folder.
class WatchedRun : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program in the folder with the given command-line arguments
    // and show command; the first start lists the folder as it is before.
    void start(const std::string& arguments = "", WORD showCommand = SW_SHOWNORMAL);
    // The main window once it is shown; null when it did not come.
    HWND shownMainWindow(DWORD timeoutMs = 60000);
    // Closes the main window as its close button does; the process must end
    // with exit code 0.
    void closeAndExpectExitZero(HWND mainWindow);
    // The load must fail: "Importing Words Failed" is shown while the main
    // window never is, and once it is dismissed the process ends with 0.
    void expectImportFailureReported();

    std::string folder_;
    // Handles the test holds open on files of the folder, closed after the run.
    std::vector<HANDLE> heldFiles_;
    RunningProgram program_;

  private:
    FolderListing before_;
    bool listed_ = false;
};

// Types text into the word box the way another program sets it.
void typeWord(HWND mainWindow, const std::string& text);

// After typing text, the list shows what the dictionary gives for it.
void expectListFor(HWND mainWindow, const Dictionary& dictionary, const std::string& text);

// Selects item index of the word list and tells the main window, as the list
// box itself does; the meaning box then shows the text returned.
std::string selectAndReadMeaning(HWND mainWindow, int index);

// Number of items in the word list.
int listCount(HWND mainWindow);
