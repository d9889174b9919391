#include "platform/win32/forms/win32_forms_engine.h"

#include "platform/win32/windows_sdk.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "client/ansi_text.h"
#include "client/unique_handle.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/system_library.h"

namespace AolIdle::Win32 {

using AolAutomation::FromAnsi;
using AolAutomation::ToAnsi;
using AolAutomation::WindowHandle;
using AolAutomation::Win32::AllFound;
using AolAutomation::Win32::FromNative;
using AolAutomation::Win32::LoadSystemLibrary;
using AolAutomation::Win32::ToNative;
using AolAutomation::Win32::UniqueModule;

namespace {

// The controls' window identifiers: the first plus the control's place in the Tab order.
constexpr int kFirstControlId = 100;

// The layout is in pixels at 15 twips each, that is 96 to the inch; fonts are sized for the same.
constexpr int kLayoutDotsPerInch = 1440 / kTwipsPerPixel;

// Title bar and thin fixed border; no WS_SYSMENU (so no close box), no minimise or maximise box, no
// sizing frame. Children are clipped so the background lines stay behind the controls.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

// The user32 and gdi32 functions the engine calls, found by name. The window is made only when every one
// was found, so whatever runs on the window calls them without asking.
struct FormCalls {
    UniqueModule user32 = LoadSystemLibrary("user32.dll");
    UniqueModule gdi32 = LoadSystemLibrary("gdi32.dll");

    AOL_RESOLVE(user32, RegisterClassExA);
    AOL_RESOLVE(user32, LoadImageA);
    AOL_RESOLVE(user32, LoadCursorA);
    AOL_RESOLVE(user32, GetSystemMetrics);
    AOL_RESOLVE(user32, AdjustWindowRectEx);
    AOL_RESOLVE(user32, CreateWindowExA);
    AOL_RESOLVE(user32, DestroyWindow);
    AOL_RESOLVE(user32, IsWindow);
    AOL_RESOLVE(user32, IsWindowEnabled);
    AOL_RESOLVE(user32, IsWindowVisible);
    AOL_RESOLVE(user32, ShowWindow);
    AOL_RESOLVE(user32, UpdateWindow);
    AOL_RESOLVE(user32, GetWindowLongA);
    AOL_RESOLVE(user32, SetWindowLongPtrA);
    AOL_RESOLVE(user32, DefWindowProcA);
    AOL_RESOLVE(user32, CallWindowProcA);
    AOL_RESOLVE(user32, SendMessageA);
    AOL_RESOLVE(user32, GetMessageA);
    AOL_RESOLVE(user32, TranslateMessage);
    AOL_RESOLVE(user32, DispatchMessageA);
    AOL_RESOLVE(user32, PostQuitMessage);
    AOL_RESOLVE(user32, GetWindowTextLengthA);
    AOL_RESOLVE(user32, GetWindowTextA);
    AOL_RESOLVE(user32, SetWindowTextA);
    AOL_RESOLVE(user32, GetFocus);
    AOL_RESOLVE(user32, SetFocus);
    AOL_RESOLVE(user32, GetKeyState);
    AOL_RESOLVE(user32, SetTimer);
    AOL_RESOLVE(user32, KillTimer);
    AOL_RESOLVE(user32, MessageBoxA);
    AOL_RESOLVE(user32, BeginPaint);
    AOL_RESOLVE(user32, EndPaint);
    AOL_RESOLVE(user32, GetSysColor);
    AOL_RESOLVE(user32, DrawEdge);
    AOL_RESOLVE(user32, FillRect);
    AOL_RESOLVE(user32, DrawTextA);
    AOL_RESOLVE(user32, DrawFocusRect);
    AOL_RESOLVE(user32, OffsetRect);
    AOL_RESOLVE(user32, InflateRect);
    AOL_RESOLVE(gdi32, CreateFontA);
    AOL_RESOLVE(gdi32, CreateSolidBrush);
    AOL_RESOLVE(gdi32, CreatePen);
    AOL_RESOLVE(gdi32, DeleteObject);
    AOL_RESOLVE(gdi32, SelectObject);
    AOL_RESOLVE(gdi32, MoveToEx);
    AOL_RESOLVE(gdi32, LineTo);
    AOL_RESOLVE(gdi32, SetPixel);
    AOL_RESOLVE(gdi32, SetBkMode);
    AOL_RESOLVE(gdi32, SetTextColor);

