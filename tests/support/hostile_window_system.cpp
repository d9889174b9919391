#include "support/hostile_window_system.h"

#include <algorithm>
#include <limits>

#include "client/win_constants.h"

namespace AolAutomation::Testing {

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
// Past this many calls a routine is taken to be in a loop that lets no time pass.
constexpr std::uint64_t kMostCalls = 16000000;
// Handles no window system gave.
constexpr std::uint32_t kNeverMade = 0x7FFF0000;
// How many gone windows a lookup steps over before it gives up and answers 0.
constexpr int kMostSkips = 64;
// The real clock is read once in so many calls: often enough to stop a stalled routine within a moment,
// seldom enough to cost nothing beside the calls.
constexpr std::uint64_t kCallsPerRealClockRead = 256;

const char* const kLieNames[kLieKinds] = {"handles", "order",  "vanish",  "lengths", "counts",
                                          "texts",   "memory", "metrics", "results"};

std::size_t Index(Lie kind) {
    return static_cast<std::size_t>(kind);
}

// Lies about how often a thing happens that happen once per call would be over at once: windows vanish
// and change places at a tenth of the rate.
double Scale(Lie kind) {
    return kind == Lie::Vanish || kind == Lie::Order ? 0.1 : 1.0;
}

template <typename T, std::size_t N>
T PickFrom(const T (&values)[N], std::int64_t pick) {
    return values[static_cast<std::size_t>(pick) % N];
}

}  // namespace

std::string LiePlan::Describe() const {
    std::string text;
    for (std::size_t i = 0; i < kLieKinds; ++i) {
        if (rules[i].rate == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::string(kLieNames[i]) + " " + std::to_string(rules[i].rate);
        if (rules[i].sticky) text += " always #" + std::to_string(rules[i].stickyPick);
    }
    if (longTexts) text += text.empty() ? "long texts" : ", long texts";
    if (sameWindowAgain) text += text.empty() ? "the same window again" : ", the same window again";
    if (windowsInTurn >= 2)
        text += (text.empty() ? "" : ", ") + std::to_string(windowsInTurn) + " windows in turn from #" +
                std::to_string(ringStart);
    if (!hugeCounts) text += text.empty() ? "no huge counts" : ", no huge counts";
    return text.empty() ? "honest" : text;
}

LiePlan DrawPlan(std::uint64_t seed) {
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + 1);
    LiePlan plan;
    for (LieRule& rule : plan.rules) {
        const std::uint64_t roll = random() % 20;
        rule.rate = roll < 7 ? 0 : roll < 13 ? 0.02 : roll < 18 ? 0.2 : 1.0;
        rule.sticky = random() % 10 < 3;
        rule.stickyPick = static_cast<std::int64_t>(random() % 16);
    }
    return plan;
}

HostileWindowSystem::HostileWindowSystem(WindowSystem& inner, const LiePlan& plan, std::uint64_t seed)
    : ForwardingWindowSystem(inner), plan_(plan), random_(seed) {}

std::int64_t HostileWindowSystem::Draw(std::int64_t below) {
    if (below <= 0) return 0;
    return static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(below));
}

bool HostileWindowSystem::Lies(Lie kind, std::int64_t& pick) {
    const LieRule& rule = plan_.rules[Index(kind)];
    const double rate = rule.rate * Scale(kind);
    if (rate == 0 || std::uniform_real_distribution<double>(0, 1)(random_) >= rate) return false;
    pick = rule.sticky ? rule.stickyPick : Draw(1 << 16);
    ++lies_;
    return true;
}

// Throws once; the calls the routine's clean-up makes as the exception goes through it then pass.
void HostileWindowSystem::Stop() {
    if (stopped_) return;
    stopped_ = true;
    throw HostileDeadline();
}

void HostileWindowSystem::Enter() {
    if (++calls_ > kMostCalls) Stop();
    if (calls_ % kCallsPerRealClockRead == 0 && Testing::ThreadCpuClock::now() > realDeadline_) Stop();
    std::int64_t pick = 0;
    if (!seen_.empty() && Lies(Lie::Vanish, pick))
        gone_.insert(seen_[static_cast<std::size_t>(Draw(static_cast<std::int64_t>(seen_.size())))]);
}

