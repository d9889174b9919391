#pragma once
// The client double's host on real Win32 windows. Every window has a real window class of the client's
// class name: the frame and the client's own controls are classes of this program, "MDIClient" is a real
// MDI client whose children are made by WM_MDICREATE (so a new one comes on top, active), and the window
// system's own classes ("Edit", "Button", "Static", ...) are the real controls, subclassed. What a driving
// program sends or posts reaches the model's handler first; the rest goes to the class's own procedure.
// The host belongs to the thread that makes it: its windows, timers and message loop are that thread's,
// and one thread has at most one host.

#include <memory>

#include "fakeclient/model/client_host.h"

namespace AolAutomation::FakeClient {

// Decides when the host's timed reactions may run, for a driver that must see each of the client's steps:
// asked on the host's thread before a reaction runs; a reaction refused is asked about again a moment later.
class ReactionGate {
  public:
    virtual ~ReactionGate() = default;
    // Whether a reaction may run now; when true, End follows once it has run.
    virtual bool Begin() = 0;
    virtual void End() = 0;
};

class Win32ClientHost final : public ClientHost {
  public:
    Win32ClientHost();
    ~Win32ClientHost() override;
    Win32ClientHost(const Win32ClientHost&) = delete;
    Win32ClientHost& operator=(const Win32ClientHost&) = delete;

    WindowHandle CreateWindow(std::string_view className, std::string_view caption,
                              WindowHandle parent) override;
    void DestroyWindow(WindowHandle window) override;
    void SetHandler(WindowHandle window, MessageHandler handler) override;
    std::string WindowText(WindowHandle window) override;
    void SetWindowText(WindowHandle window, const std::string& text) override;
    void BringToTop(WindowHandle window) override;
    void SetVisible(WindowHandle window, bool visible) override;
    // A real timer of this thread; the reaction runs from its message loop, once the gate (if any) lets it.
    void After(double seconds, std::function<void()> reaction) override;
    // The gate every timed reaction passes from now on; null for none. It must outlive the host's timers.
    void SetReactionGate(ReactionGate* gate);
    // Heap memory of this process, kept until the host goes.
    std::uint32_t AllocateMemory(const std::vector<std::uint8_t>& bytes) override;

    // Real menus of this process (win32_client_host_menus.cpp); a popup menu is a real TrackPopupMenu, whose
    // own message loop runs in this thread until the menu closes.
    MenuHandle CreateMenu(bool dropDown) override;
    void AppendMenuItem(MenuHandle menu, const std::string& text, std::uint32_t identifier) override;
    void AppendMenuSeparator(MenuHandle menu) override;
    void AppendSubMenu(MenuHandle menu, const std::string& text, MenuHandle subMenu) override;
    void SetMenu(WindowHandle window, MenuHandle menu) override;
    void TrackPopupMenu(MenuHandle menu, WindowHandle window,
                        std::function<void(std::uint32_t chosen)> chosen) override;

    // Runs the thread's message loop until a quit message, or until `stopWhenSignalled` (a kernel handle;
    // null for none) is signalled. Messages are dispatched as they come, without translation.
    void RunMessageLoop(void* stopWhenSignalled = nullptr);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

// Runs the host's message loop until `frame` is gone: the window system destroys a closed frame without a
// word to the client, so it is looked for every half second.
void RunUntilFrameCloses(Win32ClientHost& host, WindowHandle frame);

}  // namespace AolAutomation::FakeClient
