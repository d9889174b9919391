#pragma once
// Names every window below a root in the trace, by path: "room.RICHCNTL#2" is the room's second
// "RICHCNTL" child. Expected call tables then read the same on every tier.

#include <string>

#include "client/tracing_window_system.h"

namespace AolAutomation::Testing {

inline void NameWindowTree(TracingWindowSystem& trace, WindowHandle root, const std::string& rootName,
                           WindowSystem& plain) {
    trace.NameHandle(root, rootName);
    // The seam tells no class names, so the children are found class by class.
    static const char* const kClasses[] = {"AOL Toolbar",  "_AOL_Toolbar", "_AOL_Icon",       "_AOL_Combobox",
                                           "Edit",         "MDIClient",    "AOL Child",       "RICHCNTL",
                                           "_AOL_Listbox", "_AOL_Static",  "_AOL_Checkbox",   "_AOL_Glyph",
                                           "_AOL_Edit",    "_AOL_View",    "_AOL_TabControl", "_AOL_TabPage",
                                           "_AOL_Tree",    "Button",       "Static"};
    for (const char* className : kClasses) {
        int n = 0;
        for (WindowHandle child = plain.FindWindowExA(root, 0, className, std::nullopt); child != 0;
             child = plain.FindWindowExA(root, child, className, std::nullopt)) {
            ++n;
            const std::string name = rootName + "." + className + (n > 1 ? "#" + std::to_string(n) : "");
            NameWindowTree(trace, child, name, plain);
        }
    }
}

}  // namespace AolAutomation::Testing
