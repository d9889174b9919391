// The simulated desktop put together: each call goes to the part that holds what it reads or changes.

#include "platform/sim/sim_window_system.h"

#include <utility>

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_menus.h"
#include "platform/sim/sim_popup_menus.h"
#include "platform/sim/sim_process_memory.h"
#include "platform/sim/sim_screen.h"
#include "platform/sim/sim_windows.h"

namespace AolAutomation::Sim {

SimWindowSystem::SimWindowSystem(ClockMode mode)
    : windows_(std::make_unique<SimWindows>(*this)),
      clock_(std::make_unique<SimClock>(mode)),
      memory_(std::make_unique<SimProcessMemory>()),
      menus_(std::make_unique<SimMenus>()),
      screen_(std::make_unique<SimScreen>()) {}

SimWindowSystem::~SimWindowSystem() = default;

// Windows.

WindowHandle SimWindowSystem::CreateWindow(const WindowSpec& spec) {
    return windows_->CreateWindow(spec);
}

void SimWindowSystem::DestroyWindow(WindowHandle window) {
    windows_->DestroyWindow(window);
}

bool SimWindowSystem::IsWindow(WindowHandle window) const {
    return windows_->IsWindow(window);
}

void SimWindowSystem::SetWindowProc(WindowHandle window, WindowProc proc) {
    windows_->SetWindowProc(window, std::move(proc));
}

std::int32_t SimWindowSystem::DefaultWindowProc(WindowHandle window, const Message& message) {
    return windows_->DefaultWindowProc(window, message);
}

std::string SimWindowSystem::WindowText(WindowHandle window) const {
    return windows_->WindowText(window);
}

void SimWindowSystem::SetWindowText(WindowHandle window, std::string text) {
    windows_->SetWindowText(window, std::move(text));
}

std::string SimWindowSystem::ClassName(WindowHandle window) const {
    return windows_->ClassName(window);
}

WindowHandle SimWindowSystem::Parent(WindowHandle window) const {
    return windows_->Parent(window);
}

std::vector<WindowHandle> SimWindowSystem::Children(WindowHandle parent) const {
    return windows_->Children(parent);
}

void SimWindowSystem::BringToTop(WindowHandle window) {
    windows_->BringToTop(window);
}

bool SimWindowSystem::IsTopmost(WindowHandle window) const {
    return windows_->IsTopmost(window);
}

bool SimWindowSystem::IsMinimized(WindowHandle window) const {
    return windows_->IsMinimized(window);
}

Rect SimWindowSystem::Bounds(WindowHandle window) const {
    return windows_->Bounds(window);
}

bool SimWindowSystem::IsEnabled(WindowHandle window) const {
    return windows_->IsEnabled(window);
}

void SimWindowSystem::SetEnabled(WindowHandle window, bool enabled) {
    windows_->SetEnabled(window, enabled);
}

const std::vector<ReceivedMessage>& SimWindowSystem::Received(WindowHandle window) const {
    return windows_->Received(window);
}

// Time.

void SimWindowSystem::SetClock(double seconds) {
    clock_->SetClock(seconds);
}

void SimWindowSystem::Advance(double seconds) {
    clock_->Advance(seconds);
}

double SimWindowSystem::Now() const {
    return clock_->Now();
}

double SimWindowSystem::SteadyNow() const {
    return clock_->SteadyNow();
}

void SimWindowSystem::SetIdleWait(std::function<void(double seconds)> wait) {
    clock_->SetIdleWait(std::move(wait));
}

void SimWindowSystem::SetStep(double seconds) {
    clock_->SetStep(seconds);
}

ClockMode SimWindowSystem::Mode() const {
    return clock_->Mode();
}

SimWindowSystem::TaskId SimWindowSystem::ScheduleAfter(double seconds, std::function<void()> task) {
    return clock_->ScheduleAfterFor(kProgramProcess, seconds, std::move(task));
}

SimWindowSystem::TaskId SimWindowSystem::ScheduleAfterFor(std::uint32_t process, double seconds,
                                                          std::function<void()> task) {
    return clock_->ScheduleAfterFor(process, seconds, std::move(task));
}

void SimWindowSystem::Cancel(TaskId task) {
    clock_->Cancel(task);
}

bool SimWindowSystem::HasPending() const {
    return windows_->HasPosted() || clock_->HasDueTask();
}

std::optional<double> SimWindowSystem::NextTaskIn() const {
    return clock_->NextTaskIn();
}

std::optional<double> SimWindowSystem::TaskDueIn(TaskId task) const {
    return clock_->TaskDueIn(task);
}

// Process memory.

void SimWindowSystem::MapMemory(std::uint32_t process, std::uint32_t address,
                                std::vector<std::uint8_t> bytes) {
    memory_->MapMemory(process, address, std::move(bytes));
}

std::uint32_t SimWindowSystem::AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes) {
    return memory_->AllocateMemory(process, std::move(bytes));
}

void SimWindowSystem::SetProcessOpenable(std::uint32_t process, bool openable) {
    memory_->SetProcessOpenable(process, openable);
}

std::size_t SimWindowSystem::OpenProcessHandles() const {
    return memory_->OpenProcessHandles();
}

void SimWindowSystem::NameProcess(std::uint32_t process, std::string name) {
    memory_->NameProcess(process, std::move(name));
}

