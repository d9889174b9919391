#pragma once
// The window-system numbers the library passes: messages, keys, show and placement flags.

#include <cstdint>

#include "client/window_handle.h"

// <windows.h> names these numbers as macros: a program that includes it first keeps its macros, and the
// names here are defined beneath them (the same numbers, so either serves that program).
#pragma push_macro("WM_CLOSE")
#undef WM_CLOSE
#pragma push_macro("WM_SETTEXT")
#undef WM_SETTEXT
#pragma push_macro("WM_GETTEXT")
#undef WM_GETTEXT
#pragma push_macro("WM_GETTEXTLENGTH")
#undef WM_GETTEXTLENGTH
#pragma push_macro("WM_KEYDOWN")
#undef WM_KEYDOWN
#pragma push_macro("WM_KEYUP")
#undef WM_KEYUP
#pragma push_macro("WM_CHAR")
#undef WM_CHAR
#pragma push_macro("WM_COMMAND")
#undef WM_COMMAND
#pragma push_macro("WM_SYSCOMMAND")
#undef WM_SYSCOMMAND
#pragma push_macro("WM_TIMER")
#undef WM_TIMER
#pragma push_macro("WM_LBUTTONDOWN")
#undef WM_LBUTTONDOWN
#pragma push_macro("WM_LBUTTONUP")
#undef WM_LBUTTONUP
#pragma push_macro("WM_LBUTTONDBLCLK")
#undef WM_LBUTTONDBLCLK
#pragma push_macro("WM_USER")
#undef WM_USER
#pragma push_macro("BM_GETCHECK")
#undef BM_GETCHECK
#pragma push_macro("BM_SETCHECK")
#undef BM_SETCHECK
#pragma push_macro("BM_CLICK")
#undef BM_CLICK
#pragma push_macro("LB_ADDSTRING")
#undef LB_ADDSTRING
#pragma push_macro("LB_DELETESTRING")
#undef LB_DELETESTRING
#pragma push_macro("LB_RESETCONTENT")
#undef LB_RESETCONTENT
#pragma push_macro("LB_SETCURSEL")
#undef LB_SETCURSEL
#pragma push_macro("LB_GETCURSEL")
#undef LB_GETCURSEL
#pragma push_macro("LB_GETTEXT")
#undef LB_GETTEXT
#pragma push_macro("LB_GETTEXTLEN")
#undef LB_GETTEXTLEN
#pragma push_macro("LB_GETCOUNT")
#undef LB_GETCOUNT
#pragma push_macro("LB_GETITEMDATA")
#undef LB_GETITEMDATA
#pragma push_macro("LB_SETITEMDATA")
#undef LB_SETITEMDATA
#pragma push_macro("LB_ERR")
#undef LB_ERR
#pragma push_macro("CB_ADDSTRING")
#undef CB_ADDSTRING
#pragma push_macro("CB_GETCOUNT")
#undef CB_GETCOUNT
#pragma push_macro("CB_GETLBTEXT")
#undef CB_GETLBTEXT
#pragma push_macro("CB_GETLBTEXTLEN")
#undef CB_GETLBTEXTLEN
#pragma push_macro("CB_SETCURSEL")
#undef CB_SETCURSEL
#pragma push_macro("VK_RETURN")
#undef VK_RETURN
#pragma push_macro("VK_ESCAPE")
#undef VK_ESCAPE
#pragma push_macro("VK_SPACE")
#undef VK_SPACE
#pragma push_macro("VK_LEFT")
#undef VK_LEFT
#pragma push_macro("VK_UP")
#undef VK_UP
#pragma push_macro("VK_RIGHT")
#undef VK_RIGHT
#pragma push_macro("VK_DOWN")
#undef VK_DOWN
#pragma push_macro("SC_DRAGMOVE")
#undef SC_DRAGMOVE
#pragma push_macro("SW_HIDE")
#undef SW_HIDE
#pragma push_macro("SW_SHOW")
#undef SW_SHOW
#pragma push_macro("SW_MINIMIZE")
#undef SW_MINIMIZE
#pragma push_macro("SW_RESTORE")
#undef SW_RESTORE
#pragma push_macro("HWND_TOP")
#undef HWND_TOP
#pragma push_macro("HWND_BOTTOM")
#undef HWND_BOTTOM
#pragma push_macro("HWND_TOPMOST")
#undef HWND_TOPMOST
#pragma push_macro("HWND_NOTOPMOST")
#undef HWND_NOTOPMOST
#pragma push_macro("SWP_NOSIZE")
#undef SWP_NOSIZE
#pragma push_macro("SWP_NOMOVE")
#undef SWP_NOMOVE
#pragma push_macro("SWP_NOZORDER")
#undef SWP_NOZORDER
#pragma push_macro("SM_CXSCREEN")
#undef SM_CXSCREEN
#pragma push_macro("SM_CYSCREEN")
#undef SM_CYSCREEN
#pragma push_macro("PROCESS_VM_READ")
#undef PROCESS_VM_READ
#pragma push_macro("STANDARD_RIGHTS_REQUIRED")
#undef STANDARD_RIGHTS_REQUIRED
#pragma push_macro("MEMBER_READ_ACCESS")
#undef MEMBER_READ_ACCESS
#pragma push_macro("MF_BYPOSITION")
#undef MF_BYPOSITION