WindowHandle HostileWindowSystem::Seen(WindowHandle window) {
    if (window != 0 && seenSet_.insert(window).second) seen_.push_back(window);
    return window;
}

std::int32_t HostileWindowSystem::LyingLength(std::int32_t honest, std::int64_t pick) {
    // Long texts: the longest caption and text a read believes, and past them.
    const std::int64_t longest = plan_.longTexts ? 1 << 16 : 4096;
    const std::int64_t longer = plan_.longTexts ? 1 << 20 : 4097;
    const std::int64_t past = plan_.longTexts ? 1 << 24 : 4096;
    const std::int64_t values[] = {-1, kLeast, kMost,        1000000000,   longest,         longer,
                                   0,  past,   honest + 1ll, honest - 1ll, honest * 2ll + 5};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(PickFrom(values, pick), kLeast, kMost));
}

std::int32_t HostileWindowSystem::LyingCount(std::int32_t honest, std::int64_t pick) {
    const std::int64_t most = plan_.hugeCounts ? kMost : 64;
    const std::int64_t many = plan_.hugeCounts ? 1000000000 : 40;
    const std::int64_t past = plan_.hugeCounts ? 65537 : 20;
    const std::int64_t values[] = {-1, -7, kLeast, most, many, past, 0, honest + 3ll};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(PickFrom(values, pick), kLeast, kMost));
}

// Writes any bytes into the buffer, never past its end, and tells any count. The bytes come from one draw
// stretched by a cheap generator, so a buffer of a megabyte costs the harness little beside the routine.
std::int32_t HostileWindowSystem::LyingCopy(std::span<char> buffer, std::int32_t honest, std::int64_t pick) {
    const std::size_t written = static_cast<std::size_t>(Draw(static_cast<std::int64_t>(buffer.size()) + 1));
    std::uint32_t state = static_cast<std::uint32_t>(random_()) | 1u;
    for (std::size_t i = 0; i < written; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        buffer[i] = static_cast<char>(1 + state % 255);
    }
    const std::int64_t size = static_cast<std::int64_t>(buffer.size());
    const std::int64_t values[] = {-1,    size, size + 100, kMost, 0, static_cast<std::int64_t>(written),
                                   honest};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(PickFrom(values, pick), kLeast, kMost));
}

WindowHandle HostileWindowSystem::FindWindowA(MatchText className, MatchText caption) {
    Enter();
    WindowHandle found = ForwardingWindowSystem::FindWindowA(className, caption);
    std::int64_t pick = 0;
    if (Lies(Lie::Handles, pick)) {
        const WindowHandle lies[] = {0,
                                     seen_.empty() ? 0 : seen_[static_cast<std::size_t>(pick) % seen_.size()],
                                     kNeverMade + static_cast<std::uint32_t>(pick)};
        return PickFrom(lies, pick);
    }
    return Gone(found) ? 0 : Seen(found);
}

WindowHandle HostileWindowSystem::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                                MatchText caption) {
    Enter();
    if (Gone(parent)) return 0;
    if (plan_.sameWindowAgain && after != 0) return after;
    if (plan_.windowsInTurn >= 2 && after != 0) return InTurn(parent, after, className, caption);
    std::int64_t pick = 0;
    if (Lies(Lie::Handles, pick)) {
        const WindowHandle lies[] = {
            0, after, seen_.empty() ? 0 : seen_[static_cast<std::size_t>(pick) % seen_.size()],
            kNeverMade + static_cast<std::uint32_t>(pick), gone_.empty() ? parent : *gone_.begin()};
        return PickFrom(lies, pick);
    }
    WindowHandle found = ForwardingWindowSystem::FindWindowExA(parent, after, className, caption);
    if (after == 0 && found != 0 && Lies(Lie::Order, pick))
        found = ForwardingWindowSystem::FindWindowExA(parent, found, className, caption);
    for (int skips = 0; found != 0 && Gone(found); ++skips)
        found =
            skips < kMostSkips ? ForwardingWindowSystem::FindWindowExA(parent, found, className, caption) : 0;
    return Seen(found);
}

