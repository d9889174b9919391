#include "platform/win32/win32_program_controls.h"

#include "platform/win32/windows_sdk.h"

#include <cmath>
#include <string>
#include <vector>

#include "client/ansi_text.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/system_library.h"
#include "platform/win32/win32_window_system.h"

namespace AolAutomation::Win32 {

struct ControlCalls {
    UniqueModule user32 = LoadSystemLibrary("user32.dll");

    AOL_RESOLVE(user32, GetWindowTextLengthA);
    AOL_RESOLVE(user32, GetWindowTextA);
    AOL_RESOLVE(user32, SetWindowTextA);
    AOL_RESOLVE(user32, SendMessageA);
    AOL_RESOLVE(user32, GetWindowRect);
    AOL_RESOLVE(user32, GetSystemMetrics);
    AOL_RESOLVE(user32, SetWindowPos);

    std::u16string TextOf(WindowHandle window) const {
        if (GetWindowTextLengthA == nullptr || GetWindowTextA == nullptr) return {};
        const int length = GetWindowTextLengthA(ToNative<HWND>(window));
        if (length <= 0) return {};
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        const int copied =
            GetWindowTextA(ToNative<HWND>(window), buffer.data(), static_cast<int>(buffer.size()));
        return FromAnsi(std::string_view(buffer.data(), static_cast<std::size_t>(std::max(copied, 0))));
    }

    void SetTextOf(WindowHandle window, const std::u16string& text) const {
        if (SetWindowTextA != nullptr) SetWindowTextA(ToNative<HWND>(window), ToAnsi(text).c_str());
    }

    LRESULT Send(WindowHandle window, UINT message, WPARAM wParam, LPARAM lParam) const {
        return SendMessageA == nullptr ? 0 : SendMessageA(ToNative<HWND>(window), message, wParam, lParam);
    }

    bool Frame(WindowHandle window, RECT& frame) const {
        return GetWindowRect != nullptr && GetWindowRect(ToNative<HWND>(window), &frame) != FALSE;
    }
};

namespace {

std::unique_ptr<const ControlCalls> FindCalls() {
    return std::make_unique<const ControlCalls>();
}

// The screen's dots per inch as the window system reads it (gdi32 by name, the screen's device context
// owned while it is read).
double ScreenDotsPerInch() {
    return Win32WindowSystem().ScreenDotsPerInch();
}

}  // namespace

Win32ProgramTextBox::Win32ProgramTextBox(WindowHandle window) : window_(window), calls_(FindCalls()) {}
Win32ProgramTextBox::~Win32ProgramTextBox() = default;

std::u16string Win32ProgramTextBox::Text() {
    return calls_->TextOf(window_);
}

void Win32ProgramTextBox::SetText(const std::u16string& text) {
    calls_->SetTextOf(window_, text);
}

Win32ProgramList::Win32ProgramList(WindowHandle window, bool combo)
    : window_(window), combo_(combo), calls_(FindCalls()) {}
Win32ProgramList::~Win32ProgramList() = default;

void Win32ProgramList::AddItem(const std::u16string& text) {
    const std::string ansi = ToAnsi(text);
    calls_->Send(window_, combo_ ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ansi.c_str()));
}

std::int32_t Win32ProgramList::ItemCount() {
    const LRESULT count = calls_->Send(window_, combo_ ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    return count < 0 ? 0 : static_cast<std::int32_t>(count);
}

std::u16string Win32ProgramList::ItemText(std::int32_t index) {
    const LRESULT length =
        calls_->Send(window_, combo_ ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    // Room to spare: some window systems write a list text as UTF-16.
    std::vector<char> buffer(static_cast<std::size_t>(length) * 2 + 16, '\0');
    const LRESULT copied = calls_->Send(window_, combo_ ? CB_GETLBTEXT : LB_GETTEXT,
                                        static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    if (copied < 0) return {};
    return FromAnsi(std::string_view(buffer.data(), static_cast<std::size_t>(std::min(copied, length))));
}

std::u16string Win32ProgramList::Text() {
    return calls_->TextOf(window_);
}

void Win32ProgramList::SetText(const std::u16string& text) {
    calls_->SetTextOf(window_, text);
}

Win32ProgramForm::Win32ProgramForm(WindowHandle window)
    : window_(window), calls_(FindCalls()), twipsPerPixel_(1440.0 / ScreenDotsPerInch()) {
    RECT frame{};
    if (calls_->Frame(window_, frame)) {
        left_ = frame.left * twipsPerPixel_;
        top_ = frame.top * twipsPerPixel_;
    }
}
Win32ProgramForm::~Win32ProgramForm() = default;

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
    if (!calls_->Frame(window_, frame)) return 0;
    return (frame.right - frame.left) * twipsPerPixel_;
}

double Win32ProgramForm::ScreenWidth() {
    if (calls_->GetSystemMetrics == nullptr) return 0;
    return calls_->GetSystemMetrics(SM_CXSCREEN) * twipsPerPixel_;
}

void Win32ProgramForm::Move() {
    if (calls_->SetWindowPos == nullptr) return;
    // Past what a window position can hold, the edge is kept but the window stays at the limit.
    const auto pixels = [this](double twips) {
        const double p = std::round(twips / twipsPerPixel_);
        return static_cast<int>(std::fmax(std::fmin(p, 30000.0), -30000.0));
    };
    calls_->SetWindowPos(ToNative<HWND>(window_), nullptr, pixels(left_), pixels(top_), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace AolAutomation::Win32
