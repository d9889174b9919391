#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/standalone_client.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/client_names.h"
#include "fakeclient/model/client_model.h"
#include "fakeclient/model/room_chatter.h"
#include "fakeclient/win32/transcript_paint.h"
#include "fakeclient/win32/win32_client_host.h"
#include "platform/win32/native_handle.h"

namespace AolAutomation::FakeClient {

using Win32::FromNative;
using Win32::ToNative;

namespace {

constexpr const char* kScreenName = "Idler";
constexpr const char* kPaintedProperty = "AolFakeClientPainted";
// The room's first remark comes this soon after start, so whoever tries the client sees it talk at once.
constexpr double kFirstRemarkSeconds = 3;

std::wstring Wide(const std::string& ansi, UINT codePage) {
    if (ansi.empty()) return {};
    const int n = ::MultiByteToWideChar(codePage, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) ::MultiByteToWideChar(codePage, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), n);
    return wide;
}

// One line on standard output: through the console when it is one, else as UTF-8 (a file or a pipe).
void PrintLine(const std::string& ansi) {
    const std::wstring text = Wide(ansi + "\r\n", 1252);
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0, written = 0;
    if (::GetConsoleMode(out, &mode)) {
        ::WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                        nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), n, nullptr,
                              nullptr);
    ::WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

// The client's own controls are classes of the double that paint nothing; on its own the program shows
// what they hold: the room's transcript with its markup rendered, its members, a caption.
struct Painted {
    WNDPROC original = nullptr;
    std::function<void(HDC dc, const RECT& area)> draw;
};

LRESULT CALLBACK PaintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* painted = static_cast<Painted*>(::GetPropA(window, kPaintedProperty));
    if (painted == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        RECT area;
        ::GetClientRect(window, &area);
        painted->draw(dc, area);
        ::EndPaint(window, &paint);
        return 0;
    }
    const WNDPROC original = painted->original;
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        ::RemovePropA(window, kPaintedProperty);
        delete painted;
    }
    return ::CallWindowProcA(original, window, message, wParam, lParam);
}

void Paint(HWND window, std::function<void(HDC dc, const RECT& area)> draw) {
    if (window == nullptr) return;
    auto* painted = new Painted{nullptr, std::move(draw)};
    ::SetPropA(window, kPaintedProperty, painted);
    painted->original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PaintedProc)));
    ::InvalidateRect(window, nullptr, TRUE);
}

