#pragma once
// The smallest operations on one window. None looks for a window, tests a result or reports a failure.

#include <string>

#include "client/window_handle.h"

namespace AolAutomation {

void ShowWin(WindowHandle window);
void HideWin(WindowHandle window);
// Posts WM_CLOSE: returns before the window has handled it.
void CloseWin(WindowHandle window);
// Sends WM_SETTEXT: the window's whole text becomes `text`.
void SetText(WindowHandle window, const std::u16string& text);
// A space-bar press: WM_KEYDOWN then WM_KEYUP, both sent.
void PressSpace(WindowHandle window);
// A click: WM_LBUTTONDOWN then WM_LBUTTONUP, both sent.
void ClickWin(WindowHandle window);
// Keeps one of the program's own windows above all others, or lets it go back among them.
void StayOnTop(WindowHandle programWindow);
void NotOnTop(WindowHandle programWindow);
// Lets the mouse drag one of the program's own windows until the button is released.
void DragForm(WindowHandle programWindow);

// The window's text (WM_GETTEXTLENGTH, WM_GETTEXT), as many characters as it reported: when it copied
// fewer, NUL characters remain at the end. Empty for window 0 or a length below 0.
std::u16string GetText(WindowHandle window);
// The window's caption (GetWindowTextLengthA, GetWindowTextA), read the same way.
std::u16string GetCaption(WindowHandle window);
// The text of the list's entry at position 0 (LB_GETTEXTLEN, LB_GETTEXT); empty when there is none.
std::u16string GetListText(WindowHandle listWindow);

}  // namespace AolAutomation