WindowHandle HostileWindowSystem::InTurn(WindowHandle parent, WindowHandle after, MatchText className,
                                         MatchText caption) {
    std::vector<WindowHandle> ring;
    int skipped = 0;
    for (WindowHandle found = ForwardingWindowSystem::FindWindowExA(parent, 0, className, caption);
         found != 0 && static_cast<int>(ring.size()) < plan_.windowsInTurn;
         found = ForwardingWindowSystem::FindWindowExA(parent, found, className, caption)) {
        if (skipped < plan_.ringStart)
            ++skipped;
        else
            ring.push_back(found);
    }
    while (static_cast<int>(ring.size()) < plan_.windowsInTurn)
        ring.push_back(kNeverMade + static_cast<std::uint32_t>(ring.size()));
    const auto at = std::find(ring.begin(), ring.end(), after);
    return Seen(at == ring.end() || at + 1 == ring.end() ? ring.front() : *(at + 1));
}

std::int32_t HostileWindowSystem::GetWindowTextLengthA(WindowHandle window) {
    Enter();
    if (Gone(window)) return 0;
    const std::int32_t honest = ForwardingWindowSystem::GetWindowTextLengthA(window);
    std::int64_t pick = 0;
    return Lies(Lie::Lengths, pick) ? LyingLength(honest, pick) : honest;
}

std::int32_t HostileWindowSystem::GetWindowTextA(WindowHandle window, std::span<char> buffer) {
    Enter();
    if (Gone(window)) {
        if (!buffer.empty()) buffer[0] = '\0';
        return 0;
    }
    const std::int32_t honest = ForwardingWindowSystem::GetWindowTextA(window, buffer);
    std::int64_t pick = 0;
    return Lies(Lie::Texts, pick) ? LyingCopy(buffer, honest, pick) : honest;
}

std::int32_t HostileWindowSystem::GetClassNameA(WindowHandle window, std::span<char> buffer) {
    Enter();
    if (Gone(window)) {
        if (!buffer.empty()) buffer[0] = '\0';
        return 0;
    }
    const std::int32_t honest = ForwardingWindowSystem::GetClassNameA(window, buffer);
    std::int64_t pick = 0;
    return Lies(Lie::Texts, pick) ? LyingCopy(buffer, honest, pick) : honest;
}

bool HostileWindowSystem::IsWindowVisible(WindowHandle window) {
    Enter();
    if (Gone(window)) return false;
    const bool honest = ForwardingWindowSystem::IsWindowVisible(window);
    std::int64_t pick = 0;
    return Lies(Lie::Results, pick) ? !honest : honest;
}

std::uint32_t HostileWindowSystem::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
    Enter();
    if (Gone(window)) {
        if (processId != nullptr) *processId = 0;
        return 0;
    }
    const std::uint32_t thread = ForwardingWindowSystem::GetWindowThreadProcessId(window, processId);
    std::int64_t pick = 0;
    if (processId != nullptr && Lies(Lie::Results, pick)) *processId = static_cast<std::uint32_t>(pick);
    return thread;
}

