#pragma once
// The client double's host on the simulated desktop: its windows belong to the client's process there.

#include "fakeclient/model/client_host.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation::FakeClient {

// Hosts the client model on a simulated desktop, in the client's process (Sim::kClientProcess), which
// runs the program named kClientProgram.
class SimClientHost final : public ClientHost {
  public:
    // The name of the program the client's process runs, as the desktop tells it.
    static constexpr const char* kClientProgram = "fakeclient";

    // Hosts on `desktop`, which must outlive the host.
    explicit SimClientHost(Sim::SimWindowSystem& desktop) : desktop_(desktop) {
        desktop_.Memory().NameProcess(Sim::kClientProcess, kClientProgram);
    }

    // A window of the class in the client's process, child of `parent` (0: top level).
    WindowHandle CreateWindow(std::string_view className, std::string_view caption,
                              WindowHandle parent) override;
    // Destroys the window on the desktop.
    void DestroyWindow(WindowHandle window) override { desktop_.Windows().DestroyWindow(window); }
    // Routes the window's messages to `handler`; a message it gives no answer to (or every message, for an
    // empty handler) gets the desktop's default handling.
    void SetHandler(WindowHandle window, MessageHandler handler) override;
    // The window's own text on the desktop.
    std::string WindowText(WindowHandle window) override { return desktop_.Windows().WindowText(window); }
    // Sets the window's own text on the desktop directly, sending it no message.
    void SetWindowText(WindowHandle window, const std::string& text) override {
        desktop_.Windows().SetWindowText(window, text);
    }
    // Puts the window in front of its siblings on the desktop.
    void BringToTop(WindowHandle window) override { desktop_.Windows().BringToTop(window); }
    bool ChildrenStandAsMade() const override { return true; }
    // Shows or hides the window on the desktop, as ShowWindow does.
    void SetVisible(WindowHandle window, bool visible) override;
    // Runs `reaction` after `seconds` of the desktop's clock.
    void After(double seconds, std::function<void()> reaction) override;
    // Maps the bytes at a fresh address of the client's process and returns it.
    std::uint32_t AllocateMemory(const std::vector<std::uint8_t>& bytes) override;

    MenuHandle CreateMenu(bool) override { return desktop_.Menus().CreateMenu(); }
    void AppendMenuItem(MenuHandle menu, const std::string& text, std::uint32_t identifier) override {
        desktop_.Menus().AppendMenuItem(menu, text, identifier);
    }
    void AppendMenuSeparator(MenuHandle menu) override { desktop_.Menus().AppendMenuSeparator(menu); }
    void AppendSubMenu(MenuHandle menu, const std::string& text, MenuHandle subMenu) override {
        desktop_.Menus().AppendSubMenu(menu, text, subMenu);
    }
    void SetMenu(WindowHandle window, MenuHandle menu) override { desktop_.Windows().SetMenu(window, menu); }
    void TrackPopupMenu(MenuHandle menu, WindowHandle window,
                        std::function<void(std::uint32_t chosen)> chosen) override;

  private:
    Sim::SimWindowSystem& desktop_;
};

}  // namespace AolAutomation::FakeClient
