#pragma once
// The simulated desktop's inner records, shared by the files that implement it.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/sim_desktop.h"

namespace AolAutomation::Sim {

namespace Detail {

inline constexpr std::int64_t kMicrosPerSecond = 1000000;
inline constexpr std::int64_t kDayMicros = 86400LL * kMicrosPerSecond;

inline std::int64_t ToMicros(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

inline char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whole-string, letter case ignored, as the window system matches classes and captions.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace Detail

struct SimDesktop::Window {
    WindowHandle handle = 0;
    std::string className;
    std::string text;
    WindowHandle parent = 0;
    std::uint32_t process = kProgramProcess;
    bool visible = true;
    bool topmost = false;
    bool minimized = false;
    bool enabled = true;
    Rect rect{};
    std::vector<WindowHandle> children;
    // Where the window last stood among its siblings; checked before it is trusted, renewed when stale.
    std::size_t siblingPosition = 0;
    WindowProc proc;
    MenuHandle menu = 0;
};

struct SimDesktop::Menu {
    struct Item {
        std::string text;
        std::uint32_t id = 0;
        MenuHandle subMenu = 0;
        bool separator = false;
    };
    std::vector<Item> items;
};

struct SimDesktop::Task {
    TaskId id;
    std::int64_t due;
    std::function<void()> run;
    // Whose task it is: another process's also runs while the program's thread delivers nothing.
    std::uint32_t process = kProgramProcess;
};

}  // namespace AolAutomation::Sim
