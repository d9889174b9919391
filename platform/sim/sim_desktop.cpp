#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "client/real_clock.h"
#include "client/text_buffer.h"
#include "client/win_constants.h"

namespace AolAutomation::Sim {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kDayMicros = 86400LL * kMicrosPerSecond;

std::int64_t ToMicros(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whole-string, letter case ignored, as the window system matches classes and captions.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace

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
    WindowProc proc;
    MenuHandle menu = 0;
};

struct SimDesktop::Menu {
    struct Item {
        std::string text;
        std::uint32_t id = 0;
        MenuHandle subMenu = 0;
    };
    std::vector<Item> items;
};

struct SimDesktop::Task {
    TaskId id;
    std::int64_t due;
    std::function<void()> run;
};

struct SimDesktop::Region {
    std::uint32_t address;
    std::vector<std::uint8_t> bytes;
};

SimDesktop::SimDesktop(ClockMode mode) : mode_(mode) {}

SimDesktop::~SimDesktop() = default;

SimDesktop::Window* SimDesktop::Find(WindowHandle window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

const SimDesktop::Window* SimDesktop::Find(WindowHandle window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

std::vector<WindowHandle>& SimDesktop::SiblingsOf(const Window& window) {
    if (window.parent == 0) return topLevel_;
    return Find(window.parent)->children;
}

void SimDesktop::PlaceInOrder(Window& window, bool front) {
    auto& siblings = SiblingsOf(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    if (!front) {
        siblings.push_back(window.handle);
        return;
    }
    // Topmost top-level windows stay in front of all others.
    auto pos = siblings.begin();
    if (window.parent == 0 && !window.topmost) {
        while (pos != siblings.end() && Find(*pos)->topmost)
            ++pos;
    }
    siblings.insert(pos, window.handle);
}

WindowHandle SimDesktop::CreateWindow(const WindowSpec& spec) {
    if (spec.parent != 0 && Find(spec.parent) == nullptr) return 0;
    auto window = std::make_unique<Window>();
    window->handle = nextHandle_++;
    window->className = spec.className;
    window->text = spec.caption;
    window->parent = spec.parent;
    window->process = spec.process;
    window->visible = spec.visible;
    window->rect = spec.rect;
    Window& placed = *window;
    windows_[placed.handle] = std::move(window);
    received_[placed.handle];
    PlaceInOrder(placed, spec.parent == 0);
    return placed.handle;
}

void SimDesktop::DestroyWindow(WindowHandle handle) {
    Window* window = Find(handle);
    if (window == nullptr) return;
    for (WindowHandle child : std::vector<WindowHandle>(window->children))
        DestroyWindow(child);
    auto& siblings = SiblingsOf(*window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    windows_.erase(handle);
}

bool SimDesktop::IsWindow(WindowHandle window) const {
    return Find(window) != nullptr;
}

void SimDesktop::SetWindowProc(WindowHandle handle, WindowProc proc) {
    if (Window* window = Find(handle)) window->proc = std::move(proc);
}

std::int32_t SimDesktop::DefaultWindowProc(WindowHandle handle, const Message& message) {
    Window* window = Find(handle);
    if (window == nullptr) return 0;
    switch (message.message) {
        case WM_SETTEXT:
            window->text = message.text != nullptr ? *message.text : std::string();
            return 1;
        case WM_GETTEXTLENGTH:
            return static_cast<std::int32_t>(window->text.size());
        case WM_GETTEXT:
            return CopyToBuffer(window->text, message.buffer, message.wParam);
        case WM_CLOSE:
            DestroyWindow(handle);
            return 0;
        default:
            return 0;
    }
}

std::string SimDesktop::WindowText(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? std::string() : window->text;
}

void SimDesktop::SetWindowText(WindowHandle handle, std::string text) {
    if (Window* window = Find(handle)) window->text = std::move(text);
}

std::string SimDesktop::ClassName(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? std::string() : window->className;
}

WindowHandle SimDesktop::Parent(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : window->parent;
}

std::vector<WindowHandle> SimDesktop::Children(WindowHandle parent) const {
    if (parent == 0) return topLevel_;
    const Window* window = Find(parent);
    return window == nullptr ? std::vector<WindowHandle>() : window->children;
}

void SimDesktop::BringToTop(WindowHandle handle) {
    if (Window* window = Find(handle)) PlaceInOrder(*window, true);
}

bool SimDesktop::IsTopmost(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->topmost;
}

bool SimDesktop::IsMinimized(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->minimized;
}

Rect SimDesktop::Bounds(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window == nullptr ? Rect{} : window->rect;
}

bool SimDesktop::IsEnabled(WindowHandle handle) const {
    const Window* window = Find(handle);
    return window != nullptr && window->enabled;
}

void SimDesktop::SetEnabled(WindowHandle handle, bool enabled) {
    if (Window* window = Find(handle)) window->enabled = enabled;
}

const std::vector<ReceivedMessage>& SimDesktop::Received(WindowHandle window) const {
    static const std::vector<ReceivedMessage> none;
    auto it = received_.find(window);
    return it == received_.end() ? none : it->second;
}

// ---- time ----

std::int64_t SimDesktop::NowMicros() const {
    if (mode_ == ClockMode::Real) return ToMicros(RealSecondsSinceMidnight());
    return clockMicros_;
}

void SimDesktop::SetClock(double seconds) {
    clockMicros_ = ToMicros(seconds);
    deliveredSinceRead_ = true;
}

void SimDesktop::SetStep(double seconds) {
    stepMicros_ = std::max<std::int64_t>(1, ToMicros(seconds));
}

SimDesktop::TaskId SimDesktop::ScheduleAfter(double seconds, std::function<void()> task) {
    const TaskId id = nextTask_++;
    tasks_.push_back(Task{id, NowMicros() + std::max<std::int64_t>(0, ToMicros(seconds)), std::move(task)});
    return id;
}

void SimDesktop::Cancel(TaskId task) {
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == task; }),
                 tasks_.end());
}

bool SimDesktop::HasPending() const {
    if (!queue_.empty()) return true;
    const std::int64_t now = NowMicros();
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.due <= now; });
}

