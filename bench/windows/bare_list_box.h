#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The floor of a keystroke: a list box made exactly like the main window's
// word list (same class, styles, size and font), alone in a plain window of
// the main window's style and size, filled with nothing but the messages that
// the lookup controller sends.

// Creates the plain window and its list box, both shown like the main
// window, and returns the list box; null when the platform refused.
HWND createBareListBox(HWND mainWindow);

// Replaces the items of list with words, in order: LB_RESETCONTENT and one
// LB_ADDSTRING per word, inside WM_SETREDRAW false / true when suspendRedraw
// is set (as a refill does; the not-found path sends no WM_SETREDRAW).
void refillBareListBox(HWND list, const std::vector<std::string>& words, bool suspendRedraw);

// Destroys the plain window of list and the list box with it.
void destroyBareListBox(HWND list);
