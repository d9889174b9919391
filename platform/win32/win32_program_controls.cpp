#include "platform/win32/win32_program_controls.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/ansi_text.h"

namespace AolAutomation::Win32 {

namespace {

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

// The screen's dots per inch; gdi32 is reached by name so that the program imports no more than it did.
int ScreenDotsPerInch() {
    using GetDeviceCapsFn = int(WINAPI*)(HDC, int);
    int dots = 96;
    HMODULE gdi32 = ::LoadLibraryA("gdi32.dll");
    if (gdi32 == nullptr) return dots;
    const auto getDeviceCaps =
        reinterpret_cast<GetDeviceCapsFn>(reinterpret_cast<void*>(::GetProcAddress(gdi32, "GetDeviceCaps")));
    HDC screen = getDeviceCaps != nullptr ? ::GetDC(nullptr) : nullptr;
    if (screen != nullptr) {
        dots = getDeviceCaps(screen, LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
    }
    ::FreeLibrary(gdi32);
    return dots > 0 ? dots : 96;
}

std::u16string WindowText(HWND window) {
    const int length = ::GetWindowTextLengthA(window);
    if (length <= 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    const int copied = ::GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
    return FromAnsi(std::string_view(buffer.data(), static_cast<std::size_t>(std::max(copied, 0))));
}

}  // namespace

std::u16string Win32ProgramTextBox::Text() {
    return WindowText(ToHwnd(window_));
}

void Win32ProgramTextBox::SetText(const std::u16string& text) {
    ::SetWindowTextA(ToHwnd(window_), ToAnsi(text).c_str());
}

void Win32ProgramList::AddItem(const std::u16string& text) {
    const std::string ansi = ToAnsi(text);
    ::SendMessageA(ToHwnd(window_), combo_ ? CB_ADDSTRING : LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(ansi.c_str()));
}

std::int32_t Win32ProgramList::ItemCount() {
    const LRESULT count = ::SendMessageA(ToHwnd(window_), combo_ ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    return count < 0 ? 0 : static_cast<std::int32_t>(count);
}

std::u16string Win32ProgramList::ItemText(std::int32_t index) {
    HWND window = ToHwnd(window_);
    const LRESULT length = ::SendMessageA(window, combo_ ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    if (length < 0) return {};
    // Room to spare: some window systems write a list text as UTF-16.
    std::vector<char> buffer(static_cast<std::size_t>(length) * 2 + 16, '\0');
    const LRESULT copied = ::SendMessageA(window, combo_ ? CB_GETLBTEXT : LB_GETTEXT, index,
                                          reinterpret_cast<LPARAM>(buffer.data()));
    if (copied < 0) return {};
    return FromAnsi(std::string_view(buffer.data(), std::min<std::size_t>(copied, length)));
}

std::u16string Win32ProgramList::Text() {
    return WindowText(ToHwnd(window_));
}

void Win32ProgramList::SetText(const std::u16string& text) {
    ::SetWindowTextA(ToHwnd(window_), ToAnsi(text).c_str());
}

Win32ProgramForm::Win32ProgramForm(WindowHandle window)
    : window_(window), twipsPerPixel_(1440.0 / ScreenDotsPerInch()) {
    RECT frame{};
    if (::GetWindowRect(ToHwnd(window_), &frame)) {
        left_ = frame.left * twipsPerPixel_;
        top_ = frame.top * twipsPerPixel_;
    }
}

void Win32ProgramForm::SetLeft(double twips) {
    left_ = twips;
    Move();
}

void Win32ProgramForm::SetTop(double twips) {
    top_ = twips;
    Move();
}

double Win32ProgramForm::Width() {
    RECT frame{};
    if (!::GetWindowRect(ToHwnd(window_), &frame)) return 0;
    return (frame.right - frame.left) * twipsPerPixel_;
}

double Win32ProgramForm::ScreenWidth() {
    return ::GetSystemMetrics(SM_CXSCREEN) * twipsPerPixel_;
}

void Win32ProgramForm::Move() {
    // Past what a window position can hold, the edge is kept but the window stays at the limit.
    const auto pixels = [this](double twips) {
        const double p = std::round(twips / twipsPerPixel_);
        return static_cast<int>(std::fmax(std::fmin(p, 30000.0), -30000.0));
    };
    ::SetWindowPos(ToHwnd(window_), nullptr, pixels(left_), pixels(top_), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace AolAutomation::Win32
