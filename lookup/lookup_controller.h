#pragma once

#include <windows.h>

// The lookup controller: turns what the user does in the main window's word
// box and word list into list items and a meaning. It keeps nothing of its
// own and reaches the controls through the main window and their
// identifiers, every time.

// After each change of the word box's text: empties the meaning box and
// refills the word list from the typed text.
void onWordChanged(HWND mainWindow);

// After each change of the word list's selection: shows the meaning of the
// selected word.
void onSelectionChanged(HWND mainWindow);

// Replaces the items of the word list with the words of resultList, in order,
// with the list's repainting suspended, then has the whole main window
// repainted. False when the list box ran out of memory part-way; the list box
// and resultList are then both left empty, so that they still agree.
[[nodiscard]] bool refillWordList(HWND mainWindow);