    bool Complete() const {
        return AllFound(RegisterClassExA, LoadImageA, LoadCursorA, GetSystemMetrics, AdjustWindowRectEx,
                        CreateWindowExA, DestroyWindow, IsWindow, IsWindowEnabled, IsWindowVisible,
                        ShowWindow, UpdateWindow, GetWindowLongA, SetWindowLongPtrA, DefWindowProcA,
                        CallWindowProcA, SendMessageA, GetMessageA, TranslateMessage, DispatchMessageA,
                        PostQuitMessage, GetWindowTextLengthA, GetWindowTextA, SetWindowTextA, GetFocus,
                        SetFocus, GetKeyState, SetTimer, KillTimer, MessageBoxA, BeginPaint, EndPaint,
                        GetSysColor, DrawEdge, FillRect, DrawTextA, DrawFocusRect, OffsetRect, InflateRect,
                        CreateFontA, CreateSolidBrush, CreatePen, DeleteObject, SelectObject, MoveToEx,
                        LineTo, SetPixel, SetBkMode, SetTextColor);
    }
};

// A GDI object (font, brush, pen) the program made: DeleteObject.
template <typename Object>
struct GdiObjectTraits {
    using Value = Object;
    decltype(&::DeleteObject) deleteObject = nullptr;
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value object) const noexcept {
        if (deleteObject != nullptr) deleteObject(object);
    }
};
using UniqueFont = AolAutomation::UniqueHandle<GdiObjectTraits<HFONT>>;
using UniqueBrush = AolAutomation::UniqueHandle<GdiObjectTraits<HBRUSH>>;
using UniquePen = AolAutomation::UniqueHandle<GdiObjectTraits<HPEN>>;

// The device context of a paint: EndPaint with the window and what BeginPaint filled in.
struct PaintDcTraits {
    using Value = HDC;
    decltype(&::EndPaint) endPaint = nullptr;
    HWND window = nullptr;
    PAINTSTRUCT paint{};
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value) const noexcept {
        if (endPaint != nullptr) endPaint(window, &paint);
    }
};
using UniquePaintDc = AolAutomation::UniqueHandle<PaintDcTraits>;

UniquePaintDc BeginPaintOf(const FormCalls& calls, HWND window) {
    PaintDcTraits traits{calls.EndPaint, window, {}};
    HDC dc = calls.BeginPaint(window, &traits.paint);
    return UniquePaintDc(dc, traits);
}

HINSTANCE Instance() {
    return ::GetModuleHandleA(nullptr);
}

