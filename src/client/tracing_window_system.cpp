#include "client/tracing_window_system.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "client/win_constants.h"

namespace AolAutomation {

namespace {

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string Match(MatchText text) {
    return text ? QuoteBytes(*text) : std::string("none");
}

std::string Bool(bool value) {
    return value ? "1" : "0";
}

// Seconds with three decimals, as clock readings and waits are recorded.
std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// What a send's line ends with when the send gave up waiting for its receiver.
std::string TimedOutMark(bool timedOut) {
    return timedOut ? " timed out" : "";
}

std::string Num(std::int64_t value) {
    return std::to_string(value);
}

std::string WParam(std::uint32_t message, std::uint32_t wParam) {
    if (message == WM_SYSCOMMAND) return Num(static_cast<std::int32_t>(wParam));
    return Num(wParam);
}

std::string InsertAfter(WindowHandle value) {
    if (value == HWND_TOPMOST) return "HWND_TOPMOST";
    if (value == HWND_NOTOPMOST) return "HWND_NOTOPMOST";
    return Hex(value);
}

// The bytes the callee left before the first NUL.
std::string_view Filled(std::span<const char> buffer) {
    std::size_t n = 0;
    while (n < buffer.size() && buffer[n] != '\0')
        ++n;
    return {buffer.data(), n};
}

}  // namespace

std::string MessageName(std::uint32_t message) {
    static const std::pair<std::uint32_t, const char*> kNames[] = {
        {WM_CLOSE, "WM_CLOSE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_TIMER, "WM_TIMER"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {BM_GETCHECK, "BM_GETCHECK"},
        {BM_SETCHECK, "BM_SETCHECK"},
        {BM_CLICK, "BM_CLICK"},
        {LB_ADDSTRING, "LB_ADDSTRING"},
        {LB_DELETESTRING, "LB_DELETESTRING"},
        {LB_RESETCONTENT, "LB_RESETCONTENT"},
        {LB_SETCURSEL, "LB_SETCURSEL"},
        {LB_GETCURSEL, "LB_GETCURSEL"},
        {LB_GETTEXT, "LB_GETTEXT"},
        {LB_GETTEXTLEN, "LB_GETTEXTLEN"},
        {LB_GETCOUNT, "LB_GETCOUNT"},
        {LB_GETITEMDATA, "LB_GETITEMDATA"},
        {LB_SETITEMDATA, "LB_SETITEMDATA"},
        {CB_ADDSTRING, "CB_ADDSTRING"},
        {CB_GETCOUNT, "CB_GETCOUNT"},
        {CB_GETLBTEXT, "CB_GETLBTEXT"},
        {CB_GETLBTEXTLEN, "CB_GETLBTEXTLEN"},
        {CB_SETCURSEL, "CB_SETCURSEL"},
    };
    for (const auto& [number, name] : kNames) {
        if (number == message) return name;
    }
    return Hex(message);
}

std::string QuoteBytes(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", u);
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

TracingWindowSystem::TracingWindowSystem(WindowSystem& inner) : inner_(&inner) {}

std::string TracedCall::Line() const {
    std::string line = operation + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        line += (i == 0 ? "" : ", ") + arguments[i];
    line += ")";
    if (!result.empty()) line += " = " + result;
    return line;
}

void TracingWindowSystem::NameHandle(WindowHandle window, std::string name) {
    names_.insert_or_assign(window, std::move(name));
}

std::string TracingWindowSystem::Handle(WindowHandle window) const {
    if (window == 0) return "0";
    const auto it = names_.find(window);
    return it == names_.end() ? Hex(window) : it->second;
}

void TracingWindowSystem::SetKept(std::size_t kept) {
    kept_ = kept;
    if (calls_.size() > kept_) {
        const auto drop = static_cast<std::ptrdiff_t>(calls_.size() - kept_);
        calls_.erase(calls_.begin(), calls_.begin() + drop);
        rows_.erase(rows_.begin(), rows_.begin() + drop);
    }
}

void TracingWindowSystem::Record(TracedCall call) {
    if (lookupsOnly_ && !call.operation.starts_with("FindWindow")) return;
    if (kept_ == 0) {
        if (sink_) sink_(call.Line());
        return;
    }
    std::string line = call.Line();
    if (sink_) sink_(line);
    // Dropping the oldest half at a time keeps each call's share of the moving constant.
    if (calls_.size() >= 2 * std::min(kept_, kKeepAll / 2)) {
        const auto drop = static_cast<std::ptrdiff_t>(calls_.size() - kept_ + 1);
        calls_.erase(calls_.begin(), calls_.begin() + drop);
        rows_.erase(rows_.begin(), rows_.begin() + drop);
    }
    calls_.push_back(std::move(line));
    rows_.push_back(std::move(call));
}

WindowHandle TracingWindowSystem::FindWindowA(MatchText className, MatchText caption) {
    const WindowHandle result = inner_->FindWindowA(className, caption);
    Record({"FindWindowA", {Match(className), Match(caption)}, Handle(result)});
    return result;
}

WindowHandle TracingWindowSystem::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                                MatchText caption) {
    const WindowHandle result = inner_->FindWindowExA(parent, after, className, caption);
    Record(
        {"FindWindowExA", {Handle(parent), Handle(after), Match(className), Match(caption)}, Handle(result)});
    return result;
}

std::int32_t TracingWindowSystem::GetWindowTextLengthA(WindowHandle window) {
    const std::int32_t result = inner_->GetWindowTextLengthA(window);
    Record({"GetWindowTextLengthA", {Handle(window)}, Num(result)});
    return result;
}

std::int32_t TracingWindowSystem::GetWindowTextA(WindowHandle window, std::span<char> buffer) {
    if (lookupsOnly_) return inner_->GetWindowTextA(window, buffer);
    const std::int32_t result = inner_->GetWindowTextA(window, buffer);
    Record({"GetWindowTextA",
            {Handle(window), Num(static_cast<std::int64_t>(buffer.size()))},
            Num(result) + " " + QuoteBytes(Filled(buffer))});
    return result;
}

std::int32_t TracingWindowSystem::GetClassNameA(WindowHandle window, std::span<char> buffer) {
    if (lookupsOnly_) return inner_->GetClassNameA(window, buffer);
    const std::int32_t result = inner_->GetClassNameA(window, buffer);
    Record({"GetClassNameA",
            {Handle(window), Num(static_cast<std::int64_t>(buffer.size()))},
            Num(result) + " " + QuoteBytes(Filled(buffer))});
    return result;
}

bool TracingWindowSystem::IsWindowVisible(WindowHandle window) {
    const bool result = inner_->IsWindowVisible(window);
    Record({"IsWindowVisible", {Handle(window)}, Bool(result)});
    return result;
}

std::uint32_t TracingWindowSystem::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
    std::uint32_t process = 0;
    const std::uint32_t result = inner_->GetWindowThreadProcessId(window, &process);
    if (processId != nullptr) *processId = process;
    Record({"GetWindowThreadProcessId", {Handle(window)}, Num(result) + " process " + Num(process)});
    return result;
}

std::int32_t TracingWindowSystem::SendMessageA(WindowHandle window, std::uint32_t message,
                                               std::uint32_t wParam, std::int32_t lParam) {
    const std::uint64_t timedOutBefore = inner_->SendsTimedOut();
    const std::int32_t result = inner_->SendMessageA(window, message, wParam, lParam);
    Record({"SendMessageA",
            {Handle(window), MessageName(message), WParam(message, wParam), Num(lParam)},
            Num(result) + TimedOutMark(inner_->SendsTimedOut() != timedOutBefore)});
    return result;
}

std::int32_t TracingWindowSystem::SendMessageTextA(WindowHandle window, std::uint32_t message,
                                                   std::uint32_t wParam, const std::string& text) {
    if (lookupsOnly_) return inner_->SendMessageTextA(window, message, wParam, text);
    const std::uint64_t timedOutBefore = inner_->SendsTimedOut();
    const std::int32_t result = inner_->SendMessageTextA(window, message, wParam, text);
    Record({"SendMessageA",
            {Handle(window), MessageName(message), WParam(message, wParam), QuoteBytes(text)},
            Num(result) + TimedOutMark(inner_->SendsTimedOut() != timedOutBefore)});
    return result;
}

std::int32_t TracingWindowSystem::SendMessageBufferA(WindowHandle window, std::uint32_t message,
                                                     std::uint32_t wParam, std::span<char> buffer) {
    if (lookupsOnly_) return inner_->SendMessageBufferA(window, message, wParam, buffer);
    const std::uint64_t timedOutBefore = inner_->SendsTimedOut();
    const std::int32_t result = inner_->SendMessageBufferA(window, message, wParam, buffer);
    Record({"SendMessageA",
            {Handle(window), MessageName(message), WParam(message, wParam),
             "buffer[" + Num(static_cast<std::int64_t>(buffer.size())) + "]"},
            Num(result) + " " + QuoteBytes(Filled(buffer)) +
                TimedOutMark(inner_->SendsTimedOut() != timedOutBefore)});
    return result;
}

std::uint64_t TracingWindowSystem::SendsTimedOut() {
    return inner_->SendsTimedOut();
}

bool TracingWindowSystem::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                       std::int32_t lParam) {
    const bool result = inner_->PostMessageA(window, message, wParam, lParam);
    Record({"PostMessageA",
            {Handle(window), MessageName(message), WParam(message, wParam), Num(lParam)},
            Bool(result)});
    return result;
}

