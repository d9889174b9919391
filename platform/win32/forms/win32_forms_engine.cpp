#include "platform/win32/forms/win32_forms_engine.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "client/ansi_text.h"
#include "client/unique_handle.h"

namespace AolIdle::Win32 {

using AolAutomation::FromAnsi;
using AolAutomation::ToAnsi;
using AolAutomation::WindowHandle;

namespace {

// The controls' window identifiers: the first plus the control's place in the Tab order.
constexpr int kFirstControlId = 100;

// The layout is in pixels at 15 twips each, that is 96 to the inch; fonts are sized for the same.
constexpr int kLayoutDotsPerInch = 1440 / kTwipsPerPixel;

// Title bar and thin fixed border; no WS_SYSMENU (so no close box), no minimise or maximise box, no
// sizing frame. Children are clipped so the background lines stay behind the controls.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}
WindowHandle FromHwnd(HWND window) {
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}

// A GDI object (font, brush, pen) the program made: DeleteObject.
template <typename Object>
struct GdiObjectTraits {
    using Value = Object;
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value object) const noexcept { ::DeleteObject(object); }
};
using UniqueFont = AolAutomation::UniqueHandle<GdiObjectTraits<HFONT>>;
using UniqueBrush = AolAutomation::UniqueHandle<GdiObjectTraits<HBRUSH>>;
using UniquePen = AolAutomation::UniqueHandle<GdiObjectTraits<HPEN>>;

// The device context of a paint: EndPaint with the window and what BeginPaint filled in.
struct PaintDcTraits {
    using Value = HDC;
    HWND window = nullptr;
    PAINTSTRUCT paint{};
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value) const noexcept { ::EndPaint(window, &paint); }
};
using UniquePaintDc = AolAutomation::UniqueHandle<PaintDcTraits>;

UniquePaintDc BeginPaintOf(HWND window) {
    PaintDcTraits traits{window, {}};
    HDC dc = ::BeginPaint(window, &traits.paint);
    return UniquePaintDc(dc, traits);
}

HINSTANCE Instance() {
    return ::GetModuleHandleA(nullptr);
}

HFONT MakeFont(const FontLayout& font) {
    const int hundredths = static_cast<int>(font.points * 100 + 0.5);
    const std::string face(font.face);
    return ::CreateFontA(-::MulDiv(hundredths, kLayoutDotsPerInch, 7200), 0, 0, 0,
                         font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

std::string WindowTextOf(HWND window) {
    const int length = ::GetWindowTextLengthA(window);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace

struct Win32FormsEngine::Native {
    explicit Native(Win32FormsEngine& owner) : engine(owner) {}
    // The window goes before the fonts and the brush it uses.
    ~Native() {
        tearingDown = true;
        if (form != nullptr) ::DestroyWindow(form);
    }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    static void RegisterFormClass();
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

    Win32FormsEngine& engine;
    HWND form = nullptr;
    std::array<HWND, kForm1Controls.size()> controls{};
    std::array<WNDPROC, kForm1Controls.size()> controlProcs{};
    UniqueFont arial;
    UniqueFont msSansSerif;
    UniqueBrush backBrush;
    // The control that had the focus when the window was last deactivated; it gets it back.
    HWND lastFocus = nullptr;
    bool tearingDown = false;
};

void Win32FormsEngine::Native::RegisterFormClass() {
    static const ATOM atom = [] {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = FormProc;
        windowClass.hInstance = Instance();
        windowClass.hIcon = static_cast<HICON>(
            ::LoadImageA(Instance(), MAKEINTRESOURCEA(kFormIconResource), IMAGE_ICON, 32, 32, 0));
        windowClass.hIconSm = static_cast<HICON>(::LoadImageA(Instance(), MAKEINTRESOURCEA(kFormIconResource),
                                                              IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                              ::GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
        windowClass.lpszClassName = kFormClass;
        return ::RegisterClassExA(&windowClass);
    }();
    (void)atom;
}

void Win32FormsEngine::Native::Create() {
    RegisterFormClass();
    arial.reset(MakeFont(kArial));
    msSansSerif.reset(MakeFont(kMsSansSerif));

    // The layout places the client area; the frame goes around it.
    RECT frame{TwipsToPixels(kForm1.left), TwipsToPixels(kForm1.top),
               TwipsToPixels(kForm1.left + kForm1.clientWidth),
               TwipsToPixels(kForm1.top + kForm1.clientHeight)};
    ::AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
    const std::string title = ToAnsi(kForm1.title);
    form = ::CreateWindowExA(kFormExStyle, kFormClass, title.c_str(), kFormStyle, frame.left, frame.top,
                             frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, Instance(),
                             this);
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
                style |= WS_TABSTOP | (control.backColour ? BS_OWNERDRAW : BS_PUSHBUTTON);
                break;
            case ControlKind::Label:
                style |= SS_LEFT;
                break;
        }
        if (control.backColour && !backBrush) backBrush.reset(::CreateSolidBrush(*control.backColour));
        const std::string caption = ToAnsi(control.caption);
        HWND window = ::CreateWindowExA(
            exStyle, className, caption.c_str(), style, TwipsToPixels(control.left),
            TwipsToPixels(control.top), TwipsToPixels(control.width), TwipsToPixels(control.height), form,
            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kFirstControlId + i)), Instance(), nullptr);
        controls[i] = window;
        if (window == nullptr) continue;
        ::SendMessageA(
            window, WM_SETFONT,
            reinterpret_cast<WPARAM>(control.font.face == kArial.face ? arial.get() : msSansSerif.get()),
            FALSE);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        controlProcs[i] = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProc)));
    }
}