// Plain lines of text, the last that fit, the newest at the bottom.
std::function<void(HDC, const RECT&)> PlainLines(std::function<std::vector<std::string>()> lines) {
    return [lines = std::move(lines)](HDC dc, const RECT& area) {
        ::FillRect(dc, &area, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        ::SetBkMode(dc, TRANSPARENT);
        TEXTMETRICA metrics;
        ::GetTextMetricsA(dc, &metrics);
        const int rowHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 16;
        const std::vector<std::string> shown = lines();
        const std::size_t fit = static_cast<std::size_t>((area.bottom - 4) / rowHeight);
        const std::size_t from = shown.size() > fit ? shown.size() - fit : 0;
        int y = 2;
        for (std::size_t i = from; i < shown.size(); ++i, y += rowHeight) {
            RECT row{4, y, area.right - 2, y + rowHeight};
            ::DrawTextA(dc, shown[i].data(), static_cast<int>(shown[i].size()), &row,
                        DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    };
}

HWND Native(WindowHandle window) {
    return ToNative<HWND>(window);
}

HWND Child(HWND parent, const char* className, HWND after = nullptr) {
    return ::FindWindowExA(parent, after, className, nullptr);
}

// Places the room's controls as the client does: the transcript, the members beside it, the input box
// and the room's name.
void LayOutRoom(ClientModel& model, WindowHandle room) {
    const HWND window = Native(room);
    // Low in the MDI area, where the idle announcer's window (near the screen's top left) leaves it in view.
    ::MoveWindow(window, 10, 200, 640, 290, TRUE);
    const HWND transcript = Child(window, ClientNames::kRichText);
    const HWND input = Native(model.InputBox(room));
    const HWND members = Native(model.Chat().MemberList(room));
    const HWND caption = Child(window, ClientNames::kStatic);
    ::MoveWindow(caption, 8, 4, 460, 20, TRUE);
    ::MoveWindow(transcript, 8, 28, 460, 160, TRUE);
    ::MoveWindow(members, 476, 28, 140, 160, TRUE);
    ::MoveWindow(input, 8, 196, 460, 44, TRUE);
    int x = 476;
    for (HWND icon = Child(window, ClientNames::kIcon); icon != nullptr;
         icon = Child(window, ClientNames::kIcon, icon), x += 72)
        ::MoveWindow(icon, x, 196, 64, 24, TRUE);

    Paint(caption, PlainLines([caption] {
              char text[128] = {};
              ::GetWindowTextA(caption, text, sizeof text);
              return std::vector<std::string>{text};
          }));
    Paint(transcript, [&model, room](HDC dc, const RECT& area) {
        PaintTranscript(dc, area.right - area.left, area.bottom - area.top, model.Chat().RoomLinesFrom(room));
    });
    Paint(members, PlainLines([&model, room] { return model.Chat().Members(room); }));
}

// The frame's own size changes hand the MDI area the whole client area (DefFrameProc); this puts it back
// below the toolbar strip after each.
struct FrameLayout {
    WNDPROC original = nullptr;
    std::function<void()> layOut;
};

constexpr const char* kFrameLayoutProperty = "AolFakeClientFrameLayout";

LRESULT CALLBACK FrameLayoutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* layout = static_cast<FrameLayout*>(::GetPropA(window, kFrameLayoutProperty));
    if (layout == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    const WNDPROC original = layout->original;
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        ::RemovePropA(window, kFrameLayoutProperty);
        delete layout;
        return ::CallWindowProcA(original, window, message, wParam, lParam);
    }
    const LRESULT result = ::CallWindowProcA(original, window, message, wParam, lParam);
    if (message == WM_SIZE) layout->layOut();
    return result;
}

// The toolbar as a strip under the menu, its icons as buttons and the keyword box after them, and the MDI
// area below it: made at the frame's top left at a child's default size, the toolbar would cover the
// caption of the window at the MDI area's top left (the Welcome window).
void LayOutFrame(ClientModel& model) {
    constexpr int kStrip = 32, kIcon = 24, kGap = 4, kKeywordWidth = 160;
    const HWND frame = Native(model.Frame());
    const HWND toolbar = Native(model.Toolbar());
    const HWND outer = ::GetParent(toolbar);
    const HWND mdi = Native(model.MdiArea());
    const HWND keyword = Native(model.KeywordBox());
    const HWND combo = ::GetParent(keyword);
    auto layOut = [=] {
        RECT area;
        ::GetClientRect(frame, &area);
        const int width = area.right - area.left, height = area.bottom - area.top;
        ::MoveWindow(outer, 0, 0, width, kStrip, TRUE);
        ::MoveWindow(toolbar, 0, 0, width, kStrip, TRUE);
        ::MoveWindow(mdi, 0, kStrip, width, std::max(0, height - kStrip), TRUE);
    };
    int x = kGap;
    for (int i = 0; i < kToolbarIcons; ++i, x += kIcon + kGap) {
        const HWND icon = Native(model.ToolbarIcon(i));
        ::MoveWindow(icon, x, kGap, kIcon, kIcon, TRUE);
        Paint(icon, [](HDC dc, const RECT& area) {
            RECT face = area;
            ::FillRect(dc, &face, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
            ::DrawEdge(dc, &face, EDGE_RAISED, BF_RECT);
        });
    }
    ::MoveWindow(combo, x + kGap, kGap + 1, kKeywordWidth, kIcon - 2, TRUE);
    ::MoveWindow(keyword, 0, 0, kKeywordWidth, kIcon - 2, TRUE);
    const auto face = [](HDC dc, const RECT& area) {
        RECT all = area;
        ::FillRect(dc, &all, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    };
    Paint(outer, face);
    Paint(toolbar, face);
    auto* layout = new FrameLayout{nullptr, layOut};
    ::SetPropA(frame, kFrameLayoutProperty, layout);
    layout->original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrameLayoutProc)));
    layOut();
}

}  // namespace

int RunStandaloneClient(std::uint32_t chatterSeed, const std::function<WindowHandle(ClientModel&)>& setUp,
                        const std::string& state) {
    Win32ClientHost host;
    ClientModel model(host);
    const WindowHandle room = setUp(model);
    if (model.Frame() == 0) {
        PrintLine("fakeclient: the client's windows could not be made");
        return 1;
    }
    LayOutFrame(model);
    if (room != 0) {
        LayOutRoom(model, room);
        const HWND transcript = Child(Native(room), ClientNames::kRichText);
        model.Chat().SetRoomLineListener([&model, transcript](WindowHandle where, const RoomLine& line) {
            PrintLine("[" + model.Chat().RoomName(where) + "] " +
                      (line.speaker.empty() ? "" : line.speaker + ": ") + line.text);
            ::InvalidateRect(transcript, nullptr, TRUE);
        });
    }
    PrintLine("fakeclient: signed on as " + std::string(kScreenName) + ", " + state +
              "; close the window to end");
    std::optional<RoomChatter> chatter;
    if (room != 0) {
        chatter.emplace(model, host, room, std::vector<std::string>{"Ann", "Bob"},
                        RoomChatter::Options{.seed = chatterSeed, .firstGapSeconds = kFirstRemarkSeconds});
        chatter->Start();
    }

    // Closing the frame ends the program.
    RunUntilFrameCloses(host, model.Frame());
    return 0;
}

}  // namespace AolAutomation::FakeClient
