#pragma once
// Rows of expected call tables that several routines share, written once.

#include <string>
#include <vector>

namespace AolAutomation::Testing {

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

// The rows of `parts`, joined in order.
inline std::vector<std::string> Rows(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace AolAutomation::Testing