std::int32_t HostileWindowSystem::SendMessageA(WindowHandle window, std::uint32_t message,
                                               std::uint32_t wParam, std::int32_t lParam) {
    Enter();
    if (Gone(window)) return 0;
    const std::int32_t honest = ForwardingWindowSystem::SendMessageA(window, message, wParam, lParam);
    std::int64_t pick = 0;
    // A list that walks in circles: it claims the most entries and answers past its end from its start.
    if (plan_.windowsInTurn >= 2 && plan_.hugeCounts) {
        if (message == LB_GETCOUNT) return kMost;
        const bool entry = message == LB_GETITEMDATA || message == LB_GETTEXTLEN;
        const std::int32_t count =
            entry ? ForwardingWindowSystem::SendMessageA(window, LB_GETCOUNT, 0, 0) : 0;
        if (entry && count > 0 && wParam >= static_cast<std::uint32_t>(count))
            return ForwardingWindowSystem::SendMessageA(window, message,
                                                        wParam % static_cast<std::uint32_t>(count), lParam);
    }
    if (message == WM_GETTEXTLENGTH || message == LB_GETTEXTLEN)
        return Lies(Lie::Lengths, pick) ? LyingLength(honest, pick) : honest;
    if (message == LB_GETCOUNT) return Lies(Lie::Counts, pick) ? LyingCount(honest, pick) : honest;
    const std::int64_t results[] = {0, 1, -1, kMost, kLeast, pick};
    return Lies(Lie::Results, pick) ? static_cast<std::int32_t>(PickFrom(results, pick)) : honest;
}

std::int32_t HostileWindowSystem::SendMessageTextA(WindowHandle window, std::uint32_t message,
                                                   std::uint32_t wParam, const std::string& text) {
    Enter();
    if (Gone(window)) return 0;
    const std::int32_t honest = ForwardingWindowSystem::SendMessageTextA(window, message, wParam, text);
    std::int64_t pick = 0;
    const std::int32_t results[] = {0, 1, -1, kMost};
    return Lies(Lie::Results, pick) ? PickFrom(results, pick) : honest;
}

std::int32_t HostileWindowSystem::SendMessageBufferA(WindowHandle window, std::uint32_t message,
                                                     std::uint32_t wParam, std::span<char> buffer) {
    Enter();
    if (Gone(window)) return 0;
    if (plan_.windowsInTurn >= 2 && plan_.hugeCounts && message == LB_GETTEXT) {
        const std::int32_t count = ForwardingWindowSystem::SendMessageA(window, LB_GETCOUNT, 0, 0);
        if (count > 0) wParam %= static_cast<std::uint32_t>(count);
    }
    const std::int32_t honest = ForwardingWindowSystem::SendMessageBufferA(window, message, wParam, buffer);
    std::int64_t pick = 0;
    return Lies(Lie::Texts, pick) ? LyingCopy(buffer, honest, pick) : honest;
}

bool HostileWindowSystem::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                       std::int32_t lParam) {
    Enter();
    if (Gone(window)) return false;
    return ForwardingWindowSystem::PostMessageA(window, message, wParam, lParam);
}

MenuHandle HostileWindowSystem::GetMenu(WindowHandle window) {
    Enter();
    if (Gone(window)) return 0;
    const MenuHandle honest = ForwardingWindowSystem::GetMenu(window);
    std::int64_t pick = 0;
    return Lies(Lie::Results, pick) ? static_cast<MenuHandle>(pick % 3 == 0 ? 0 : kNeverMade + pick) : honest;
}

MenuHandle HostileWindowSystem::GetSubMenu(MenuHandle menu, std::int32_t position) {
    Enter();
    const MenuHandle honest = ForwardingWindowSystem::GetSubMenu(menu, position);
    std::int64_t pick = 0;
    // A submenu that is its own menu again, or none, or one never made.
    const MenuHandle lies[] = {menu, 0, static_cast<MenuHandle>(kNeverMade + pick)};
    return Lies(Lie::Results, pick) ? PickFrom(lies, pick) : honest;
}

std::int32_t HostileWindowSystem::GetMenuItemCount(MenuHandle menu) {
    Enter();
    const std::int32_t honest = ForwardingWindowSystem::GetMenuItemCount(menu);
    std::int64_t pick = 0;
    return Lies(Lie::Counts, pick) ? LyingCount(honest, pick) : honest;
}

std::uint32_t HostileWindowSystem::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    Enter();
    const std::uint32_t honest = ForwardingWindowSystem::GetMenuItemID(menu, position);
    std::int64_t pick = 0;
    const std::uint32_t lies[] = {0, 0xFFFFFFFFu, static_cast<std::uint32_t>(pick), 0x7FFFFFFFu};
    return Lies(Lie::Results, pick) ? PickFrom(lies, pick) : honest;
}