std::optional<double> SimDesktop::NextTaskIn() const {
    if (tasks_.empty()) return std::nullopt;
    std::int64_t next = tasks_.front().due;
    for (const Task& t : tasks_)
        next = std::min(next, t.due);
    return static_cast<double>(std::max<std::int64_t>(0, next - NowMicros())) / 1e6;
}

std::optional<double> SimDesktop::TaskDueIn(TaskId task) const {
    for (const Task& t : tasks_) {
        if (t.id == task) return static_cast<double>(std::max<std::int64_t>(0, t.due - NowMicros())) / 1e6;
    }
    return std::nullopt;
}

void SimDesktop::AdvanceVirtual(std::int64_t micros) {
    std::int64_t target = clockMicros_ + micros;
    for (const Task& t : tasks_) {
        if (t.due > clockMicros_ && t.due < target) target = t.due;
    }
    clockMicros_ = target;
}

void SimDesktop::RunDueTasks() {
    // Tasks due now, earliest first; each is removed before it runs, so a task may schedule or cancel others.
    while (true) {
        const std::int64_t now = NowMicros();
        auto due = tasks_.end();
        for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
            if (it->due <= now && (due == tasks_.end() || it->due < due->due)) due = it;
        }
        if (due == tasks_.end()) return;
        std::function<void()> run = std::move(due->run);
        tasks_.erase(due);
        run();
    }
}

void SimDesktop::RunFor(double seconds) {
    const std::int64_t end = NowMicros() + ToMicros(seconds);
    while (NowMicros() < end) {
        if (mode_ == ClockMode::Virtual && !HasPending()) {
            // Idle: jump to the next task or the end, whichever comes first.
            std::int64_t next = end;
            for (const Task& t : tasks_)
                next = std::min(next, t.due);
            clockMicros_ = std::max(clockMicros_, next);
            deliveredSinceRead_ = true;
            RunDueTasks();
        } else {
            DeliverPendingMessages();
        }
    }
}

