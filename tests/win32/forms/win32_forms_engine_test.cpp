// The native forms engine on a real window system, driven in this process.

#include "platform/win32/forms/win32_forms_engine.h"

#include "platform/win32/windows_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/backend.h"
#include "client/pause.h"
#include "client/window_primitives.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/win32_window_system.h"

namespace AolIdle::Win32 {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

using AolAutomation::Win32::ToNative;

std::string ClassOf(HWND window) {
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window) {
    char text[2048] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// Records each event it is raised with, and runs what a test hands it for an event.
class SpyEvents final : public FormEvents {
  public:
    void Load() override { Happen("Load"); }
    void CloseRequest() override { Happen("CloseRequest"); }
    void Click(ControlId control) override {
        Happen(std::string("Click ") + std::string(Form1Control(control).name));
    }
    void Timer1Tick() override { Happen("Tick"); }

    std::vector<std::string> events;
    std::vector<Clock::time_point> times;
    std::function<void(const std::string&)> on;

  private:
    void Happen(const std::string& event) {
        events.push_back(event);
        times.push_back(Clock::now());
        if (on) on(event);
    }
};

class Win32FormsEngineTest : public ::testing::Test {
  protected:
    explicit Win32FormsEngineTest(std::uint32_t timerMilliseconds = kTimer1.intervalMilliseconds)
        : engine(timerMilliseconds) {}

    HWND Form() { return ToNative<HWND>(engine.FormWindow()); }
    HWND Control(ControlId control) { return ToNative<HWND>(engine.ControlWindow(control)); }
    // Lets the window system deliver this thread's messages, as Pause does, for `span`.
    void DeliverFor(milliseconds span) {
        const auto until = Clock::now() + span;
        while (Clock::now() < until)
            windowSystem.DeliverPendingMessages();
    }
    // The same until `done` holds or `limit` has passed; whether it holds.
    bool DeliverUntil(const std::function<bool()>& done, milliseconds limit) {
        const auto until = Clock::now() + limit;
        while (!done() && Clock::now() < until)
            windowSystem.DeliverPendingMessages();
        return done();
    }
    std::vector<std::string> After() const { return {spy.events.begin() + 1, spy.events.end()}; }
    std::size_t Count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(spy.events.begin(), spy.events.end(), event));
    }

    AolAutomation::Win32::Win32WindowSystem windowSystem;
    AolAutomation::ScopedWindowSystem installed{windowSystem};
    SpyEvents spy;
    Win32FormsEngine engine;
};

// ---- the window as the layout gives it ----

TEST_F(Win32FormsEngineTest, FormIsAFixedToolWindowWhoseClientAreaIsPlacedByTheLayout) {
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(ClassOf(Form()), "AolIdleForm");
    EXPECT_EQ(TextOf(Form()), "mossydrumz idle 1.0 by Drumz");
    EXPECT_EQ(::GetParent(Form()), nullptr);

    const LONG style = ::GetWindowLongA(Form(), GWL_STYLE);
    const LONG exStyle = ::GetWindowLongA(Form(), GWL_EXSTYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0);
    struct Absent {
        const char* name;
        LONG bit;
    };
    for (const Absent& absent :
         {Absent{"system menu", WS_SYSMENU}, Absent{"sizing frame", WS_THICKFRAME},
          Absent{"minimise box", WS_MINIMIZEBOX}, Absent{"maximise box", WS_MAXIMIZEBOX},
          Absent{"popup", static_cast<LONG>(WS_POPUP)}}) {
        EXPECT_EQ(style & absent.bit, 0) << absent.name;
    }

    RECT client{};
    ::GetClientRect(Form(), &client);
    POINT origin{0, 0};
    ::ClientToScreen(Form(), &origin);
    EXPECT_EQ(origin.x, 170);
    EXPECT_EQ(origin.y, 170);
    EXPECT_EQ(client.right, 256);
    EXPECT_EQ(client.bottom, 65);
    EXPECT_FALSE(::IsWindowVisible(Form()));
}

