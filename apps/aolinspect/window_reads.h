#pragma once
// The reads the inspector makes of each window, shared by the tree it prints and the snapshot it saves:
// the class, texts within a budget, and a window's children walked in sibling order, each once, even when
// the client closes windows during the walk.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "client/window_handle.h"
#include "client/window_system.h"

namespace AolInspect {

// The longest text taken from one window or list entry: below the library's own bound for one read, so
// the inspector sees what a routine sees.
inline constexpr std::int32_t kLongestText = 65535;
// The most text bytes one inspection takes in all, captions, texts and entries together: 20,000 windows
// that each claim the longest text cost this much and no more. Past it a text is taken empty.
inline constexpr std::size_t kMostTextBytes = 4u << 20;

// What one inspection may still take, and whether a text was left out for want of it.
struct TextBudget {
    std::size_t left = kMostTextBytes;
    bool cut = false;
};

// The window's class name, read through `win` (the installed window system when not given); empty when the
// window is not there (every window has a class).
std::string ClassOf(AolAutomation::WindowSystem& win, AolAutomation::WindowHandle window);
std::string ClassOf(AolAutomation::WindowHandle window);
// Whether the window is there now.
bool StillThere(AolAutomation::WindowHandle window);

// A text of the length the window claims, at most kLongestText bytes and what the budget has left: a
// length that lies is only a size to ask for, and the copy is bounded by what comes back.
std::string BoundedText(std::int32_t claimed, const std::function<std::int32_t(std::span<char>)>& read,
                        TextBudget& budget);
// The window's caption, so bounded, read through `win` (the installed window system when not given).
std::string CaptionOf(AolAutomation::WindowSystem& win, AolAutomation::WindowHandle window,
                      TextBudget& budget);
std::string CaptionOf(AolAutomation::WindowHandle window, TextBudget& budget);

// The window's children in sibling order, topmost first, at most `most`, none of `seen` (which gains
// them). A child that goes away during the walk ends the window system's next-sibling lookup from it; the
// walk then starts again from the first child and passes over those it has, and `changed` is set.
std::vector<AolAutomation::WindowHandle> ChildrenOf(AolAutomation::WindowHandle parent,
                                                    std::set<AolAutomation::WindowHandle>& seen,
                                                    std::size_t most, bool& changed);

}  // namespace AolInspect
