#include "client/window_primitives.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/win_constants.h"

namespace AolAutomation {

namespace {

// Reads a text of the reported length n through a fill call given a buffer of n + 1 bytes. A negative
// length (no such entry) or one past `most` (the client's word only) reads nothing.
std::u16string ReadReported(std::int32_t n, std::int32_t most,
                            const std::function<void(std::span<char>)>& fill) {
    if (n < 0 || n > most) return {};
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1, '\0');
    fill(std::span<char>(buffer));
    return FromAnsi(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
}

}  // namespace

void ShowWin(WindowHandle window) {
    Win().ShowWindow(window, SW_SHOW);
}

void HideWin(WindowHandle window) {
    Win().ShowWindow(window, SW_HIDE);
}

void CloseWin(WindowHandle window) {
    Win().PostMessageA(window, WM_CLOSE, 0, 0);
}

void SetText(WindowHandle window, const std::u16string& text) {
    Win().SendMessageTextA(window, WM_SETTEXT, 0, ToAnsi(text));
}

void PressSpace(WindowHandle window) {
    Win().SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    Win().SendMessageA(window, WM_KEYUP, VK_SPACE, 0);
}

void ClickWin(WindowHandle window) {
    Win().SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
    Win().SendMessageA(window, WM_LBUTTONUP, 0, 0);
}

void PostClick(WindowHandle window) {
    Win().PostMessageA(window, WM_LBUTTONDOWN, 0, 0);
    Win().PostMessageA(window, WM_LBUTTONUP, 0, 0);
}

void StayOnTop(WindowHandle programWindow) {
    Win().SetWindowPos(programWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void NotOnTop(WindowHandle programWindow) {
    Win().SetWindowPos(programWindow, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void DragForm(WindowHandle programWindow) {
    Win().ReleaseCapture();
    Win().SendMessageA(programWindow, WM_SYSCOMMAND, SC_DRAGMOVE, 0);
}

std::u16string GetText(WindowHandle window) {
    WindowSystem& win = Win();
    const std::int32_t n = win.SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    return ReadReported(n, kMostWindowText, [&](std::span<char> buffer) {
        win.SendMessageBufferA(window, WM_GETTEXT, static_cast<std::uint32_t>(buffer.size()), buffer);
    });
}

std::u16string GetCaption(WindowHandle window) {
    WindowSystem& win = Win();
    const std::int32_t n = win.GetWindowTextLengthA(window);
    return ReadReported(n, kMostCaptionText,
                        [&](std::span<char> buffer) { win.GetWindowTextA(window, buffer); });
}

std::u16string GetListText(WindowHandle listWindow) {
    WindowSystem& win = Win();
    const std::int32_t n = win.SendMessageA(listWindow, LB_GETTEXTLEN, 0, 0);
    return ReadReported(n, kMostCaptionText, [&](std::span<char> buffer) {
        win.SendMessageBufferA(listWindow, LB_GETTEXT, 0, buffer);
    });
}

}  // namespace AolAutomation