HFONT MakeFont(const FormCalls& calls, const FontLayout& font) {
    const int hundredths = static_cast<int>(font.points * 100 + 0.5);
    const std::string face(font.face);
    return calls.CreateFontA(-::MulDiv(hundredths, kLayoutDotsPerInch, 7200), 0, 0, 0,
                             font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// A control's text; nothing for no window (the control was not made).
std::string WindowTextOf(const FormCalls& calls, HWND window) {
    if (window == nullptr) return {};
    const int length = calls.GetWindowTextLengthA(window);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = calls.GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace

struct Win32FormsEngine::Native {
    explicit Native(Win32FormsEngine& owner) : engine(owner) {}
    // The window goes before the fonts and the brush it uses.
    ~Native() {
        tearingDown = true;
        if (form != nullptr) calls.DestroyWindow(form);
    }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    void RegisterFormClass() const;
    void Create();
    static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT OnForm(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControl(std::size_t index, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    void DrawColouredButton(const DRAWITEMSTRUCT& item);
    void MoveFocus(HWND from, bool backwards);
    void FocusFirst();
    // The control's place in the Tab order, or the number of controls when the window is none of them.
    std::size_t IndexOf(HWND window) const;

    template <typename Event>
    void Raise(Event&& event) {
        if (engine.events_ != nullptr && !tearingDown) event(*engine.events_);
    }

    const FormCalls calls;
    Win32FormsEngine& engine;
    HWND form = nullptr;
    std::array<HWND, kForm1Controls.size()> controls{};
    std::array<WNDPROC, kForm1Controls.size()> controlProcs{};
    UniqueFont arial{nullptr, {calls.DeleteObject}};
    UniqueFont msSansSerif{nullptr, {calls.DeleteObject}};
    UniqueBrush backBrush{nullptr, {calls.DeleteObject}};
    // The control that had the focus when the window was last deactivated; it gets it back.
    HWND lastFocus = nullptr;
    bool tearingDown = false;
};

void Win32FormsEngine::Native::RegisterFormClass() const {
    static const ATOM atom = [this] {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = FormProc;
        windowClass.hInstance = Instance();
        windowClass.hIcon = static_cast<HICON>(
            calls.LoadImageA(Instance(), MAKEINTRESOURCEA(kFormIconResource), IMAGE_ICON, 32, 32, 0));
        windowClass.hIconSm = static_cast<HICON>(
            calls.LoadImageA(Instance(), MAKEINTRESOURCEA(kFormIconResource), IMAGE_ICON,
                             calls.GetSystemMetrics(SM_CXSMICON), calls.GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.hCursor = calls.LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
        windowClass.lpszClassName = kFormClass;
        return calls.RegisterClassExA(&windowClass);
    }();
    (void)atom;
}

void Win32FormsEngine::Native::Create() {
    if (!calls.Complete()) return;
    RegisterFormClass();
    arial.reset(MakeFont(calls, kArial));
    msSansSerif.reset(MakeFont(calls, kMsSansSerif));

    // The layout places the client area; the frame goes around it.
    RECT frame{TwipsToPixels(kForm1.left), TwipsToPixels(kForm1.top),
               TwipsToPixels(kForm1.left + kForm1.clientWidth),
               TwipsToPixels(kForm1.top + kForm1.clientHeight)};
    calls.AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
    const std::string title = ToAnsi(kForm1.title);
    form = calls.CreateWindowExA(kFormExStyle, kFormClass, title.c_str(), kFormStyle, frame.left, frame.top,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                 Instance(), this);
    if (form == nullptr) return;

    // Created in Tab order: the window system keeps siblings in the order they were made.
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
        const ControlLayout& control = kForm1Controls[i];
        const char* className = "Static";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (control.kind) {
            case ControlKind::TextBox:
                className = "Edit";
                style |= WS_TABSTOP | ES_LEFT | ES_AUTOVSCROLL;
                if (control.multiLine) style |= ES_MULTILINE | ES_WANTRETURN;
                if (control.verticalScrollBar) style |= WS_VSCROLL;
                exStyle = WS_EX_CLIENTEDGE;
                break;
            case ControlKind::PushButton:
                className = "Button";
                // A push button's own drawing knows no colour but the system's: a coloured one draws itself.
                style |= WS_TABSTOP | static_cast<DWORD>(control.backColour ? BS_OWNERDRAW : BS_PUSHBUTTON);
                break;
            case ControlKind::Label:
                style |= SS_LEFT;
                break;
        }
        if (control.backColour && !backBrush) backBrush.reset(calls.CreateSolidBrush(*control.backColour));
        const std::string caption = ToAnsi(control.caption);
        HWND window = calls.CreateWindowExA(
            exStyle, className, caption.c_str(), style, TwipsToPixels(control.left),
            TwipsToPixels(control.top), TwipsToPixels(control.width), TwipsToPixels(control.height), form,
            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kFirstControlId + i)), Instance(), nullptr);
        controls[i] = window;
        if (window == nullptr) continue;
        calls.SendMessageA(
            window, WM_SETFONT,
            reinterpret_cast<WPARAM>(control.font.face == kArial.face ? arial.get() : msSansSerif.get()),
            FALSE);
        calls.SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        controlProcs[i] = reinterpret_cast<WNDPROC>(
            calls.SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProc)));
    }
}

std::size_t Win32FormsEngine::Native::IndexOf(HWND window) const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (window != nullptr && controls[i] == window) return i;
    }
    return controls.size();
}

// No exception crosses the window system's frames: one that got here would end the program.
// The window system calls a procedure with nothing but the window, so the two procedures find their engine
// (GetWindowLongPtrA) and answer a message that comes before it (DefWindowProcA) with user32's own entries:
// by name they would need a table of functions for the whole process.
LRESULT CALLBACK Win32FormsEngine::Native::FormProc(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* native = static_cast<Native*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        native->calls.SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
        native->form = window;
    }
    auto* native = reinterpret_cast<Native*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (native == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    if (native->form != window) return native->calls.DefWindowProcA(window, message, wParam, lParam);
    return native->OnForm(message, wParam, lParam);
}

