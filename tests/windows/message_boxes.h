#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// A message box that this thread showed, as it looked while it was open.
struct SeenMessageBox {
    std::string caption;
    std::string text;
    HWND owner = nullptr;
    std::string ownerClass;  // read while the owner still existed
    bool ownerVisible = false;
    bool errorIcon = false;  // shows the system's error icon
};

// Runs action on this thread. Every message box that it shows meanwhile is
// read and then dismissed with OK from within the box's own modal loop, so
// the action runs to its end. Returns the boxes in the order they appeared.
std::vector<SeenMessageBox> dismissMessageBoxesDuring(const std::function<void()>& action);
