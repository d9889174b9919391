// Window classes of the probe, and a window created and pumped by its own std::thread.
#pragma once

#include <windows.h>

#include <future>
#include <string>
#include <thread>

namespace probe {

// A plain top-level window class (DefWindowProcA), registered once.
inline const char* PlainClass() {
    static const char* name = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ProbePlainWindow";
        RegisterClassA(&wc);
        return "ProbePlainWindow";
    }();
    return name;
}

inline HWND MakeWindow(const char* cls, const std::string& title, DWORD style = WS_OVERLAPPEDWINDOW) {
    return CreateWindowExA(0, cls, title.c_str(), style, 0, 0, 200, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

class ThreadWindow {
  public:
    explicit ThreadWindow(const std::string& title, const char* cls = PlainClass(),
                          DWORD style = WS_OVERLAPPEDWINDOW) {
        std::promise<HWND> made;
        auto got = made.get_future();
        thread_ = std::thread([&made, cls, title, style] {
            HWND h = MakeWindow(cls, title, style);
            MSG msg;
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // make the queue before anyone posts
            made.set_value(h);
            if (!h) return;
            while (GetMessageA(&msg, nullptr, 0, 0) > 0)
                DispatchMessageA(&msg);
            DestroyWindow(h);
        });
        hwnd_ = got.get();
        thread_id_ = GetWindowThreadProcessId(hwnd_, nullptr);
    }
    ~ThreadWindow() {
        if (hwnd_) PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
        thread_.join();
    }
    ThreadWindow(const ThreadWindow&) = delete;
    ThreadWindow& operator=(const ThreadWindow&) = delete;
    HWND hwnd() const { return hwnd_; }

  private:
    std::thread thread_;
    HWND hwnd_ = nullptr;
    DWORD thread_id_ = 0;
};

}  // namespace probe
