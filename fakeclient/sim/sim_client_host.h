#pragma once
// The client double's host on the simulated desktop: its windows belong to the client's process there.

#include "fakeclient/model/client_host.h"
#include "platform/sim/sim_desktop.h"

namespace AolAutomation::FakeClient {

class SimClientHost final : public ClientHost {
  public:
    explicit SimClientHost(Sim::SimDesktop& desktop) : desktop_(desktop) {}

    WindowHandle CreateWindow(std::string_view className, std::string_view caption,
                              WindowHandle parent) override;
    void DestroyWindow(WindowHandle window) override { desktop_.DestroyWindow(window); }
    void SetHandler(WindowHandle window, MessageHandler handler) override;
    std::string WindowText(WindowHandle window) override { return desktop_.WindowText(window); }
    void SetWindowText(WindowHandle window, const std::string& text) override {
        desktop_.SetWindowText(window, text);
    }
    void BringToTop(WindowHandle window) override { desktop_.BringToTop(window); }
    void After(double seconds, std::function<void()> reaction) override;
    std::uint32_t AllocateMemory(const std::vector<std::uint8_t>& bytes) override;

    MenuHandle CreateMenu(bool) override { return desktop_.CreateMenu(); }
    void AppendMenuItem(MenuHandle menu, const std::string& text, std::uint32_t identifier) override {
        desktop_.AppendMenuItem(menu, text, identifier);
    }
    void AppendMenuSeparator(MenuHandle menu) override { desktop_.AppendMenuSeparator(menu); }
    void AppendSubMenu(MenuHandle menu, const std::string& text, MenuHandle subMenu) override {
        desktop_.AppendSubMenu(menu, text, subMenu);
    }
    void SetMenu(WindowHandle window, MenuHandle menu) override { desktop_.SetMenu(window, menu); }
    void TrackPopupMenu(MenuHandle menu, WindowHandle window,
                        std::function<void(std::uint32_t chosen)> chosen) override;

  private:
    Sim::SimDesktop& desktop_;
};

}  // namespace AolAutomation::FakeClient
