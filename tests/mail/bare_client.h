#pragma once
// A client made of bare windows of the client's classes on the simulated desktop, with the library
// installed on it through the tracing decorator: windows that react only as a test tells them to.

#include <string>
#include <vector>

#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "client/win_constants.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation::Testing {

class BareClient {
  public:
    explicit BareClient(double waitLimitSeconds = 5) {
        SetWaitLimitSeconds(waitLimitSeconds);
        frame = Make("AOL Frame25", "America Online", 0);
        const WindowHandle outer = Make("AOL Toolbar", "", frame);
        toolbar = Make("_AOL_Toolbar", "", outer);
        for (int i = 0; i < 12; ++i)
            Make("_AOL_Icon", "", toolbar);
        area = Make("MDIClient", "", frame);
    }
    WindowHandle Make(const std::string& className, const std::string& caption, WindowHandle parent) {
        return desktop.Windows().CreateWindow(Sim::Spec(className, caption, parent, Sim::kClientProcess));
    }
    // An "AOL Child" with one child of each class, in order.
    WindowHandle Child(const std::string& caption, const std::vector<std::string>& classes) {
        const WindowHandle window = Make("AOL Child", caption, area);
        for (const std::string& className : classes)
            Make(className, "", window);
        return window;
    }
    // A complete compose window's controls, with `icons` icons.
    static std::vector<std::string> Compose(int icons) {
        std::vector<std::string> classes = {"_AOL_Edit", "_AOL_Edit",     "_AOL_Edit",
                                            "RICHCNTL",  "_AOL_Combobox", "_AOL_FontCombo"};
        classes.insert(classes.end(), static_cast<std::size_t>(icons), "_AOL_Icon");
        return classes;
    }
    WindowHandle Nth(WindowHandle window, const char* className, int n) {
        WindowHandle child = 0;
        for (int i = 0; i < n; ++i)
            child = desktop.FindWindowExA(window, child, className, std::nullopt);
        return child;
    }
    // Makes the window ignore WM_CLOSE.
    void Stays(WindowHandle window) {
        desktop.Windows().SetWindowProc(
            window, [](Sim::SimWindowSystem& d, WindowHandle w, const Sim::Message& m) {
                return m.message == WM_CLOSE ? 0 : d.Windows().DefaultWindowProc(w, m);
            });
    }
    double Now() const { return desktop.Clock().Now(); }

    Sim::SimWindowSystem desktop;
    TracingWindowSystem trace{desktop};
    ScopedWindowSystem guard{trace};
    WindowHandle frame = 0;
    WindowHandle toolbar = 0;
    WindowHandle area = 0;
};

}  // namespace AolAutomation::Testing
