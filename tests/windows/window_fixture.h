#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "store/entry.h"

// Each test gets the real main window, made by the program's own class and
// window procedure, over a words folder of its own, with the word store and
// the result list empty as at the program's start.
class WindowTest : public testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The test's words folder holds letters (the other letters empty); an
    // override can write something else, or nothing.
    virtual void writeFolder(const std::string& folder);
    // The dictionary most tests look words up in.
    static std::map<char, LetterList> dictionary();

    // Creates the main window, hidden, as the program does.
    HWND openWindow();
    HWND control(int id) const { return GetDlgItem(window_, id); }

    HWND window_ = nullptr;
    std::string folder_;

  private:
    std::string home_;
};

// What the user sees and does, through the real controls and messages.

// Sets the word box's text; the edit control itself sends EN_CHANGE.
void typeWord(HWND window, const std::string& text);
// Selects item index and sends the LBN_SELCHANGE that a click would send.
void selectItem(HWND window, int index);
std::vector<std::string> listItems(HWND window);
std::string meaningText(HWND window);
int selectedItem(HWND window);