std::int32_t HostileWindowSystem::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                                 std::uint32_t flags) {
    Enter();
    const std::int32_t honest = ForwardingWindowSystem::GetMenuStringA(menu, item, buffer, flags);
    std::int64_t pick = 0;
    return Lies(Lie::Texts, pick) ? LyingCopy(buffer, honest, pick) : honest;
}

bool HostileWindowSystem::GetCursorPos(Point& point) {
    Enter();
    const bool honest = ForwardingWindowSystem::GetCursorPos(point);
    std::int64_t pick = 0;
    if (!Lies(Lie::Metrics, pick)) return honest;
    const std::int32_t values[] = {0, -1, kMost, kLeast, 1 << 20};
    point = Point{PickFrom(values, pick), PickFrom(values, pick / 5)};
    return pick % 2 == 0;
}

bool HostileWindowSystem::SetCursorPos(std::int32_t x, std::int32_t y) {
    Enter();
    return ForwardingWindowSystem::SetCursorPos(x, y);
}

std::int32_t HostileWindowSystem::GetSystemMetrics(std::int32_t index) {
    Enter();
    const std::int32_t honest = ForwardingWindowSystem::GetSystemMetrics(index);
    std::int64_t pick = 0;
    const std::int32_t values[] = {0, -1, kMost, kLeast, 1};
    return Lies(Lie::Metrics, pick) ? PickFrom(values, pick) : honest;
}

std::int32_t HostileWindowSystem::ScreenDotsPerInch() {
    Enter();
    const std::int32_t honest = ForwardingWindowSystem::ScreenDotsPerInch();
    std::int64_t pick = 0;
    const std::int32_t values[] = {0, -1, kMost, kLeast, 1};
    return Lies(Lie::Metrics, pick) ? PickFrom(values, pick) : honest;
}

bool HostileWindowSystem::SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x,
                                       std::int32_t y, std::int32_t cx, std::int32_t cy,
                                       std::uint32_t flags) {
    Enter();
    if (Gone(window)) return false;
    return ForwardingWindowSystem::SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}

bool HostileWindowSystem::ShowWindow(WindowHandle window, std::int32_t command) {
    Enter();
    if (Gone(window)) return false;
    return ForwardingWindowSystem::ShowWindow(window, command);
}

ProcessHandle HostileWindowSystem::OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) {
    Enter();
    const ProcessHandle honest = ForwardingWindowSystem::OpenProcess(access, inherit, processId);
    std::int64_t pick = 0;
    if (!Lies(Lie::Memory, pick)) return honest;
    // Refused; the handle is closed here so that a lie leaks nothing.
    if (honest != 0) ForwardingWindowSystem::CloseHandle(honest);
    return 0;
}

bool HostileWindowSystem::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                            std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    Enter();
    const bool honest = ForwardingWindowSystem::ReadProcessMemory(process, address, buffer, bytesRead);
    std::int64_t pick = 0;
    if (!Lies(Lie::Memory, pick)) return honest;
    for (std::uint8_t& byte : buffer)
        byte = static_cast<std::uint8_t>(Draw(256));
    const std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    const std::uint32_t counts[] = {0, size / 2, size + 1000, 0xFFFFFFFFu, size};
    if (bytesRead != nullptr) *bytesRead = PickFrom(counts, pick);
    return pick % 3 != 0;
}

void HostileWindowSystem::DeliverPendingMessages() {
    Enter();
    ForwardingWindowSystem::DeliverPendingMessages();
    // Time passes in a delivery: a loop that delivers and never reads the clock meets the deadline here.
    SteadySeconds();
}

bool HostileWindowSystem::WaitForMessage(double seconds) {
    Enter();
    return ForwardingWindowSystem::WaitForMessage(seconds);
}

double HostileWindowSystem::SteadySeconds() {
    const double now = ForwardingWindowSystem::SteadySeconds();
    if (now > deadline_) Stop();
    return now;
}

}  // namespace AolAutomation::Testing
