#pragma once
// A window system that passes every call on to another: the base of test decorators that change what
// one or two operations do and leave the rest alone.

#include "client/window_system.h"

namespace AolAutomation::Testing {

class ForwardingWindowSystem : public WindowSystem {
  public:
    explicit ForwardingWindowSystem(WindowSystem& inner) : inner_(&inner) {}

    WindowHandle FindWindowA(MatchText className, MatchText caption) override {
        return inner_->FindWindowA(className, caption);
    }
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override {
        return inner_->FindWindowExA(parent, after, className, caption);
    }
    std::int32_t GetWindowTextLengthA(WindowHandle window) override {
        return inner_->GetWindowTextLengthA(window);
    }
    std::int32_t GetWindowTextA(WindowHandle window, std::span<char> buffer) override {
        return inner_->GetWindowTextA(window, buffer);
    }
    std::int32_t GetClassNameA(WindowHandle window, std::span<char> buffer) override {
        return inner_->GetClassNameA(window, buffer);
    }
    bool IsWindowVisible(WindowHandle window) override { return inner_->IsWindowVisible(window); }
    std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) override {
        return inner_->GetWindowThreadProcessId(window, processId);
    }
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) override {
        return inner_->SendMessageA(window, message, wParam, lParam);
    }
    std::int32_t SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                  const std::string& text) override {
        return inner_->SendMessageTextA(window, message, wParam, text);
    }
    std::int32_t SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                    std::span<char> buffer) override {
        return inner_->SendMessageBufferA(window, message, wParam, buffer);
    }
    std::uint64_t SendsTimedOut() override { return inner_->SendsTimedOut(); }
    bool PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                      std::int32_t lParam) override {
        return inner_->PostMessageA(window, message, wParam, lParam);
    }
    MenuHandle GetMenu(WindowHandle window) override { return inner_->GetMenu(window); }
    MenuHandle GetSubMenu(MenuHandle menu, std::int32_t position) override {
        return inner_->GetSubMenu(menu, position);
    }
    std::int32_t GetMenuItemCount(MenuHandle menu) override { return inner_->GetMenuItemCount(menu); }
    std::uint32_t GetMenuItemID(MenuHandle menu, std::int32_t position) override {
        return inner_->GetMenuItemID(menu, position);
    }
    std::int32_t GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                std::uint32_t flags) override {
        return inner_->GetMenuStringA(menu, item, buffer, flags);
    }
    bool GetCursorPos(Point& point) override { return inner_->GetCursorPos(point); }
    bool SetCursorPos(std::int32_t x, std::int32_t y) override { return inner_->SetCursorPos(x, y); }
    std::int32_t GetSystemMetrics(std::int32_t index) override { return inner_->GetSystemMetrics(index); }
    std::int32_t ScreenDotsPerInch() override { return inner_->ScreenDotsPerInch(); }
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                      std::int32_t cx, std::int32_t cy, std::uint32_t flags) override {
        return inner_->SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
    }
    bool ShowWindow(WindowHandle window, std::int32_t command) override {
        return inner_->ShowWindow(window, command);
    }
    bool ReleaseCapture() override { return inner_->ReleaseCapture(); }
    ProcessHandle OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) override {
        return inner_->OpenProcess(access, inherit, processId);
    }
    bool ReadProcessMemory(ProcessHandle process, std::uint32_t address, std::span<std::uint8_t> buffer,
                           std::uint32_t* bytesRead) override {
        return inner_->ReadProcessMemory(process, address, buffer, bytesRead);
    }
    bool CloseHandle(ProcessHandle handle) override { return inner_->CloseHandle(handle); }
    void DeliverPendingMessages() override { inner_->DeliverPendingMessages(); }
    bool WaitForMessage(double seconds) override { return inner_->WaitForMessage(seconds); }
    void WatchWindowChanges() override { inner_->WatchWindowChanges(); }
    void StopWatchingWindowChanges() override { inner_->StopWatchingWindowChanges(); }
    double SecondsSinceMidnight() override { return inner_->SecondsSinceMidnight(); }
    double SteadySeconds() override { return inner_->SteadySeconds(); }

  private:
    WindowSystem* inner_;
};

}  // namespace AolAutomation::Testing
