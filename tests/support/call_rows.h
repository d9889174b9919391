#pragma once
// Expected call tables as rows (operation, arguments, result), one builder per window-system call, each
// writing its arguments and result as the tracing decorator records them and working out what follows
// from the text (a buffer's size, a returned length). Tables compare as rows; they are printed, side by
// side with what was recorded, only when they differ.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "client/tracing_window_system.h"
#include "client/win_constants.h"
#include "support/side_by_side.h"

namespace AolAutomation::Testing {

using Call = TracedCall;
using CallRows = std::vector<Call>;

// The rows of `parts`, joined in order.
inline CallRows Rows(std::initializer_list<CallRows> parts) {
    CallRows rows;
    for (const CallRows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The clock rows: clock reads, sleeps until a message comes and the watch on window changes a wait keeps
// while it sleeps. Message deliveries are not among them.
inline bool IsClockRow(const Call& call) {
    return call.operation == "SecondsSinceMidnight" || call.operation == "SteadySeconds" ||
           call.operation == "WaitForMessage" || call.operation == "WatchWindowChanges" ||
           call.operation == "StopWatchingWindowChanges";
}

inline CallRows WithoutClockRows(const CallRows& calls) {
    CallRows kept;
    for (const Call& call : calls) {
        if (!IsClockRow(call)) kept.push_back(call);
    }
    return kept;
}

// The rows whose operation is one of `operations`, in order.
inline CallRows RowsOf(const CallRows& calls, std::initializer_list<std::string> operations) {
    CallRows kept;
    for (const Call& call : calls) {
        for (const std::string& operation : operations) {
            if (call.operation == operation) {
                kept.push_back(call);
                break;
            }
        }
    }
    return kept;
}

// The rows that `keep` holds for, in order.
template <typename Keep>
CallRows RowsWhere(const CallRows& calls, Keep keep) {
    CallRows kept;
    for (const Call& call : calls) {
        if (keep(call)) kept.push_back(call);
    }
    return kept;
}

// Whether the call went to a window the record does not name (one the client opened while it ran).
inline bool ToUnnamed(const Call& call) {
    return !call.arguments.empty() && call.arguments[0].starts_with("0x");
}

inline std::vector<std::string> Lines(const CallRows& calls) {
    std::vector<std::string> lines;
    for (const Call& call : calls)
        lines.push_back(call.Line());
    return lines;
}

// Recorded rows against the expected table; a failure shows both as lines, side by side.
inline ::testing::AssertionResult SameCalls(const CallRows& expected, const CallRows& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    return TestSupport::SideBySidePrinted(Lines(expected), Lines(actual));
}

// The builders. Windows, menus and processes are given by their names in the record ("frame.MDIClient",
// "0" for none); messages by number, as the routines send them.
namespace Expect {

// A class name or caption to match, or none.
using Match = std::optional<std::string>;
inline const Match none = std::nullopt;

inline std::string Quoted(const Match& text) {
    return text ? QuoteBytes(*text) : std::string("none");
}
inline std::string Flag(bool value) {
    return value ? "1" : "0";
}
inline std::string Number(std::int64_t value) {
    return std::to_string(value);
}
inline std::string Length(const std::string& text) {
    return Number(static_cast<std::int64_t>(text.size()));
}

inline Call FindWindowA(const Match& className, const Match& caption, const std::string& found) {
    return {"FindWindowA", {Quoted(className), Quoted(caption)}, found};
}

inline Call FindWindowExA(const std::string& parent, const std::string& after, const Match& className,
                          const Match& caption, const std::string& found) {
    return {"FindWindowExA", {parent, after, Quoted(className), Quoted(caption)}, found};
}

// The length of the text the window holds.
inline Call GetWindowTextLengthA(const std::string& window, const std::string& text) {
    return {"GetWindowTextLengthA", {window}, Length(text)};
}

// The whole of `text` read into a buffer one longer than it.
inline Call GetWindowTextA(const std::string& window, const std::string& text) {
    return {"GetWindowTextA",
            {window, Number(static_cast<std::int64_t>(text.size()) + 1)},
            Length(text) + " " + QuoteBytes(text)};
}

// `text` read into a buffer of `bufferSize` bytes the routine chose (a length that lied, a bound).
inline Call GetWindowTextA(const std::string& window, std::int64_t bufferSize, const std::string& text) {
    return {"GetWindowTextA", {window, Number(bufferSize)}, Length(text) + " " + QuoteBytes(text)};
}

inline Call IsWindowVisible(const std::string& window, bool visible) {
    return {"IsWindowVisible", {window}, Flag(visible)};
}

inline Call GetWindowThreadProcessId(const std::string& window, std::uint32_t thread, std::uint32_t process) {
    return {"GetWindowThreadProcessId", {window}, Number(thread) + " process " + Number(process)};
}

inline Call SendMessageA(const std::string& window, std::uint32_t message, std::int64_t wParam,
                         std::int64_t lParam, std::int64_t result) {
    return {"SendMessageA", {window, MessageName(message), Number(wParam), Number(lParam)}, Number(result)};
}

// A message carrying a text (WM_SETTEXT, LB_ADDSTRING, ...).
inline Call SendMessageTextA(const std::string& window, std::uint32_t message, std::int64_t wParam,
                             const std::string& text, std::int64_t result) {
    return {"SendMessageA", {window, MessageName(message), Number(wParam), QuoteBytes(text)}, Number(result)};
}

// A message that fills a buffer of `bufferSize` bytes with `text`, returning `result`.
inline Call SendMessageBufferA(const std::string& window, std::uint32_t message, std::int64_t wParam,
                               std::int64_t bufferSize, std::int64_t result, const std::string& text) {
    return {"SendMessageA",
            {window, MessageName(message), Number(wParam), "buffer[" + Number(bufferSize) + "]"},
            Number(result) + " " + QuoteBytes(text)};
}

// A text read whole by message (WM_GETTEXT, LB_GETTEXT, ...): a buffer one longer than it, its length back.
inline Call SendMessageBufferA(const std::string& window, std::uint32_t message, std::int64_t wParam,
                               const std::string& text) {
    return SendMessageBufferA(window, message, wParam, static_cast<std::int64_t>(text.size()) + 1,
                              static_cast<std::int64_t>(text.size()), text);
}

inline Call PostMessageA(const std::string& window, std::uint32_t message, std::int64_t wParam,
                         std::int64_t lParam, bool posted = true) {
    return {"PostMessageA", {window, MessageName(message), Number(wParam), Number(lParam)}, Flag(posted)};
}

inline Call GetMenu(const std::string& window, const std::string& menu) {
    return {"GetMenu", {window}, menu};
}

inline Call GetSubMenu(const std::string& menu, std::int32_t position, const std::string& submenu) {
    return {"GetSubMenu", {menu, Number(position)}, submenu};
}

inline Call GetMenuItemCount(const std::string& menu, std::int32_t count) {
    return {"GetMenuItemCount", {menu}, Number(count)};
}

inline Call GetMenuItemID(const std::string& menu, std::int32_t position, std::int32_t id) {
    return {"GetMenuItemID", {menu, Number(position)}, Number(id)};
}

// A menu item's text read into a buffer of `bufferSize` bytes.
inline Call GetMenuStringA(const std::string& menu, std::uint32_t item, std::int64_t bufferSize,
                           std::uint32_t flags, const std::string& text) {
    return {"GetMenuStringA",
            {menu, Number(item), "buffer[" + Number(bufferSize) + "]", Number(flags)},
            Length(text) + " " + QuoteBytes(text)};
}

// The same where the call returns `returned` though the buffer holds `text` (an item found by no command
// leaves the buffer as it was).
inline Call GetMenuStringA(const std::string& menu, std::uint32_t item, std::int64_t bufferSize,
                           std::uint32_t flags, std::int64_t returned, const std::string& text) {
    return {"GetMenuStringA",
            {menu, Number(item), "buffer[" + Number(bufferSize) + "]", Number(flags)},
            Number(returned) + " " + QuoteBytes(text)};
}

inline Call GetCursorPos(std::int32_t x, std::int32_t y, bool read = true) {
    return {"GetCursorPos", {}, Flag(read) + " (" + Number(x) + ", " + Number(y) + ")"};
}

inline Call SetCursorPos(std::int32_t x, std::int32_t y, bool set = true) {
    return {"SetCursorPos", {Number(x), Number(y)}, Flag(set)};
}

inline Call OpenProcess(const std::string& access, bool inherit, std::uint32_t processId,
                        const std::string& process) {
    return {"OpenProcess", {access, Flag(inherit), Number(processId)}, process};
}

inline Call ReadProcessMemory(const std::string& process, const std::string& address, std::int64_t size,
                              bool read, std::int64_t bytesRead) {
    return {"ReadProcessMemory", {process, address, Number(size)}, Flag(read) + " read " + Number(bytesRead)};
}

inline Call CloseHandle(const std::string& handle, bool closed = true) {
    return {"CloseHandle", {handle}, Flag(closed)};
}

inline Call DeliverPendingMessages() {
    return {"DeliverPendingMessages", {}, ""};
}

}  // namespace Expect

}  // namespace AolAutomation::Testing
