#pragma once
// Rows of expected call tables that several routines share, written once.

#include <string>
#include <vector>

#include "client/tracing_window_system.h"

namespace AolAutomation::Testing {

// An MDI child the walk below finds, by its name in the record, and its caption.
struct Captioned {
    std::string window;
    std::string caption;
};

// The client's MDI children walked from the top, each one's caption read, as the routines that look for a
// window by its caption do: `children` are the windows found in turn.
inline std::vector<std::string> CaptionWalk(const std::vector<Captioned>& children) {
    const std::string area = "frame.MDIClient";
    std::vector<std::string> rows = {
        "FindWindowA(\"AOL Frame25\", none) = frame",
        "FindWindowExA(frame, 0, \"MDIClient\", none) = " + area,
    };
    std::string after = "0";
    for (const Captioned& child : children) {
        const std::string length = std::to_string(child.caption.size());
        rows.push_back("FindWindowExA(" + area + ", " + after + ", \"AOL Child\", none) = " + child.window);
        rows.push_back("GetWindowTextLengthA(" + child.window + ") = " + length);
        rows.push_back("GetWindowTextA(" + child.window + ", " + std::to_string(child.caption.size() + 1) +
                       ") = " + length + " " + QuoteBytes(child.caption));
        after = child.window;
    }
    return rows;
}

// FindChatRoom finding the room `room` (a named handle) as the first "AOL Child" of the MDI area, with
// `list` the name of its member list.
inline std::vector<std::string> TopRoomSearch(const std::string& room, const std::string& list) {
    const std::string area = "frame.MDIClient";
    return {
        "FindWindowA(\"AOL Frame25\", none) = frame",
        "FindWindowExA(frame, 0, \"MDIClient\", none) = " + area,
        "FindWindowExA(" + area + ", 0, \"AOL Child\", none) = " + room,
        "FindWindowExA(" + room + ", 0, \"RICHCNTL\", none) = " + room + ".RICHCNTL",
        "FindWindowExA(" + room + ", 0, \"_AOL_Listbox\", none) = " + list,
        "FindWindowExA(" + room + ", 0, \"_AOL_Icon\", none) = " + room + "._AOL_Icon",
        "FindWindowExA(" + room + ", 0, \"_AOL_Static\", none) = " + room + "._AOL_Static",
    };
}

// The toolbar looked up from the frame, as every toolbar routine starts.
inline std::vector<std::string> ToolbarSearch() {
    return {
        "FindWindowA(\"AOL Frame25\", none) = frame",
        "FindWindowExA(frame, 0, \"AOL Toolbar\", none) = frame.AOL Toolbar",
        "FindWindowExA(frame.AOL Toolbar, 0, \"_AOL_Toolbar\", none) = frame.AOL Toolbar._AOL_Toolbar",
    };
}

// Keyword typing a text into the toolbar's keyword box, the text given as the record quotes its bytes.
inline std::vector<std::string> KeywordRows(const std::string& quotedBytes) {
    const std::string toolbar = "frame.AOL Toolbar._AOL_Toolbar";
    const std::string box = toolbar + "._AOL_Combobox.Edit";
    std::vector<std::string> rows = ToolbarSearch();
    rows.insert(rows.end(), {
                                "FindWindowExA(" + toolbar + ", 0, \"_AOL_Combobox\", none) = " + toolbar +
                                    "._AOL_Combobox",
                                "FindWindowExA(" + toolbar + "._AOL_Combobox, 0, \"Edit\", none) = " + box,
                                "SendMessageA(" + box + ", WM_SETTEXT, 0, " + quotedBytes + ") = 1",
                                "SendMessageA(" + box + ", WM_CHAR, 32, 0) = 0",
                                "SendMessageA(" + box + ", WM_CHAR, 13, 0) = 0",
                            });
    return rows;
}

// The rows of `parts`, joined in order.
inline std::vector<std::string> Rows(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace AolAutomation::Testing