namespace AolAutomation {

// Window messages.
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_SETTEXT = 0x000C;
inline constexpr std::uint32_t WM_GETTEXT = 0x000D;
inline constexpr std::uint32_t WM_GETTEXTLENGTH = 0x000E;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_COMMAND = 0x0111;
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t WM_TIMER = 0x0113;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr std::uint32_t WM_USER = 0x0400;

// Buttons.
inline constexpr std::uint32_t BM_GETCHECK = 0x00F0;
inline constexpr std::uint32_t BM_SETCHECK = 0x00F1;
inline constexpr std::uint32_t BM_CLICK = 0x00F5;

// List boxes.
inline constexpr std::uint32_t LB_ADDSTRING = 0x0180;
inline constexpr std::uint32_t LB_DELETESTRING = 0x0182;
inline constexpr std::uint32_t LB_RESETCONTENT = 0x0184;
inline constexpr std::uint32_t LB_SETCURSEL = 0x0186;
inline constexpr std::uint32_t LB_GETCURSEL = 0x0188;
inline constexpr std::uint32_t LB_GETTEXT = 0x0189;
inline constexpr std::uint32_t LB_GETTEXTLEN = 0x018A;
inline constexpr std::uint32_t LB_GETCOUNT = 0x018B;
inline constexpr std::uint32_t LB_GETITEMDATA = 0x0199;
inline constexpr std::uint32_t LB_SETITEMDATA = 0x019A;
inline constexpr std::int32_t LB_ERR = -1;

// Combo boxes.
inline constexpr std::uint32_t CB_ADDSTRING = 0x0143;
inline constexpr std::uint32_t CB_GETCOUNT = 0x0146;
inline constexpr std::uint32_t CB_GETLBTEXT = 0x0148;
inline constexpr std::uint32_t CB_GETLBTEXTLEN = 0x0149;
inline constexpr std::uint32_t CB_SETCURSEL = 0x014E;

// Virtual keys.
inline constexpr std::uint32_t VK_RETURN = 0x0D;
inline constexpr std::uint32_t VK_ESCAPE = 0x1B;
inline constexpr std::uint32_t VK_SPACE = 0x20;
inline constexpr std::uint32_t VK_LEFT = 0x25;
inline constexpr std::uint32_t VK_UP = 0x26;
inline constexpr std::uint32_t VK_RIGHT = 0x27;
inline constexpr std::uint32_t VK_DOWN = 0x28;

// WM_SYSCOMMAND 0xF012 sign-extended from 16 bits: move the window with the mouse.
inline constexpr std::uint32_t SC_DRAGMOVE = 0xFFFFF012u;

// ShowWindow.
inline constexpr std::int32_t SW_HIDE = 0;
inline constexpr std::int32_t SW_SHOW = 5;
inline constexpr std::int32_t SW_MINIMIZE = 6;
inline constexpr std::int32_t SW_RESTORE = 9;

// SetWindowPos.
inline constexpr WindowHandle HWND_TOP = 0;
inline constexpr WindowHandle HWND_BOTTOM = 1;
inline constexpr WindowHandle HWND_TOPMOST = 0xFFFFFFFFu;
inline constexpr WindowHandle HWND_NOTOPMOST = 0xFFFFFFFEu;
inline constexpr std::uint32_t SWP_NOSIZE = 0x0001;
inline constexpr std::uint32_t SWP_NOMOVE = 0x0002;
inline constexpr std::uint32_t SWP_NOZORDER = 0x0004;

// GetSystemMetrics.
inline constexpr std::int32_t SM_CXSCREEN = 0;
inline constexpr std::int32_t SM_CYSCREEN = 1;

// OpenProcess: STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ.
inline constexpr std::uint32_t PROCESS_VM_READ = 0x0010;
inline constexpr std::uint32_t STANDARD_RIGHTS_REQUIRED = 0x000F0000;
inline constexpr std::uint32_t MEMBER_READ_ACCESS = STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ;

// GetMenuStringA flag 1: MF_BYCOMMAND | MF_GRAYED bits, no by-position bit.
inline constexpr std::uint32_t MF_BYPOSITION = 0x0400;

}  // namespace AolAutomation