std::size_t Win32FormsEngine::Native::IndexOf(HWND window) const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (window != nullptr && controls[i] == window) return i;
    }
    return controls.size();
}

// No exception crosses the window system's frames: one that got here would end the program.
LRESULT CALLBACK Win32FormsEngine::Native::FormProc(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* native = static_cast<Native*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
        native->form = window;
    }
    auto* native = reinterpret_cast<Native*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (native == nullptr || native->form != window) return ::DefWindowProcA(window, message, wParam, lParam);
    return native->OnForm(message, wParam, lParam);
}

LRESULT Win32FormsEngine::Native::OnForm(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const std::size_t index = IndexOf(reinterpret_cast<HWND>(lParam));
            if (HIWORD(wParam) != BN_CLICKED || index == controls.size()) break;
            const ControlLayout& control = kForm1Controls[index];
            // While a message box is open the window is disabled, and a click sent to a button is none.
            if (control.kind != ControlKind::PushButton || !::IsWindowEnabled(form) ||
                !::IsWindowEnabled(controls[index])) {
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
            const UniquePaintDc dc = BeginPaintOf(form);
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
                if (HWND focus = ::GetFocus(); IndexOf(focus) != controls.size()) lastFocus = focus;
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
            if (!tearingDown) ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcA(form, message, wParam, lParam);
}

void Win32FormsEngine::Native::FocusFirst() {
    if (lastFocus != nullptr && ::IsWindow(lastFocus) && ::IsWindowEnabled(lastFocus)) {
        ::SetFocus(lastFocus);
        return;
    }
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
        if (kForm1Controls[i].focusAtOpen && controls[i] != nullptr) {
            ::SetFocus(controls[i]);
            return;
        }
    }
}

LRESULT CALLBACK Win32FormsEngine::Native::ControlProc(HWND window, UINT message, WPARAM wParam,
                                                       LPARAM lParam) noexcept {
    auto* native = reinterpret_cast<Native*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    const std::size_t index = native == nullptr ? kForm1Controls.size() : native->IndexOf(window);
    if (index == kForm1Controls.size()) return ::DefWindowProcA(window, message, wParam, lParam);
    return native->OnControl(index, window, message, wParam, lParam);
}

LRESULT Win32FormsEngine::Native::OnControl(std::size_t index, HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            // Tab order is kept here rather than by a dialog loop, so it holds in every delivery loop,
            // Pause's included.
            if (wParam == VK_TAB) {
                MoveFocus(window, ::GetKeyState(VK_SHIFT) < 0);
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
    return ::CallWindowProcA(controlProcs[index], window, message, wParam, lParam);
}

void Win32FormsEngine::Native::MoveFocus(HWND from, bool backwards) {
    const std::size_t count = controls.size();
    const std::size_t at = IndexOf(from);
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t i = backwards ? (at + count * 2 - step) % count : (at + step) % count;
        HWND candidate = controls[i];
        if (candidate == nullptr || (::GetWindowLongA(candidate, GWL_STYLE) & WS_TABSTOP) == 0 ||
            !::IsWindowVisible(candidate) || !::IsWindowEnabled(candidate)) {
            continue;
        }
        ::SetFocus(candidate);
        // A text box reached by Tab has its whole text selected, ready to be typed over.
        if (kForm1Controls[i].kind == ControlKind::TextBox) ::SendMessageA(candidate, EM_SETSEL, 0, -1);
        return;
    }
}