MenuHandle TracingWindowSystem::GetMenu(WindowHandle window) {
    const MenuHandle result = inner_->GetMenu(window);
    Record({"GetMenu", {Handle(window)}, Hex(result)});
    return result;
}

MenuHandle TracingWindowSystem::GetSubMenu(MenuHandle menu, std::int32_t position) {
    const MenuHandle result = inner_->GetSubMenu(menu, position);
    Record({"GetSubMenu", {Hex(menu), Num(position)}, Hex(result)});
    return result;
}

std::int32_t TracingWindowSystem::GetMenuItemCount(MenuHandle menu) {
    const std::int32_t result = inner_->GetMenuItemCount(menu);
    Record({"GetMenuItemCount", {Hex(menu)}, Num(result)});
    return result;
}

std::uint32_t TracingWindowSystem::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    const std::uint32_t result = inner_->GetMenuItemID(menu, position);
    Record({"GetMenuItemID", {Hex(menu), Num(position)}, Num(static_cast<std::int32_t>(result))});
    return result;
}

std::int32_t TracingWindowSystem::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                                 std::uint32_t flags) {
    if (lookupsOnly_) return inner_->GetMenuStringA(menu, item, buffer, flags);
    const std::int32_t result = inner_->GetMenuStringA(menu, item, buffer, flags);
    Record(
        {"GetMenuStringA",
         {Hex(menu), Num(item), "buffer[" + Num(static_cast<std::int64_t>(buffer.size())) + "]", Num(flags)},
         Num(result) + " " + QuoteBytes(Filled(buffer))});
    return result;
}

