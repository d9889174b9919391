#pragma once
// The smallest operations on one window. None looks for a window, tests a result or reports a failure.

#include <cstdint>
#include <string>

#include "client/window_handle.h"

namespace AolAutomation {

// Shows the window (ShowWindow with SW_SHOW).
void ShowWin(WindowHandle window);
// Hides the window (ShowWindow with SW_HIDE).
void HideWin(WindowHandle window);
// Posts WM_CLOSE: returns before the window has handled it.
void CloseWin(WindowHandle window);
// Sends WM_SETTEXT: the window's whole text becomes `text`.
void SetText(WindowHandle window, const std::u16string& text);
// A space-bar press: WM_KEYDOWN then WM_KEYUP, both sent.
void PressSpace(WindowHandle window);
// A click: WM_LBUTTONDOWN then WM_LBUTTONUP, both sent.
void ClickWin(WindowHandle window);
// The same click posted: returns before the window has handled it.
void PostClick(WindowHandle window);
// Keeps one of the program's own windows above all others that are not kept so (HWND_TOPMOST), without
// moving or sizing it.
void StayOnTop(WindowHandle programWindow);
// Lets one of the program's own windows go back among the others (HWND_NOTOPMOST), without moving or
// sizing it.
void NotOnTop(WindowHandle programWindow);
// Lets the mouse drag one of the program's own windows until the button is released.
void DragForm(WindowHandle programWindow);

// The longest caption or list entry one read believes, in characters: no client window's title or list
// entry comes near it, and a walk that reads a caption at each of its kMostWalkSteps steps stays within
// seconds however long the texts it is told.
inline constexpr std::int32_t kMostCaptionText = 1 << 16;
// The longest text of a window (an edit field, a conversation or a room's transcript) one read believes,
// in characters: 1 Mi, some thirty times a rich-edit control's default limit of 32,767.
inline constexpr std::int32_t kMostWindowText = 1 << 20;

// The window's text (WM_GETTEXTLENGTH, WM_GETTEXT), as many characters as it reported: when it copied
// fewer, NUL characters remain at the end. Empty for window 0, a length below 0 or a length past
// kMostWindowText, which is the client's word only: nothing is asked for then.
std::u16string GetText(WindowHandle window);
// The window's caption (GetWindowTextLengthA, GetWindowTextA), read the same way; a length past
// kMostCaptionText reads nothing.
std::u16string GetCaption(WindowHandle window);
// The text of the list's entry at position 0 (LB_GETTEXTLEN, LB_GETTEXT); empty when there is none or its
// length is past kMostCaptionText.
std::u16string GetListText(WindowHandle listWindow);

}  // namespace AolAutomation