void Win32FormsEngine::Native::Paint(HDC dc) {
    const COLORREF colour = ::GetSysColor(COLOR_WINDOWTEXT);
    const UniquePen pen(::CreatePen(PS_SOLID, kLineWidthPixels, colour));
    HGDIOBJ previous = ::SelectObject(dc, pen.get());
    for (const LineLayout& line : kForm1Lines) {
        const int x1 = TwipsToPixels(line.x1), y1 = TwipsToPixels(line.y1);
        const int x2 = TwipsToPixels(line.x2), y2 = TwipsToPixels(line.y2);
        ::MoveToEx(dc, x1, y1, nullptr);
        ::LineTo(dc, x2, y2);
        // LineTo stops short of its end point; a line covers both of its ends.
        ::SetPixel(dc, x2, y2, colour);
    }
    // Put back before the pen goes, so the context never holds a deleted pen.
    ::SelectObject(dc, previous);
}

void Win32FormsEngine::Native::DrawColouredButton(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    RECT inside = item.rcItem;
    // The raised or pressed edge of a push button around the back colour.
    ::DrawEdge(dc, &inside, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    ::FillRect(dc, &inside, backBrush.get());

    const std::string caption = WindowTextOf(item.hwndItem);
    HGDIOBJ previousFont =
        ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor((item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT text = inside;
    if (pushed) ::OffsetRect(&text, 1, 1);
    ::DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::SelectObject(dc, previousFont);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = item.rcItem;
        ::InflateRect(&focus, -4, -4);
        ::DrawFocusRect(dc, &focus);
    }
}

// ---- the engine ----

Win32FormsEngine::Win32FormsEngine(std::uint32_t timer1Milliseconds)
    : native_(std::make_unique<Native>(*this)), timer1Milliseconds_(timer1Milliseconds) {
    native_->Create();
}

Win32FormsEngine::~Win32FormsEngine() {
    if (timerId_ != 0 && native_->form != nullptr) ::KillTimer(native_->form, timerId_);
}

void Win32FormsEngine::Start(FormEvents& events) {
    if (events_ != nullptr || native_->form == nullptr) return;
    events_ = &events;
    events.Load();
    ::ShowWindow(native_->form, SW_SHOW);
    ::UpdateWindow(native_->form);
    native_->FocusFirst();
}

int Win32FormsEngine::Run(FormEvents& events) {
    Start(events);
    MSG message{};
    while (native_->form != nullptr && ::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

WindowHandle Win32FormsEngine::ControlWindow(ControlId control) const {
    return FromHwnd(native_->controls[static_cast<std::size_t>(control)]);
}

WindowHandle Win32FormsEngine::FormWindow() {
    return FromHwnd(native_->form);
}

std::u16string Win32FormsEngine::Text(ControlId control) {
    return FromAnsi(WindowTextOf(ToHwnd(ControlWindow(control))));
}

void Win32FormsEngine::SetText(ControlId control, const std::u16string& text) {
    ::SetWindowTextA(ToHwnd(ControlWindow(control)), ToAnsi(text).c_str());
}

void Win32FormsEngine::SetTimer1Enabled(bool enabled) {
    HWND form = native_->form;
    if (form == nullptr) return;
    if (!enabled) {
        if (timerId_ != 0) ::KillTimer(form, timerId_);
        timerId_ = 0;
        return;
    }
    // Enabling a running timer keeps its period.
    if (timerId_ != 0) return;
    if (++lastTimerId_ == 0) ++lastTimerId_;
    timerId_ = lastTimerId_;
    ::SetTimer(form, timerId_, timer1Milliseconds_, nullptr);
}

void Win32FormsEngine::ShowMessageBox(std::u16string_view title, std::u16string_view text) {
    if (native_->form == nullptr) return;
    const std::string caption = ToAnsi(title);
    const std::string body = ToAnsi(text);
    // Owned by the window, which the box disables until it is closed. MB_OK alone: no icon.
    ::MessageBoxA(native_->form, body.c_str(), caption.c_str(), MB_OK);
}

void Win32FormsEngine::Minimize() {
    if (native_->form != nullptr) ::ShowWindow(native_->form, SW_MINIMIZE);
}

void Win32FormsEngine::EndProgram() {
    // Ending the process skips the streams' own flushing at exit.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (native_->form != nullptr) {
        if (timerId_ != 0) ::KillTimer(native_->form, timerId_);
        native_->tearingDown = true;
        ::DestroyWindow(native_->form);
    }
    ::ExitProcess(0);
}

}  // namespace AolIdle::Win32