LRESULT Win32FormsEngine::Native::OnForm(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const std::size_t index = IndexOf(reinterpret_cast<HWND>(lParam));
            if (HIWORD(wParam) != BN_CLICKED || index == controls.size()) break;
            const ControlLayout& control = kForm1Controls[index];
            // While a message box is open the window is disabled, and a click sent to a button is none.
            if (control.kind != ControlKind::PushButton || !calls.IsWindowEnabled(form) ||
                !calls.IsWindowEnabled(controls[index])) {
                return 0;
            }
            Raise([&](FormEvents& events) { events.Click(control.id); });
            return 0;
        }
        case WM_TIMER:
            // A tick of a run of Timer1 that has been disabled since is dropped.
            if (wParam == engine.timerId_ && engine.timerId_ != 0) {
                Raise([](FormEvents& events) { events.Timer1Tick(); });
            }
            return 0;
        case WM_CLOSE:
            // Never closes by itself: the close request decides, and it ends the program.
            Raise([](FormEvents& events) { events.CloseRequest(); });
            return 0;
        case WM_ENDSESSION:
            if (wParam != FALSE) Raise([](FormEvents& events) { events.CloseRequest(); });
            return 0;
        case WM_PAINT: {
            const UniquePaintDc dc = BeginPaintOf(calls, form);
            if (dc) Paint(dc.get());
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType != ODT_BUTTON || IndexOf(item.hwndItem) == controls.size()) break;
            DrawColouredButton(item);
            return TRUE;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = calls.GetFocus(); IndexOf(focus) != controls.size()) lastFocus = focus;
                return 0;
            }
            if (HIWORD(wParam) != 0) break;  // activated while minimised: nothing to focus
            FocusFirst();
            return 0;
        case WM_SETFOCUS:
            FocusFirst();
            return 0;
        case WM_DESTROY:
            form = nullptr;
            // Destroyed from outside the program's end: the message loop ends with it.
            if (!tearingDown) calls.PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return calls.DefWindowProcA(form, message, wParam, lParam);
}

void Win32FormsEngine::Native::FocusFirst() {
    if (lastFocus != nullptr && calls.IsWindow(lastFocus) && calls.IsWindowEnabled(lastFocus)) {
        calls.SetFocus(lastFocus);
        return;
    }
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
        if (kForm1Controls[i].focusAtOpen && controls[i] != nullptr) {
            calls.SetFocus(controls[i]);
            return;
        }
    }
}

LRESULT CALLBACK Win32FormsEngine::Native::ControlProc(HWND window, UINT message, WPARAM wParam,
                                                       LPARAM lParam) noexcept {
    auto* native = reinterpret_cast<Native*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (native == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    const std::size_t index = native->IndexOf(window);
    if (index == kForm1Controls.size()) return native->calls.DefWindowProcA(window, message, wParam, lParam);
    return native->OnControl(index, window, message, wParam, lParam);
}

LRESULT Win32FormsEngine::Native::OnControl(std::size_t index, HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            // Tab order is kept here rather than by a dialog loop, so it holds in every delivery loop,
            // Pause's included.
            if (wParam == VK_TAB) {
                MoveFocus(window, calls.GetKeyState(VK_SHIFT) < 0);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == '\t') return 0;  // the Tab key moves the focus; it types nothing
            break;
        case WM_SETFOCUS:
            lastFocus = window;
            break;
        default:
            break;
    }
    return calls.CallWindowProcA(controlProcs[index], window, message, wParam, lParam);
}

void Win32FormsEngine::Native::MoveFocus(HWND from, bool backwards) {
    const std::size_t count = controls.size();
    const std::size_t at = IndexOf(from);
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t i = backwards ? (at + count * 2 - step) % count : (at + step) % count;
        HWND candidate = controls[i];
        if (candidate == nullptr || (calls.GetWindowLongA(candidate, GWL_STYLE) & WS_TABSTOP) == 0 ||
            !calls.IsWindowVisible(candidate) || !calls.IsWindowEnabled(candidate)) {
            continue;
        }
        calls.SetFocus(candidate);
        // A text box reached by Tab has its whole text selected, ready to be typed over.
        if (kForm1Controls[i].kind == ControlKind::TextBox) calls.SendMessageA(candidate, EM_SETSEL, 0, -1);
        return;
    }
}

void Win32FormsEngine::Native::Paint(HDC dc) {
    const COLORREF colour = calls.GetSysColor(COLOR_WINDOWTEXT);
    const UniquePen pen(calls.CreatePen(PS_SOLID, kLineWidthPixels, colour), {calls.DeleteObject});
    HGDIOBJ previous = calls.SelectObject(dc, pen.get());
    for (const LineLayout& line : kForm1Lines) {
        const int x1 = TwipsToPixels(line.x1), y1 = TwipsToPixels(line.y1);
        const int x2 = TwipsToPixels(line.x2), y2 = TwipsToPixels(line.y2);
        calls.MoveToEx(dc, x1, y1, nullptr);
        calls.LineTo(dc, x2, y2);
        // LineTo stops short of its end point; a line covers both of its ends.
        calls.SetPixel(dc, x2, y2, colour);
    }
    // Put back before the pen goes, so the context never holds a deleted pen.
    calls.SelectObject(dc, previous);
}