#pragma pop_macro("MF_BYPOSITION")
#pragma pop_macro("MEMBER_READ_ACCESS")
#pragma pop_macro("STANDARD_RIGHTS_REQUIRED")
#pragma pop_macro("PROCESS_VM_READ")
#pragma pop_macro("SM_CYSCREEN")
#pragma pop_macro("SM_CXSCREEN")
#pragma pop_macro("SWP_NOZORDER")
#pragma pop_macro("SWP_NOMOVE")
#pragma pop_macro("SWP_NOSIZE")
#pragma pop_macro("HWND_NOTOPMOST")
#pragma pop_macro("HWND_TOPMOST")
#pragma pop_macro("HWND_BOTTOM")
#pragma pop_macro("HWND_TOP")
#pragma pop_macro("SW_RESTORE")
#pragma pop_macro("SW_MINIMIZE")
#pragma pop_macro("SW_SHOW")
#pragma pop_macro("SW_HIDE")
#pragma pop_macro("SC_DRAGMOVE")
#pragma pop_macro("VK_DOWN")
#pragma pop_macro("VK_RIGHT")
#pragma pop_macro("VK_UP")
#pragma pop_macro("VK_LEFT")
#pragma pop_macro("VK_SPACE")
#pragma pop_macro("VK_ESCAPE")
#pragma pop_macro("VK_RETURN")
#pragma pop_macro("CB_SETCURSEL")
#pragma pop_macro("CB_GETLBTEXTLEN")
#pragma pop_macro("CB_GETLBTEXT")
#pragma pop_macro("CB_GETCOUNT")
#pragma pop_macro("CB_ADDSTRING")
#pragma pop_macro("LB_ERR")
#pragma pop_macro("LB_SETITEMDATA")
#pragma pop_macro("LB_GETITEMDATA")
#pragma pop_macro("LB_GETCOUNT")
#pragma pop_macro("LB_GETTEXTLEN")
#pragma pop_macro("LB_GETTEXT")
#pragma pop_macro("LB_GETCURSEL")
#pragma pop_macro("LB_SETCURSEL")
#pragma pop_macro("LB_RESETCONTENT")
#pragma pop_macro("LB_DELETESTRING")
#pragma pop_macro("LB_ADDSTRING")
#pragma pop_macro("BM_CLICK")
#pragma pop_macro("BM_SETCHECK")
#pragma pop_macro("BM_GETCHECK")
#pragma pop_macro("WM_USER")
#pragma pop_macro("WM_LBUTTONDBLCLK")
#pragma pop_macro("WM_LBUTTONUP")
#pragma pop_macro("WM_LBUTTONDOWN")
#pragma pop_macro("WM_TIMER")
#pragma pop_macro("WM_SYSCOMMAND")
#pragma pop_macro("WM_COMMAND")
#pragma pop_macro("WM_CHAR")
#pragma pop_macro("WM_KEYUP")
#pragma pop_macro("WM_KEYDOWN")
#pragma pop_macro("WM_GETTEXTLENGTH")
#pragma pop_macro("WM_GETTEXT")
#pragma pop_macro("WM_SETTEXT")
#pragma pop_macro("WM_CLOSE")