TEST_F(Win32FormsEngineTest, ControlsAreChildWindowsInTabOrderWithTheirPlacesFontsAndStyles) {
    struct Expected {
        const char* className;
        const char* caption;
        RECT rect;  // left, top, right, bottom in client pixels
        const char* face;
        bool tabStop;
    };
    // In Tab order, as the window system lists the children.
    const Expected expected[] = {
        {"Edit", "Reason for idle\r\n", {8, 0, 129, 33}, "MS Sans Serif", true},
        {"Button", "Start", {24, 40, 65, 57}, "MS Sans Serif", true},
        {"Button", "Stop", {72, 40, 113, 57}, "MS Sans Serif", true},
        {"Button", "Read", {200, 8, 249, 25}, "MS Sans Serif", true},
        {"Button", "Exit", {200, 40, 249, 57}, "MS Sans Serif", true},
        {"Static", "0", {392, 8, 401, 25}, "MS Sans Serif", false},
        {"Button", "Greets", {144, 8, 193, 25}, "Arial", true},
        {"Button", "Minimize", {144, 40, 193, 57}, "Arial", true},
    };
    std::size_t i = 0;
    for (HWND child = ::GetWindow(Form(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT), ++i) {
        ASSERT_LT(i, std::size(expected));
        const Expected& want = expected[i];
        EXPECT_EQ(child, Control(kForm1Controls[i].id)) << i;
        EXPECT_EQ(ClassOf(child), want.className) << i;
        EXPECT_EQ(TextOf(child), want.caption) << i;
        RECT rect{};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, Form(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, want.rect.left) << i;
        EXPECT_EQ(rect.top, want.rect.top) << i;
        EXPECT_EQ(rect.right, want.rect.right) << i;
        EXPECT_EQ(rect.bottom, want.rect.bottom) << i;

        LOGFONTA font{};
        const auto hfont = reinterpret_cast<HFONT>(::SendMessageA(child, WM_GETFONT, 0, 0));
        ASSERT_NE(hfont, nullptr) << i;
        ASSERT_EQ(::GetObjectA(hfont, sizeof font, &font), static_cast<int>(sizeof font)) << i;
        EXPECT_STREQ(font.lfFaceName, want.face) << i;
        EXPECT_EQ(font.lfHeight, -11) << i;  // 8.25 points at 96 dots to the inch
        EXPECT_EQ(font.lfWeight, FW_NORMAL) << i;
        EXPECT_FALSE(font.lfItalic) << i;

        const LONG style = ::GetWindowLongA(child, GWL_STYLE);
        EXPECT_EQ((style & WS_TABSTOP) != 0, want.tabStop) << i;
        EXPECT_NE(style & WS_VISIBLE, 0) << i;
    }
    EXPECT_EQ(i, std::size(expected));

    // A button that is found by class and caption is the control.
    EXPECT_EQ(::FindWindowExA(Form(), nullptr, "Button", "Start"), Control(ControlId::Command1));

    const LONG text = ::GetWindowLongA(Control(ControlId::Text1), GWL_STYLE);
    for (LONG bit :
         {static_cast<LONG>(ES_MULTILINE), static_cast<LONG>(ES_WANTRETURN), static_cast<LONG>(WS_VSCROLL)}) {
        EXPECT_EQ(text & bit, bit) << std::hex << bit;
    }
    // Only the blue button draws itself.
    for (const ControlLayout& control : kForm1Controls) {
        if (control.kind != ControlKind::PushButton) continue;
        const LONG type = ::GetWindowLongA(Control(control.id), GWL_STYLE) & BS_TYPEMASK;
        EXPECT_EQ(type, control.id == ControlId::Command2 ? BS_OWNERDRAW : BS_PUSHBUTTON) << control.name;
    }
    // The counter lies right of the client area.
    RECT client{};
    ::GetClientRect(Form(), &client);
    RECT label{};
    ::GetWindowRect(Control(ControlId::Label1), &label);
    ::MapWindowPoints(nullptr, Form(), reinterpret_cast<POINT*>(&label), 2);
    EXPECT_GE(label.left, client.right);
}

// The class's icon and the icon resource compiled into the program: 32 x 32 in 256 colours.
TEST_F(Win32FormsEngineTest, FormCarriesItsOwn32By32IconIn256Colours) {
    const auto icon = reinterpret_cast<HICON>(::GetClassLongPtrA(Form(), GCLP_HICON));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP colour{};
    ::GetObjectA(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    EXPECT_EQ(colour.bmHeight, 32);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);

    HMODULE program = ::GetModuleHandleA(nullptr);
    HRSRC group = ::FindResourceA(program, MAKEINTRESOURCEA(kFormIconResource), MAKEINTRESOURCEA(14));
    ASSERT_NE(group, nullptr);
    const auto* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(program, group)));
    ASSERT_NE(bytes, nullptr);
    // The group's header (reserved, type 1 = icon, image count), then one 14-byte entry per image.
    const auto word = [](const BYTE* at) { return static_cast<unsigned>(at[0] | (at[1] << 8)); };
    EXPECT_EQ(word(bytes + 2), 1u);
    ASSERT_EQ(word(bytes + 4), 1u);
    const BYTE* entry = bytes + 6;
    EXPECT_EQ(entry[0], 32);         // width
    EXPECT_EQ(entry[1], 32);         // height
    EXPECT_EQ(entry[2], 0);          // colour count: 0 stands for 256
    EXPECT_EQ(word(entry + 6), 8u);  // bits per pixel
    HRSRC image = ::FindResourceA(program, MAKEINTRESOURCEA(word(entry + 12)), MAKEINTRESOURCEA(3));
    ASSERT_NE(image, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(program, image)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, 32);
    EXPECT_EQ(header->biBitCount, 8);
}