void Win32FormsEngine::Native::DrawColouredButton(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    RECT inside = item.rcItem;
    // The raised or pressed edge of a push button around the back colour.
    calls.DrawEdge(dc, &inside, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    calls.FillRect(dc, &inside, backBrush.get());

    const std::string caption = WindowTextOf(calls, item.hwndItem);
    HGDIOBJ previousFont = calls.SelectObject(
        dc, reinterpret_cast<HGDIOBJ>(calls.SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)));
    calls.SetBkMode(dc, TRANSPARENT);
    calls.SetTextColor(
        dc, calls.GetSysColor((item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT text = inside;
    if (pushed) calls.OffsetRect(&text, 1, 1);
    calls.DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    calls.SelectObject(dc, previousFont);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = item.rcItem;
        calls.InflateRect(&focus, -4, -4);
        calls.DrawFocusRect(dc, &focus);
    }
}

// ---- the engine ----

Win32FormsEngine::Win32FormsEngine(std::uint32_t timer1Milliseconds)
    : native_(std::make_unique<Native>(*this)), timer1Milliseconds_(timer1Milliseconds) {
    native_->Create();
}

Win32FormsEngine::~Win32FormsEngine() {
    if (timerId_ != 0 && native_->form != nullptr) native_->calls.KillTimer(native_->form, timerId_);
}

void Win32FormsEngine::Start(FormEvents& events) {
    if (events_ != nullptr || native_->form == nullptr) return;
    events_ = &events;
    events.Load();
    native_->calls.ShowWindow(native_->form, SW_SHOW);
    native_->calls.UpdateWindow(native_->form);
    native_->FocusFirst();
}

int Win32FormsEngine::Run(FormEvents& events) {
    Start(events);
    MSG message{};
    const FormCalls& calls = native_->calls;
    while (native_->form != nullptr && calls.GetMessageA(&message, nullptr, 0, 0) > 0) {
        calls.TranslateMessage(&message);
        calls.DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

WindowHandle Win32FormsEngine::ControlWindow(ControlId control) const {
    return FromNative(native_->controls[static_cast<std::size_t>(control)]);
}

WindowHandle Win32FormsEngine::FormWindow() {
    return FromNative(native_->form);
}

std::u16string Win32FormsEngine::Text(ControlId control) {
    return FromAnsi(WindowTextOf(native_->calls, ToNative<HWND>(ControlWindow(control))));
}

void Win32FormsEngine::SetText(ControlId control, const std::u16string& text) {
    // A control that was not made has no text to set.
    HWND window = ToNative<HWND>(ControlWindow(control));
    if (window != nullptr) native_->calls.SetWindowTextA(window, ToAnsi(text).c_str());
}

void Win32FormsEngine::SetTimer1Enabled(bool enabled) {
    HWND form = native_->form;
    if (form == nullptr) return;
    if (!enabled) {
        if (timerId_ != 0) native_->calls.KillTimer(form, timerId_);
        timerId_ = 0;
        return;
    }
    // Enabling a running timer keeps its period.
    if (timerId_ != 0) return;
    if (++lastTimerId_ == 0) ++lastTimerId_;
    timerId_ = lastTimerId_;
    native_->calls.SetTimer(form, timerId_, timer1Milliseconds_, nullptr);
}

void Win32FormsEngine::ShowMessageBox(std::u16string_view title, std::u16string_view text) {
    if (native_->form == nullptr) return;
    const std::string caption = ToAnsi(title);
    const std::string body = ToAnsi(text);
    // Owned by the window, which the box disables until it is closed. MB_OK alone: no icon.
    native_->calls.MessageBoxA(native_->form, body.c_str(), caption.c_str(), MB_OK);
}

void Win32FormsEngine::Minimize() {
    if (native_->form != nullptr) native_->calls.ShowWindow(native_->form, SW_MINIMIZE);
}

void Win32FormsEngine::EndProgram() {
    // Ending the process skips the streams' own flushing at exit.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (native_->form != nullptr) {
        if (timerId_ != 0) native_->calls.KillTimer(native_->form, timerId_);
        native_->tearingDown = true;
        native_->calls.DestroyWindow(native_->form);
    }
    ::ExitProcess(0);
}

}  // namespace AolIdle::Win32