std::string SimWindowSystem::ProcessName(std::uint32_t process) const {
    return memory_->ProcessName(process);
}

// Menus and popup menus.

MenuHandle SimWindowSystem::CreateMenu() {
    return menus_->CreateMenu();
}

void SimWindowSystem::AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id) {
    menus_->AppendMenuItem(menu, std::move(text), id);
}

void SimWindowSystem::AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu) {
    menus_->AppendSubMenu(menu, std::move(text), subMenu);
}

void SimWindowSystem::AppendMenuSeparator(MenuHandle menu) {
    menus_->AppendMenuSeparator(menu);
}

void SimWindowSystem::SetMenu(WindowHandle window, MenuHandle menu) {
    windows_->SetMenu(window, menu);
}

WindowHandle SimWindowSystem::TrackPopupMenu(MenuHandle menu, std::uint32_t process,
                                             std::function<void(std::uint32_t chosen)> chosen) {
    return SimPopupMenu::Track(*this, *menus_, menu, process, std::move(chosen));
}

// The screen.

void SimWindowSystem::SetScreenSize(std::int32_t width, std::int32_t height) {
    screen_->SetScreenSize(width, height);
}

Point SimWindowSystem::Cursor() const {
    return screen_->Cursor();
}

// The window-system seam.

WindowHandle SimWindowSystem::FindWindowA(MatchText className, MatchText caption) {
    return windows_->FindWindowA(className, caption);
}

WindowHandle SimWindowSystem::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                            MatchText caption) {
    return windows_->FindWindowExA(parent, after, className, caption);
}

std::int32_t SimWindowSystem::GetWindowTextLengthA(WindowHandle window) {
    return windows_->GetWindowTextLengthA(window);
}

std::int32_t SimWindowSystem::GetWindowTextA(WindowHandle window, std::span<char> buffer) {
    return windows_->GetWindowTextA(window, buffer);
}

std::int32_t SimWindowSystem::GetClassNameA(WindowHandle window, std::span<char> buffer) {
    return windows_->GetClassNameA(window, buffer);
}

bool SimWindowSystem::IsWindowVisible(WindowHandle window) {
    return windows_->IsWindowVisible(window);
}

std::uint32_t SimWindowSystem::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
    return windows_->GetWindowThreadProcessId(window, processId);
}

std::int32_t SimWindowSystem::SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                           std::int32_t lParam) {
    return windows_->SendMessageA(window, message, wParam, lParam);
}

std::int32_t SimWindowSystem::SendMessageTextA(WindowHandle window, std::uint32_t message,
                                               std::uint32_t wParam, const std::string& text) {
    return windows_->SendMessageTextA(window, message, wParam, text);
}

std::int32_t SimWindowSystem::SendMessageBufferA(WindowHandle window, std::uint32_t message,
                                                 std::uint32_t wParam, std::span<char> buffer) {
    return windows_->SendMessageBufferA(window, message, wParam, buffer);
}

bool SimWindowSystem::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                   std::int32_t lParam) {
    return windows_->PostMessageA(window, message, wParam, lParam);
}

MenuHandle SimWindowSystem::GetMenu(WindowHandle window) {
    return windows_->GetMenu(window);
}

MenuHandle SimWindowSystem::GetSubMenu(MenuHandle menu, std::int32_t position) {
    return menus_->GetSubMenu(menu, position);
}

std::int32_t SimWindowSystem::GetMenuItemCount(MenuHandle menu) {
    return menus_->GetMenuItemCount(menu);
}

std::uint32_t SimWindowSystem::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    return menus_->GetMenuItemID(menu, position);
}

std::int32_t SimWindowSystem::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                             std::uint32_t flags) {
    return menus_->GetMenuStringA(menu, item, buffer, flags);
}

bool SimWindowSystem::GetCursorPos(Point& point) {
    return screen_->GetCursorPos(point);
}

bool SimWindowSystem::SetCursorPos(std::int32_t x, std::int32_t y) {
    return screen_->SetCursorPos(x, y);
}

std::int32_t SimWindowSystem::GetSystemMetrics(std::int32_t index) {
    return screen_->GetSystemMetrics(index);
}

bool SimWindowSystem::SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x,
                                   std::int32_t y, std::int32_t cx, std::int32_t cy, std::uint32_t flags) {
    return windows_->SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}

bool SimWindowSystem::ShowWindow(WindowHandle window, std::int32_t command) {
    return windows_->ShowWindow(window, command);
}

ProcessHandle SimWindowSystem::OpenProcess(std::uint32_t, bool, std::uint32_t processId) {
    return memory_->OpenProcess(processId, windows_->OwnsAWindow(processId));
}

bool SimWindowSystem::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                        std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    return memory_->ReadProcessMemory(process, address, buffer, bytesRead);
}

bool SimWindowSystem::CloseHandle(ProcessHandle handle) {
    return memory_->CloseHandle(handle);
}

void SimWindowSystem::WatchWindowChanges() {
    windows_->WatchWindowChanges();
}

void SimWindowSystem::StopWatchingWindowChanges() {
    windows_->StopWatchingWindowChanges();
}

double SimWindowSystem::SecondsSinceMidnight() {
    return clock_->SecondsSinceMidnight();
}

double SimWindowSystem::SteadySeconds() {
    return clock_->SteadySeconds();
}

}  // namespace AolAutomation::Sim
