#pragma once
// A window system that forwards every call to another and records it, with its arguments and result,
// as one line of text such as `SendMessageA(room.input, WM_CHAR, 13, 0) = 0` (with " timed out" after a
// send that gave up waiting for its receiver).

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/window_system.h"

namespace AolAutomation {

// One recorded call: the operation, its arguments and its result, each as the record writes it (the result
// empty for a call that returns nothing).
struct TracedCall {
    // The seam's operation, as `FindWindowExA`.
    std::string operation;
    // Each argument as the record writes it: handles named, texts quoted.
    std::vector<std::string> arguments;
    // The result as the record writes it.
    std::string result;
    // Whether two calls are the same call with the same result.
    bool operator==(const TracedCall&) const = default;
    // The call as one line of the record: `Operation(argument, ...) = result`.
    std::string Line() const;
};

// The tracing decorator: every seam call goes to the inner window system and comes back with its result,
// leaving one line in the record.
class TracingWindowSystem final : public WindowSystem {
  public:
    // How many of the latest calls the record keeps unless told otherwise.
    static constexpr std::size_t kDefaultKept = 10000;
    // For SetKept: the record keeps every call.
    static constexpr std::size_t kKeepAll = std::numeric_limits<std::size_t>::max();

    // Forwards to `inner`, which must outlive the decorator; the record starts empty.
    explicit TracingWindowSystem(WindowSystem& inner);

    // The lines recorded so far, oldest first: at least the latest `kept` ones (all of them when fewer
    // were made), never more than twice that.
    const std::vector<std::string>& Calls() const { return calls_; }
    // The same calls as rows, oldest first.
    const std::vector<TracedCall>& Rows() const { return rows_; }
    // How many of the latest calls the record keeps (kDefaultKept at first): older ones drop off in
    // batches, so a long run holds a bounded record. 0 keeps none: the sink alone sees the calls, as a
    // program's trace streams them. kKeepAll keeps every call.
    void SetKept(std::size_t kept);
    // Empties the record; handle names and the sink stay.
    void Clear() {
        calls_.clear();
        rows_.clear();
    }
    // Names handles in the record (a test names its windows); unnamed ones print as hex.
    void NameHandle(WindowHandle window, std::string name);
    // Also hands every line to `sink` as it is recorded (a user watching what the program does).
    void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    // With true, records only the window lookups (FindWindowA, FindWindowExA) and passes every other call
    // on unrecorded, its texts not even formatted: a check that needs only where a lookup came back empty
    // then costs no more over many long texts. False by default.
    void SetLookupsOnly(bool lookupsOnly) { lookupsOnly_ = lookupsOnly; }
    // With false, leaves clock reads, waits for a message, the watch on window changes and message delivery
    // out of the record (and the sink); with true (the default), records them.
    void SetRecordClockAndDelivery(bool record) { recordClockAndDelivery_ = record; }

    WindowHandle FindWindowA(MatchText className, MatchText caption) override;
    WindowHandle FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                               MatchText caption) override;
    std::int32_t GetWindowTextLengthA(WindowHandle window) override;
    std::int32_t GetWindowTextA(WindowHandle window, std::span<char> buffer) override;
    std::int32_t GetClassNameA(WindowHandle window, std::span<char> buffer) override;
    bool IsWindowVisible(WindowHandle window) override;
    std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) override;
    std::int32_t SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) override;
    std::int32_t SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                  const std::string& text) override;
    std::int32_t SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                    std::span<char> buffer) override;
    // The inner window system's count; a send that moved it ends its line with " timed out".
    std::uint64_t SendsTimedOut() override;
    bool PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                      std::int32_t lParam) override;
    MenuHandle GetMenu(WindowHandle window) override;
    MenuHandle GetSubMenu(MenuHandle menu, std::int32_t position) override;
    std::int32_t GetMenuItemCount(MenuHandle menu) override;
    std::uint32_t GetMenuItemID(MenuHandle menu, std::int32_t position) override;
    std::int32_t GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                std::uint32_t flags) override;
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(std::int32_t x, std::int32_t y) override;
    std::int32_t GetSystemMetrics(std::int32_t index) override;
    std::int32_t ScreenDotsPerInch() override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                      std::int32_t cx, std::int32_t cy, std::uint32_t flags) override;
    bool ShowWindow(WindowHandle window, std::int32_t command) override;
    bool ReleaseCapture() override;
    ProcessHandle OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) override;
    bool ReadProcessMemory(ProcessHandle process, std::uint32_t address, std::span<std::uint8_t> buffer,
                           std::uint32_t* bytesRead) override;
    bool CloseHandle(ProcessHandle handle) override;
    void DeliverPendingMessages() override;
    bool WaitForMessage(double seconds) override;
    void WatchWindowChanges() override;
    void StopWatchingWindowChanges() override;
    double SecondsSinceMidnight() override;
    double SteadySeconds() override;

  private:
    std::string Handle(WindowHandle window) const;
    void Record(TracedCall call);

    WindowSystem* inner_;
    std::vector<std::string> calls_;
    std::vector<TracedCall> rows_;
    // Each handle's latest name; looked up for every handle of every line, so a trace over thousands of
    // named windows costs each line the same.
    std::unordered_map<WindowHandle, std::string> names_;
    std::function<void(const std::string&)> sink_;
    std::size_t kept_ = kDefaultKept;
    bool recordClockAndDelivery_ = true;
    bool lookupsOnly_ = false;
};

// A message number as the record writes it: its WM_, BM_, LB_ or CB_ name, or hex (0x...) for one it
// does not name.
std::string MessageName(std::uint32_t message);
// 8-bit text as the record writes it: in double quotes, with every byte below 0x20 or from 0x7F up, a
// double quote and a backslash written as a backslash, x and two upper-case hex digits.
std::string QuoteBytes(std::string_view bytes);

}  // namespace AolAutomation