// What the window draws of itself, read back from a bitmap it prints into.
class Picture {
  public:
    Picture(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = ::CreateCompatibleDC(nullptr);
        bitmap_ =
            ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        previous_ = ::SelectObject(dc_, bitmap_);
        for (int i = 0; i < width * height; ++i)
            bits_[i] = 0x00123456;  // no colour the window uses
    }
    ~Picture() {
        ::SelectObject(dc_, previous_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    HDC Dc() const { return dc_; }
    // The pixel as a COLORREF (0x00BBGGRR).
    COLORREF At(int x, int y) const {
        const std::uint32_t pixel = bits_[y * width_ + x];  // 0x00RRGGBB in the bitmap
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

TEST_F(Win32FormsEngineTest, TheEighteenLinesAreDrawnOnTheBackgroundInTheWindowTextColour) {
    Picture picture(256, 65);
    ::SendMessageA(Form(), WM_PRINT, reinterpret_cast<WPARAM>(picture.Dc()), PRF_ERASEBKGND | PRF_CLIENT);
    const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF paper = ::GetSysColor(COLOR_BTNFACE);
    ASSERT_NE(ink, paper);
    struct Sample {
        const char* where;
        int x, y;
        bool onLine;
    };
    const Sample samples[] = {
        {"Line1 top end", 136, 0, true},
        {"Line1", 136, 30, true},
        {"Line2", 196, 32, true},
        {"Line2 right edge", 255, 32, true},
        {"Line3 end", 80, 32, true},
        {"Line3", 80, 36, true},
        {"Line4", 5, 48, true},
        {"Line4", 68, 48, true},
        {"Line5", 32, 36, true},
        {"Line6", 56, 36, true},
        {"Line7", 104, 36, true},
        {"Line8 end", 32, 64, true},
        {"Line9", 56, 60, true},
        {"Line10", 80, 60, true},
        {"Line11", 104, 60, true},
        {"Line12 end", 152, 0, true},
        {"Line12", 152, 4, true},
        {"Line13", 184, 4, true},
        {"Line14", 240, 4, true},
        {"Line14", 240, 60, true},
        {"Line15", 208, 60, true},
        {"Line16", 152, 30, true},
        {"Line17", 184, 30, true},
        {"Line18", 4, 16, true},
        {"Line18", 132, 16, true},
        {"Line18", 252, 16, true},
        {"above Line18", 4, 4, false},
        {"between Line1 and Line12", 140, 4, false},
        {"between Line5 and Line6", 44, 36, false},
        {"right of Line14", 250, 60, false},
        {"below Line4, left", 20, 60, false},
        {"Line14 bottom end", 240, 64, true},
        {"under the Stop button", 92, 50, false},
    };
    for (const Sample& sample : samples) {
        EXPECT_EQ(picture.At(sample.x, sample.y), sample.onLine ? ink : paper)
            << sample.where << " at " << sample.x << "," << sample.y;
    }
}

TEST_F(Win32FormsEngineTest, StopIsBlueAndTheOtherButtonsAreNot) {
    struct Case {
        ControlId control;
        bool blue;
    };
    for (const Case& c : {Case{ControlId::Command2, true}, Case{ControlId::Command1, false},
                          Case{ControlId::Command6, false}}) {
        RECT rect{};
        ::GetClientRect(Control(c.control), &rect);
        Picture picture(rect.right, rect.bottom);
        ::SendMessageA(Control(c.control), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Dc()),
                       PRF_CLIENT);
        // Inside the edge, away from the caption.
        const COLORREF inside = picture.At(3, 3);
        if (c.blue) {
            EXPECT_EQ(inside, RGB(0, 0, 255)) << Form1Control(c.control).name;
        } else {
            EXPECT_EQ(inside, ::GetSysColor(COLOR_BTNFACE)) << Form1Control(c.control).name;
        }
    }
}

// ---- the program's life ----

TEST_F(Win32FormsEngineTest, LoadRunsBeforeTheWindowIsShownThenText1HasTheFocus) {
    bool visibleInLoad = true;
    spy.on = [&](const std::string& event) {
        if (event != "Load") return;
        visibleInLoad = ::IsWindowVisible(Form()) != FALSE;
        // What Form1 does at the end of Load.
        AolAutomation::StayOnTop(engine.FormWindow());
    };
    engine.Start(spy);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"Load"}));
    EXPECT_FALSE(visibleInLoad);
    EXPECT_TRUE(::IsWindowVisible(Form()));
    EXPECT_NE(::GetWindowLongA(Form(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(::GetFocus(), Control(ControlId::Text1));
    engine.Start(spy);  // only once
    EXPECT_EQ(spy.events.size(), 1u);
}

TEST_F(Win32FormsEngineTest, TabAndShiftTabMoveTheFocusInTabOrderInAnyDeliveryLoop) {
    engine.Start(spy);
    ASSERT_EQ(::GetFocus(), Control(ControlId::Text1));
    // The focus goes round in this order; Label1 takes none.
    const ControlId round[] = {ControlId::Text1,    ControlId::Command1, ControlId::Command2,
                               ControlId::Command4, ControlId::Command5, ControlId::Command3,
                               ControlId::Command6};
    const std::size_t n = std::size(round);
    BYTE keys[256] = {};
    for (bool shift : {false, true}) {
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        for (std::size_t step = 1; step <= n; ++step) {
            // Posted, so the key goes through the delivery's translation, which makes a Tab character too.
            ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_TAB, 1);
            windowSystem.DeliverPendingMessages();
            const ControlId want = round[shift ? (n - step) % n : step % n];
            EXPECT_EQ(::GetFocus(), Control(want)) << (shift ? "Shift+Tab " : "Tab ") << step;
        }
    }
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\n");  // no Tab was typed into it
    EXPECT_TRUE(After().empty());
}

TEST_F(Win32FormsEngineTest, EachButtonRaisesItsClickOnBmClickSentOrPosted) {
    engine.Start(spy);
    struct Button {
        const char* caption;
        const char* event;
    };
    const Button buttons[] = {{"Start", "Click Command1"},  {"Stop", "Click Command2"},
                              {"Greets", "Click Command3"}, {"Read", "Click Command4"},
                              {"Exit", "Click Command5"},   {"Minimize", "Click Command6"}};
    for (bool posted : {false, true}) {
        for (const Button& button : buttons) {
            spy.events.clear();
            HWND window = ::FindWindowExA(Form(), nullptr, "Button", button.caption);
            ASSERT_NE(window, nullptr) << button.caption;
            if (posted) {
                ::PostMessageA(window, BM_CLICK, 0, 0);
                DeliverFor(milliseconds(20));
            } else {
                ::SendMessageA(window, BM_CLICK, 0, 0);
            }
            EXPECT_EQ(spy.events, (std::vector<std::string>{button.event}))
                << (posted ? "posted " : "sent ") << button.caption;
        }
    }
    spy.events.clear();
    ::SendMessageA(Control(ControlId::Text1), BM_CLICK, 0, 0);
    ::SendMessageA(Control(ControlId::Label1), BM_CLICK, 0, 0);
    EXPECT_TRUE(spy.events.empty());
}

TEST_F(Win32FormsEngineTest, ADisabledWindowOrButtonTakesNoClick) {
    engine.Start(spy);
    ::EnableWindow(Control(ControlId::Command1), FALSE);
    ::SendMessageA(Control(ControlId::Command1), BM_CLICK, 0, 0);
    ::SendMessageA(Control(ControlId::Command2), BM_CLICK, 0, 0);
    ::EnableWindow(Form(), FALSE);
    ::SendMessageA(Control(ControlId::Command2), BM_CLICK, 0, 0);
    ::EnableWindow(Form(), TRUE);
    EXPECT_EQ(After(), (std::vector<std::string>{"Click Command2"}));
}

TEST_F(Win32FormsEngineTest, CloseRequestsAreEventsAndTheWindowStays) {
    engine.Start(spy);
    struct Way {
        const char* name;
        std::function<void()> ask;
    };
    const Way ways[] = {
        {"WM_CLOSE posted", [&] { ::PostMessageA(Form(), WM_CLOSE, 0, 0); }},
        {"WM_CLOSE sent", [&] { ::SendMessageA(Form(), WM_CLOSE, 0, 0); }},
        {"SC_CLOSE (Alt+F4)", [&] { ::PostMessageA(Form(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"session ends", [&] { ::SendMessageA(Form(), WM_ENDSESSION, TRUE, 0); }},
    };
    for (const Way& way : ways) {
        spy.events.clear();
        way.ask();
        DeliverFor(milliseconds(20));
        EXPECT_EQ(spy.events, (std::vector<std::string>{"CloseRequest"})) << way.name;
        EXPECT_TRUE(::IsWindow(Form())) << way.name;
    }
}

TEST_F(Win32FormsEngineTest, MinimizeMinimizesTheToolWindow) {
    engine.Start(spy);
    engine.Minimize();
    EXPECT_TRUE(::IsIconic(Form()));
}

TEST_F(Win32FormsEngineTest, TextsAreTheControlsTextsInWindows1252) {
    EXPECT_EQ(engine.Text(ControlId::Text1), u"Reason for idle\r\n");
    EXPECT_EQ(engine.Text(ControlId::Label1), u"0");
    engine.SetText(ControlId::Text1, u"caf\u00E9 \u2039\u203A\r\nline two");
    EXPECT_EQ(TextOf(Control(ControlId::Text1)), "caf\xE9 \x8B\x9B\r\nline two");
    EXPECT_EQ(engine.Text(ControlId::Text1), u"caf\u00E9 \u2039\u203A\r\nline two");
    ::SetWindowTextA(Control(ControlId::Label1), "42");
    EXPECT_EQ(engine.Text(ControlId::Label1), u"42");
}

// ---- Timer1 ----

constexpr std::uint32_t kPeriod = 1500;

class Win32FormsEngineTimerTest : public Win32FormsEngineTest {
  protected:
    Win32FormsEngineTimerTest() : Win32FormsEngineTest(kPeriod) {}
    // When the first tick came after `from`, in milliseconds, or -1 when none came within `limit`.
    long long FirstTickAfter(Clock::time_point from, milliseconds limit) {
        const std::size_t before = Count("Tick");
        DeliverUntil([&] { return Count("Tick") > before; }, limit);
        if (Count("Tick") == before) return -1;
        return std::chrono::duration_cast<milliseconds>(spy.times.back() - from).count();
    }
};

// The period of a timer restarted at 900 ms would end at 2400 ms; one that keeps it, at 1500 ms.
TEST_F(Win32FormsEngineTimerTest, EnablingARunningTimerKeepsItsPeriodAndReEnablingAStoppedOneStartsAfresh) {
    engine.Start(spy);
    struct Case {
        const char* name;
        bool disableFirst;
        long long earliest, latest;
    };
    for (const Case& c : {Case{"enabled again while running", false, 1400, 2100},
                          Case{"disabled, then enabled", true, 2300, 3200}}) {
        engine.SetTimer1Enabled(false);
        const auto from = Clock::now();
        engine.SetTimer1Enabled(true);
        EXPECT_TRUE(engine.Timer1Enabled());
        DeliverFor(milliseconds(900));
        if (c.disableFirst) engine.SetTimer1Enabled(false);
        engine.SetTimer1Enabled(true);
        const long long at = FirstTickAfter(from, milliseconds(4000));
        EXPECT_GE(at, c.earliest) << c.name;
        EXPECT_LE(at, c.latest) << c.name;
    }
}

TEST_F(Win32FormsEngineTimerTest, TicksRepeatWhileEnabledAndStopWhenDisabled) {
    engine.Start(spy);
    const auto from = Clock::now();
    engine.SetTimer1Enabled(true);
    const long long first = FirstTickAfter(from, milliseconds(3000));
    const long long second = FirstTickAfter(from, milliseconds(3000));
    EXPECT_GE(first, 1400);
    EXPECT_GE(second - first, 1400);
    engine.SetTimer1Enabled(false);
    EXPECT_FALSE(engine.Timer1Enabled());
    DeliverFor(milliseconds(kPeriod * 3 / 2));
    EXPECT_EQ(Count("Tick"), 2u);
}

// The window's own subclass, recording the identifiers of the timer messages that reach it.
WNDPROC gFormProc = nullptr;
std::vector<WPARAM>* gTimerIds = nullptr;
LRESULT CALLBACK RecordTimers(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && gTimerIds != nullptr) gTimerIds->push_back(wParam);
    return ::CallWindowProcA(gFormProc, window, message, wParam, lParam);
}

TEST_F(Win32FormsEngineTimerTest, ATickOfARunThatWasDisabledSinceIsDropped) {
    engine.Start(spy);
    std::vector<WPARAM> ids;
    gTimerIds = &ids;
    gFormProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(Form(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordTimers)));
    engine.SetTimer1Enabled(true);
    ASSERT_GE(FirstTickAfter(Clock::now(), milliseconds(3000)), 0);
    ASSERT_EQ(ids.size(), 1u);
    const WPARAM oldRun = ids.front();

    engine.SetTimer1Enabled(false);
    ::PostMessageA(Form(), WM_TIMER, oldRun, 0);  // while off
    DeliverFor(milliseconds(50));
    engine.SetTimer1Enabled(true);
    ::PostMessageA(Form(), WM_TIMER, oldRun, 0);  // while a new run goes
    ::PostMessageA(Form(), WM_TIMER, oldRun + 1000, 0);
    DeliverFor(milliseconds(100));
    EXPECT_EQ(Count("Tick"), 1u);
    engine.SetTimer1Enabled(false);
    ::SetWindowLongPtrA(Form(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gFormProc));
    gTimerIds = nullptr;
}

// ---- message boxes ----

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// The top-level windows of a thread of this process.
std::vector<HWND> ThreadWindows(DWORD thread) {
    std::vector<HWND> windows;
    ::EnumThreadWindows(thread, &CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

TEST_F(Win32FormsEngineTimerTest, AMessageBoxIsModalOwnedAndPlainAndOtherEventsRunMeanwhile) {
    engine.Start(spy);
    const DWORD thread = ::GetCurrentThreadId();
    HWND form = Form();
    HWND start = Control(ControlId::Command1);
    struct Seen {
        std::string className, title, text;
        HWND owner = nullptr;
        bool formEnabled = true;
        std::vector<std::string> visibleButtons;
        bool icon = false;
        std::size_t ticksWhileOpen = 0;
    } seen;
    std::atomic<bool> found{false};
    // The box runs its own loop on this thread; another thread looks at it and presses its buttons.
    std::thread user([&] {
        HWND box = nullptr;
        for (int i = 0; i < 500 && box == nullptr; ++i) {
            for (HWND window : ThreadWindows(thread)) {
                if (ClassOf(window) == "#32770" && ::IsWindowVisible(window)) box = window;
            }
            if (box == nullptr) std::this_thread::sleep_for(milliseconds(10));
        }
        if (box == nullptr) return;
        found = true;
        seen.className = ClassOf(box);
        seen.title = TextOf(box);
        seen.owner = ::GetWindow(box, GW_OWNER);
        seen.formEnabled = ::IsWindowEnabled(form) != FALSE;
        for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (!::IsWindowVisible(child)) continue;
            const std::string childClass = ClassOf(child);
            const LONG style = ::GetWindowLongA(child, GWL_STYLE);
            if (childClass == "Button") seen.visibleButtons.push_back(TextOf(child));
            if (childClass == "Static" && (style & SS_TYPEMASK) == SS_ICON &&
                ::SendMessageA(child, STM_GETICON, 0, 0) != 0) {
                seen.icon = true;
            }
            if (childClass == "Static" && (style & SS_TYPEMASK) != SS_ICON) seen.text += TextOf(child);
        }
        // A click on the window's button is none while the box is open.
        ::SendMessageA(start, BM_CLICK, 0, 0);
        std::this_thread::sleep_for(milliseconds(kPeriod + 500));
        ::SendMessageA(::FindWindowExA(box, nullptr, "Button", "OK"), BM_CLICK, 0, 0);
    });
    engine.SetTimer1Enabled(true);
    engine.ShowMessageBox(u"Read", u"caf\u00E9 \u2039\u203A greets");
    const std::size_t ticks = Count("Tick");
    engine.SetTimer1Enabled(false);
    user.join();

    ASSERT_TRUE(found);
    EXPECT_EQ(seen.className, "#32770");
    EXPECT_EQ(seen.title, "Read");
    EXPECT_EQ(seen.text, "caf\xE9 \x8B\x9B greets");
    EXPECT_EQ(seen.owner, form);
    EXPECT_FALSE(seen.formEnabled);
    EXPECT_EQ(seen.visibleButtons, (std::vector<std::string>{"OK"}));
    EXPECT_FALSE(seen.icon);
    EXPECT_EQ(Count("Click Command1"), 0u);
    EXPECT_GE(ticks, 1u);
    EXPECT_TRUE(::IsWindowEnabled(form));
}

// ---- the end of the program ----

// Tells on standard error that the window went; a death test's child shows it to the parent.
WNDPROC gEndingFormProc = nullptr;
LRESULT CALLBACK TellDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) std::fputs("form destroyed\n", stderr);
    return ::CallWindowProcA(gEndingFormProc, window, message, wParam, lParam);
}

using Win32FormsEngineDeathTest = Win32FormsEngineTest;

// Each ends the program somewhere inside the window's events; the process must end there with code 0,
// the window destroyed first, and nothing it interrupted resumed (a resumed waiter exits with 7).
TEST_F(Win32FormsEngineDeathTest, EndingTheProgramEndsTheProcessWhereItStands) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const auto watch = [&] {
        gEndingFormProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(Form(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TellDestroy)));
    };
    const Case cases[] = {
        {"in Load",
         [&] {
             watch();
             spy.on = [&](const std::string& event) {
                 if (event == "Load") engine.EndProgram();
             };
             engine.Start(spy);
             std::_Exit(7);
         }},
        {"close request inside a click's Pause",
         [&] {
             watch();
             spy.on = [&](const std::string& event) {
                 if (event == "Click Command1") {
                     ::PostMessageA(Form(), WM_CLOSE, 0, 0);
                     AolAutomation::Pause(2);
                     std::_Exit(7);
                 }
                 if (event == "CloseRequest") engine.EndProgram();
             };
             engine.Start(spy);
             ::SendMessageA(Control(ControlId::Command1), BM_CLICK, 0, 0);
             std::_Exit(8);
         }},
        {"close request while a message box is open",
         [&] {
             watch();
             spy.on = [&](const std::string& event) {
                 if (event == "Click Command3") {
                     ::PostMessageA(Form(), WM_CLOSE, 0, 0);
                     engine.ShowMessageBox(u"Read", u"greets");
                     std::_Exit(7);
                 }
                 if (event == "CloseRequest") engine.EndProgram();
             };
             engine.Start(spy);
             ::SendMessageA(Control(ControlId::Command3), BM_CLICK, 0, 0);
             std::_Exit(8);
         }},
        {"Exit from inside the message loop",
         [&] {
             watch();
             spy.on = [&](const std::string& event) {
                 if (event == "Click Command5") engine.EndProgram();
             };
             ::PostMessageA(Control(ControlId::Command5), BM_CLICK, 0, 0);
             std::exit(engine.Run(spy) + 9);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(c.run(), ::testing::ExitedWithCode(0), "form destroyed") << c.name;
    }
}

}  // namespace
}  // namespace AolIdle::Win32