void SimDesktop::DeliverPendingMessages() {
    if (mode_ == ClockMode::Virtual) {
        AdvanceVirtual(stepMicros_);
        deliveredSinceRead_ = true;
    }
    RunDueTasks();
    // Messages posted while these are dispatched wait for the next delivery.
    std::vector<Posted> pending;
    pending.swap(queue_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Posted p = pending[i];
        if (Find(p.window) == nullptr) continue;
        Message message{p.message, p.wParam, p.lParam, nullptr, {}, true};
        try {
            Deliver(p.window, message);
        } catch (...) {
            // The program ended inside a handler: what was not dispatched yet stays queued.
            queue_.insert(queue_.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          pending.end());
            throw;
        }
    }
    if (mode_ == ClockMode::Real && queue_.empty() && !HasPending()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double SimDesktop::SecondsSinceMidnight() {
    if (mode_ == ClockMode::Virtual) {
        // A loop that reads the clock without delivering still sees time pass, so it always ends.
        if (!deliveredSinceRead_) AdvanceVirtual(1);
        deliveredSinceRead_ = false;
    }
    return Now();
}

double SimDesktop::Now() const {
    const std::int64_t now = ((NowMicros() % kDayMicros) + kDayMicros) % kDayMicros;
    return static_cast<double>(now) / 1e6;
}

// ---- search and text ----

WindowHandle SimDesktop::FindWindowA(MatchText className, MatchText caption) {
    for (WindowHandle handle : topLevel_) {
        const Window& w = *Find(handle);
        if (className && !SameIgnoringCase(w.className, *className)) continue;
        if (caption && !SameIgnoringCase(w.text, *caption)) continue;
        return handle;
    }
    return 0;
}

WindowHandle SimDesktop::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                       MatchText caption) {
    const Window* p = Find(parent);
    if (p == nullptr) return 0;
    auto it = p->children.begin();
    if (after != 0) {
        it = std::find(p->children.begin(), p->children.end(), after);
        if (it == p->children.end()) return 0;
        ++it;
    }
    for (; it != p->children.end(); ++it) {
        const Window& w = *Find(*it);
        if (className && !SameIgnoringCase(w.className, *className)) continue;
        if (caption && !SameIgnoringCase(w.text, *caption)) continue;
        return w.handle;
    }
    return 0;
}

std::int32_t SimDesktop::GetWindowTextLengthA(WindowHandle handle) {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : static_cast<std::int32_t>(window->text.size());
}

std::int32_t SimDesktop::GetWindowTextA(WindowHandle handle, std::span<char> buffer) {
    const Window* window = Find(handle);
    if (window == nullptr) {
        if (!buffer.empty()) buffer[0] = '\0';
        return 0;
    }
    return CopyToBuffer(window->text, buffer, buffer.size());
}

bool SimDesktop::IsWindowVisible(WindowHandle handle) {
    for (const Window* w = Find(handle); w != nullptr; w = Find(w->parent)) {
        if (!w->visible) return false;
        if (w->parent == 0) return true;
    }
    return false;
}

std::uint32_t SimDesktop::GetWindowThreadProcessId(WindowHandle handle, std::uint32_t* processId) {
    const Window* window = Find(handle);
    const std::uint32_t process = window == nullptr ? 0 : window->process;
    if (processId != nullptr) *processId = process;
    return process == 0 ? 0 : process + 1;
}

// ---- messages ----

std::int32_t SimDesktop::Deliver(WindowHandle handle, const Message& message) {
    ReceivedMessage record{message.message, message.wParam, message.lParam,
                           message.text != nullptr ? *message.text : std::string(), message.posted};
    received_[handle].push_back(std::move(record));
    Window* window = Find(handle);
    if (window == nullptr) return 0;
    if (window->proc) {
        WindowProc proc = window->proc;  // the procedure may replace itself or destroy the window
        return proc(*this, handle, message);
    }
    return DefaultWindowProc(handle, message);
}

std::int32_t SimDesktop::SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                      std::int32_t lParam) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, lParam, nullptr, {}, false});
}