bool TracingWindowSystem::GetCursorPos(Point& point) {
    const bool result = inner_->GetCursorPos(point);
    Record({"GetCursorPos", {}, Bool(result) + " (" + Num(point.x) + ", " + Num(point.y) + ")"});
    return result;
}

bool TracingWindowSystem::SetCursorPos(std::int32_t x, std::int32_t y) {
    const bool result = inner_->SetCursorPos(x, y);
    Record({"SetCursorPos", {Num(x), Num(y)}, Bool(result)});
    return result;
}

std::int32_t TracingWindowSystem::GetSystemMetrics(std::int32_t index) {
    const std::int32_t result = inner_->GetSystemMetrics(index);
    Record({"GetSystemMetrics", {Num(index)}, Num(result)});
    return result;
}

std::int32_t TracingWindowSystem::ScreenDotsPerInch() {
    const std::int32_t result = inner_->ScreenDotsPerInch();
    Record({"ScreenDotsPerInch", {}, Num(result)});
    return result;
}

bool TracingWindowSystem::SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x,
                                       std::int32_t y, std::int32_t cx, std::int32_t cy,
                                       std::uint32_t flags) {
    const bool result = inner_->SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
    Record({"SetWindowPos",
            {Handle(window), InsertAfter(insertAfter), Num(x), Num(y), Num(cx), Num(cy), Num(flags)},
            Bool(result)});
    return result;
}

bool TracingWindowSystem::ShowWindow(WindowHandle window, std::int32_t command) {
    const bool result = inner_->ShowWindow(window, command);
    Record({"ShowWindow", {Handle(window), Num(command)}, Bool(result)});
    return result;
}

bool TracingWindowSystem::ReleaseCapture() {
    const bool result = inner_->ReleaseCapture();
    Record({"ReleaseCapture", {}, Bool(result)});
    return result;
}

ProcessHandle TracingWindowSystem::OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) {
    const ProcessHandle result = inner_->OpenProcess(access, inherit, processId);
    Record({"OpenProcess", {Hex(access), Bool(inherit), Num(processId)}, Hex(result)});
    return result;
}

bool TracingWindowSystem::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                            std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    std::uint32_t count = 0;
    const bool result = inner_->ReadProcessMemory(process, address, buffer, &count);
    if (bytesRead != nullptr) *bytesRead = count;
    Record({"ReadProcessMemory",
            {Hex(process), Hex(address), Num(static_cast<std::int64_t>(buffer.size()))},
            Bool(result) + " read " + Num(count)});
    return result;
}

bool TracingWindowSystem::CloseHandle(ProcessHandle handle) {
    const bool result = inner_->CloseHandle(handle);
    Record({"CloseHandle", {Hex(handle)}, Bool(result)});
    return result;
}

void TracingWindowSystem::DeliverPendingMessages() {
    // Recorded first, so that what the delivered messages cause follows it in the record.
    if (recordClockAndDelivery_) Record({"DeliverPendingMessages", {}, ""});
    inner_->DeliverPendingMessages();
}

bool TracingWindowSystem::WaitForMessage(double seconds) {
    // Recorded before it returns, so that a sink shows the program asleep while it sleeps.
    if (recordClockAndDelivery_) Record({"WaitForMessage", {Seconds(seconds)}, ""});
    return inner_->WaitForMessage(seconds);
}

void TracingWindowSystem::WatchWindowChanges() {
    if (recordClockAndDelivery_) Record({"WatchWindowChanges", {}, ""});
    inner_->WatchWindowChanges();
}

void TracingWindowSystem::StopWatchingWindowChanges() {
    if (recordClockAndDelivery_) Record({"StopWatchingWindowChanges", {}, ""});
    inner_->StopWatchingWindowChanges();
}

double TracingWindowSystem::SecondsSinceMidnight() {
    const double result = inner_->SecondsSinceMidnight();
    if (recordClockAndDelivery_) Record({"SecondsSinceMidnight", {}, Seconds(result)});
    return result;
}

double TracingWindowSystem::SteadySeconds() {
    const double result = inner_->SteadySeconds();
    if (recordClockAndDelivery_) Record({"SteadySeconds", {}, Seconds(result)});
    return result;
}

}  // namespace AolAutomation
