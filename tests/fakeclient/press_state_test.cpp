// The double's presses on a window system that gives a destroyed window's handle to the next window made,
// as Windows does: a press begun on a window that has gone is not ended by a key going up on its successor.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "client/client_names.h"
#include "client/win_constants.h"
#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {
namespace {

// A host in memory that hands out the lowest free handle and runs the client's reactions when told.
class ReusingHost final : public ClientHost {
  public:
    WindowHandle CreateWindow(std::string_view className, std::string_view caption,
                              WindowHandle parent) override {
        WindowHandle handle = 1;
        while (windows_.count(handle) != 0)
            ++handle;
        windows_[handle] = Window{std::string(className), std::string(caption), parent, nullptr};
        return handle;
    }
    void DestroyWindow(WindowHandle window) override {
        for (const WindowHandle child : ChildrenOf(window))
            DestroyWindow(child);
        windows_.erase(window);
    }
    void SetHandler(WindowHandle window, MessageHandler handler) override {
        if (auto it = windows_.find(window); it != windows_.end()) it->second.handler = std::move(handler);
    }
    std::string WindowText(WindowHandle window) override {
        auto it = windows_.find(window);
        return it == windows_.end() ? std::string() : it->second.text;
    }
    void SetWindowText(WindowHandle window, const std::string& text) override {
        if (auto it = windows_.find(window); it != windows_.end()) it->second.text = text;
    }
    void BringToTop(WindowHandle) override {}
    void SetVisible(WindowHandle, bool) override {}
    void After(double, std::function<void()> reaction) override { reactions_.push_back(std::move(reaction)); }
    std::uint32_t AllocateMemory(const std::vector<std::uint8_t>&) override { return kFirstAllocatable; }
    MenuHandle CreateMenu(bool) override { return 1; }
    void AppendMenuItem(MenuHandle, const std::string&, std::uint32_t) override {}
    void AppendMenuSeparator(MenuHandle) override {}
    void AppendSubMenu(MenuHandle, const std::string&, MenuHandle) override {}
    void SetMenu(WindowHandle, MenuHandle) override {}
    void TrackPopupMenu(MenuHandle, WindowHandle, std::function<void(std::uint32_t)>) override {}

    // Sends the key message to the window's handler, as the window system would.
    void Key(WindowHandle window, std::uint32_t message) {
        auto it = windows_.find(window);
        if (it == windows_.end() || !it->second.handler) return;
        const MessageHandler handler = it->second.handler;
        handler(window, HostMessage{message, VK_SPACE, 0, {}, {}, false});
    }
    // The client's turn: the reactions due run.
    void RunReactions() {
        std::vector<std::function<void()>> due;
        due.swap(reactions_);
        for (const auto& reaction : due)
            reaction();
    }
    bool Exists(WindowHandle window) const { return windows_.count(window) != 0; }
    // The first child of the class.
    WindowHandle ChildOfClass(WindowHandle parent, std::string_view className) const {
        for (const auto& [handle, window] : windows_) {
            if (window.parent == parent && window.className == className) return handle;
        }
        return 0;
    }

  private:
    struct Window {
        std::string className;
        std::string text;
        WindowHandle parent = 0;
        MessageHandler handler;
    };
    std::vector<WindowHandle> ChildrenOf(WindowHandle parent) const {
        std::vector<WindowHandle> children;
        for (const auto& [handle, window] : windows_) {
            if (window.parent == parent) children.push_back(handle);
        }
        return children;
    }
    std::map<WindowHandle, Window> windows_;
    std::vector<std::function<void()>> reactions_;
};

TEST(PressStateTest, APressBegunOnAWindowThatWentIsNotEndedOnTheWindowGivenItsHandle) {
    struct Case {
        const char* what;
        bool downBeforeTheClose;  // the space bar went down on the first dialog's button
        bool downAfter;           // and on the second one's
        bool secondEnds;          // the second dialog ends when the key goes up on its button
    };
    const Case cases[] = {
        {"a press begun on the gone window", true, false, false},
        {"a whole press on the new window", false, true, true},
        {"both", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReusingHost host;
        ClientModel client(host);
        const WindowHandle first = client.ShowDialog("Sure?", {"OK"});
        const WindowHandle firstButton = host.ChildOfClass(first, ClientNames::kButton);
        if (c.downBeforeTheClose) host.Key(firstButton, WM_KEYDOWN);
        client.CloseWindow(first);

        const WindowHandle second = client.ShowDialog("Really?", {"OK"});
        const WindowHandle button = host.ChildOfClass(second, ClientNames::kButton);
        // The window system gave the new button the gone one's handle.
        ASSERT_EQ(button, firstButton);
        if (c.downAfter) host.Key(button, WM_KEYDOWN);
        host.Key(button, WM_KEYUP);
        host.RunReactions();

        EXPECT_EQ(host.Exists(second), !c.secondEnds);
    }
}

}  // namespace
}  // namespace AolAutomation::FakeClient