std::int32_t SimDesktop::SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                          const std::string& text) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, 0, &text, {}, false});
}

std::int32_t SimDesktop::SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                            std::span<char> buffer) {
    if (Find(window) == nullptr) return 0;
    return Deliver(window, Message{message, wParam, 0, nullptr, buffer, false});
}

bool SimDesktop::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) {
    if (Find(window) == nullptr) return false;
    queue_.push_back(Posted{window, message, wParam, lParam});
    return true;
}

// ---- menus ----

MenuHandle SimDesktop::CreateMenu() {
    const MenuHandle handle = nextMenu_++;
    menus_[handle];
    return handle;
}

void SimDesktop::AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::move(text), id, 0});
}

void SimDesktop::AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu) {
    auto it = menus_.find(menu);
    if (it != menus_.end()) it->second.items.push_back({std::move(text), 0xFFFFFFFFu, subMenu});
}

void SimDesktop::SetMenu(WindowHandle handle, MenuHandle menu) {
    if (Window* window = Find(handle)) window->menu = menu;
}

MenuHandle SimDesktop::GetMenu(WindowHandle handle) {
    const Window* window = Find(handle);
    return window == nullptr ? 0 : window->menu;
}

MenuHandle SimDesktop::GetSubMenu(MenuHandle menu, std::int32_t position) {
    auto it = menus_.find(menu);
    if (it == menus_.end() || position < 0 || position >= static_cast<std::int32_t>(it->second.items.size()))
        return 0;
    return it->second.items[static_cast<std::size_t>(position)].subMenu;
}

std::int32_t SimDesktop::GetMenuItemCount(MenuHandle menu) {
    auto it = menus_.find(menu);
    return it == menus_.end() ? -1 : static_cast<std::int32_t>(it->second.items.size());
}

std::uint32_t SimDesktop::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    auto it = menus_.find(menu);
    if (it == menus_.end() || position < 0 ||
        position >= static_cast<std::int32_t>(it->second.items.size())) {
        return 0xFFFFFFFFu;
    }
    const auto& item = it->second.items[static_cast<std::size_t>(position)];
    return item.subMenu != 0 ? 0xFFFFFFFFu : item.id;
}

std::int32_t SimDesktop::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                        std::uint32_t flags) {
    auto it = menus_.find(menu);
    if (it == menus_.end()) return 0;
    const auto& items = it->second.items;
    if ((flags & MF_BYPOSITION) != 0) {
        if (item >= items.size()) return 0;
        return CopyToBuffer(items[item].text, buffer, buffer.size());
    }
    // By command: this menu first, then the menus below it, as the window system searches.
    for (const auto& entry : items) {
        if (entry.subMenu == 0 && entry.id == item) return CopyToBuffer(entry.text, buffer, buffer.size());
    }
    for (const auto& entry : items) {
        if (entry.subMenu == 0) continue;
        if (const std::int32_t n = GetMenuStringA(entry.subMenu, item, buffer, flags); n > 0) return n;
    }
    return 0;
}

// ---- cursor, screen and placement ----

