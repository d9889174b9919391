#pragma once
// Rows of expected call tables that several routines share, written once.

#include <string>
#include <vector>

#include "client/win_constants.h"
#include "support/call_rows.h"

namespace AolAutomation::Testing {

// An MDI child the walk below finds, by its name in the record, and its caption.
struct Captioned {
    std::string window;
    std::string caption;
};

// The frame and its MDI area looked up, as every routine on the client's MDI children starts.
inline CallRows AreaSearch() {
    using namespace Expect;
    return {
        FindWindowA("AOL Frame25", none, "frame"),
        FindWindowExA("frame", "0", "MDIClient", none, "frame.MDIClient"),
    };
}

// The client's MDI children walked from the top, each one's caption read, as the routines that look for a
// window by its caption do: `children` are the windows found in turn.
inline CallRows CaptionWalk(const std::vector<Captioned>& children) {
    using namespace Expect;
    const std::string area = "frame.MDIClient";
    CallRows rows = AreaSearch();
    std::string after = "0";
    for (const Captioned& child : children) {
        rows.push_back(FindWindowExA(area, after, "AOL Child", none, child.window));
        rows.push_back(GetWindowTextLengthA(child.window, child.caption));
        rows.push_back(GetWindowTextA(child.window, child.caption));
        after = child.window;
    }
    return rows;
}

// FindChatRoom finding the room `room` (a named handle) as the first "AOL Child" of the MDI area, with
// `list` the name of its member list.
inline CallRows TopRoomSearch(const std::string& room, const std::string& list) {
    using namespace Expect;
    return Rows({AreaSearch(),
                 {
                     FindWindowExA("frame.MDIClient", "0", "AOL Child", none, room),
                     FindWindowExA(room, "0", "RICHCNTL", none, room + ".RICHCNTL"),
                     FindWindowExA(room, "0", "_AOL_Listbox", none, list),
                     FindWindowExA(room, "0", "_AOL_Icon", none, room + "._AOL_Icon"),
                     FindWindowExA(room, "0", "_AOL_Static", none, room + "._AOL_Static"),
                 }});
}

// The toolbar looked up from the frame, as every toolbar routine starts.
inline CallRows ToolbarSearch() {
    using namespace Expect;
    return {
        FindWindowA("AOL Frame25", none, "frame"),
        FindWindowExA("frame", "0", "AOL Toolbar", none, "frame.AOL Toolbar"),
        FindWindowExA("frame.AOL Toolbar", "0", "_AOL_Toolbar", none, "frame.AOL Toolbar._AOL_Toolbar"),
    };
}

// Keyword typing `text` (bytes) into the toolbar's keyword box.
inline CallRows KeywordRows(const std::string& text) {
    using namespace Expect;
    const std::string toolbar = "frame.AOL Toolbar._AOL_Toolbar";
    const std::string combo = toolbar + "._AOL_Combobox", box = combo + ".Edit";
    return Rows({ToolbarSearch(),
                 {
                     FindWindowExA(toolbar, "0", "_AOL_Combobox", none, combo),
                     FindWindowExA(combo, "0", "Edit", none, box),
                     SendMessageTextA(box, WM_SETTEXT, 0, text, 1),
                     SendMessageA(box, WM_CHAR, 32, 0, 0),
                     SendMessageA(box, WM_CHAR, 13, 0, 0),
                 }});
}

}  // namespace AolAutomation::Testing