void SimDesktop::SetScreenSize(std::int32_t width, std::int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

bool SimDesktop::GetCursorPos(Point& point) {
    point = cursor_;
    return true;
}

bool SimDesktop::SetCursorPos(std::int32_t x, std::int32_t y) {
    // Pinned to the screen, as the window system does.
    cursor_.x = std::clamp(x, 0, screenWidth_ - 1);
    cursor_.y = std::clamp(y, 0, screenHeight_ - 1);
    return true;
}

std::int32_t SimDesktop::GetSystemMetrics(std::int32_t index) {
    if (index == SM_CXSCREEN) return screenWidth_;
    if (index == SM_CYSCREEN) return screenHeight_;
    return 0;
}

bool SimDesktop::SetWindowPos(WindowHandle handle, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                              std::int32_t cx, std::int32_t cy, std::uint32_t flags) {
    Window* window = Find(handle);
    if (window == nullptr) return false;
    if ((flags & SWP_NOMOVE) == 0) {
        window->rect.left = x;
        window->rect.top = y;
    }
    if ((flags & SWP_NOSIZE) == 0) {
        window->rect.width = cx;
        window->rect.height = cy;
    }
    if (insertAfter == HWND_TOPMOST) {
        if (window->parent == 0) window->topmost = true;
        PlaceInOrder(*window, true);
    } else if (insertAfter == HWND_NOTOPMOST) {
        window->topmost = false;
        PlaceInOrder(*window, true);
    } else if (insertAfter == HWND_TOP) {
        PlaceInOrder(*window, true);
    } else if (insertAfter == HWND_BOTTOM) {
        window->topmost = false;
        PlaceInOrder(*window, false);
    }
    return true;
}

bool SimDesktop::ShowWindow(WindowHandle handle, std::int32_t command) {
    Window* window = Find(handle);
    if (window == nullptr) return false;
    const bool wasVisible = window->visible;
    switch (command) {
        case SW_HIDE:
            window->visible = false;
            break;
        case SW_MINIMIZE:
            window->visible = true;
            window->minimized = true;
            break;
        case SW_RESTORE:
            window->visible = true;
            window->minimized = false;
            break;
        default:
            window->visible = true;
            break;
    }
    return wasVisible;
}

// ---- process memory ----

void SimDesktop::MapMemory(std::uint32_t process, std::uint32_t address, std::vector<std::uint8_t> bytes) {
    memory_[process].push_back(Region{address, std::move(bytes)});
}

std::uint32_t SimDesktop::AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes) {
    auto [it, fresh] = nextAddress_.try_emplace(process, 0x00400000u);
    const std::uint32_t address = it->second;
    // Keep regions apart, so a read that runs off one never lands in the next.
    it->second += static_cast<std::uint32_t>((bytes.size() + 0x1F) & ~std::size_t{0xF}) + 0x10;
    MapMemory(process, address, std::move(bytes));
    return address;
}

void SimDesktop::SetProcessOpenable(std::uint32_t process, bool openable) {
    openable_[process] = openable;
}

ProcessHandle SimDesktop::OpenProcess(std::uint32_t, bool, std::uint32_t processId) {
    if (processId == 0) return 0;
    auto it = openable_.find(processId);
    if (it != openable_.end() && !it->second) return 0;
    const ProcessHandle handle = nextProcessHandle_;
    nextProcessHandle_ += 4;
    processHandles_[handle] = processId;
    return handle;
}

bool SimDesktop::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                   std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    if (bytesRead != nullptr) *bytesRead = 0;
    auto handle = processHandles_.find(process);
    if (handle == processHandles_.end()) return false;
    auto regions = memory_.find(handle->second);
    if (regions == memory_.end()) return false;
    const std::uint64_t start = address;
    const std::uint64_t end = start + buffer.size();
    for (const Region& region : regions->second) {
        const std::uint64_t regionEnd = std::uint64_t{region.address} + region.bytes.size();
        if (start >= region.address && end <= regionEnd) {
            std::copy_n(region.bytes.begin() + static_cast<std::ptrdiff_t>(start - region.address),
                        buffer.size(), buffer.begin());
            if (bytesRead != nullptr) *bytesRead = static_cast<std::uint32_t>(buffer.size());
            return true;
        }
    }
    return false;
}

bool SimDesktop::CloseHandle(ProcessHandle handle) {
    return processHandles_.erase(handle) > 0;
}

}  // namespace AolAutomation::Sim
