// The simulated desktop put together: each call goes to the part that holds what it reads or changes.

#include "platform/sim/sim_desktop.h"

#include <utility>

#include "platform/sim/sim_desktop_clock.h"
#include "platform/sim/sim_desktop_memory.h"
#include "platform/sim/sim_desktop_menus.h"
#include "platform/sim/sim_desktop_popup_menus.h"
#include "platform/sim/sim_desktop_screen.h"
#include "platform/sim/sim_desktop_windows.h"

namespace AolAutomation::Sim {

SimDesktop::SimDesktop(ClockMode mode)
    : windows_(std::make_unique<SimWindows>(*this)),
      clock_(std::make_unique<SimClock>(mode)),
      memory_(std::make_unique<SimProcessMemory>()),
      menus_(std::make_unique<SimMenus>()),
      screen_(std::make_unique<SimScreen>()) {}

SimDesktop::~SimDesktop() = default;

// Windows.

WindowHandle SimDesktop::CreateWindow(const WindowSpec& spec) {
    return windows_->CreateWindow(spec);
}

void SimDesktop::DestroyWindow(WindowHandle window) {
    windows_->DestroyWindow(window);
}

bool SimDesktop::IsWindow(WindowHandle window) const {
    return windows_->IsWindow(window);
}

void SimDesktop::SetWindowProc(WindowHandle window, WindowProc proc) {
    windows_->SetWindowProc(window, std::move(proc));
}

std::int32_t SimDesktop::DefaultWindowProc(WindowHandle window, const Message& message) {
    return windows_->DefaultWindowProc(window, message);
}

std::string SimDesktop::WindowText(WindowHandle window) const {
    return windows_->WindowText(window);
}

void SimDesktop::SetWindowText(WindowHandle window, std::string text) {
    windows_->SetWindowText(window, std::move(text));
}

std::string SimDesktop::ClassName(WindowHandle window) const {
    return windows_->ClassName(window);
}

WindowHandle SimDesktop::Parent(WindowHandle window) const {
    return windows_->Parent(window);
}

std::vector<WindowHandle> SimDesktop::Children(WindowHandle parent) const {
    return windows_->Children(parent);
}

void SimDesktop::BringToTop(WindowHandle window) {
    windows_->BringToTop(window);
}

bool SimDesktop::IsTopmost(WindowHandle window) const {
    return windows_->IsTopmost(window);
}

bool SimDesktop::IsMinimized(WindowHandle window) const {
    return windows_->IsMinimized(window);
}

Rect SimDesktop::Bounds(WindowHandle window) const {
    return windows_->Bounds(window);
}

bool SimDesktop::IsEnabled(WindowHandle window) const {
    return windows_->IsEnabled(window);
}

void SimDesktop::SetEnabled(WindowHandle window, bool enabled) {
    windows_->SetEnabled(window, enabled);
}

const std::vector<ReceivedMessage>& SimDesktop::Received(WindowHandle window) const {
    return windows_->Received(window);
}

// Time.

void SimDesktop::SetClock(double seconds) {
    clock_->SetClock(seconds);
}

void SimDesktop::Advance(double seconds) {
    clock_->Advance(seconds);
}

double SimDesktop::Now() const {
    return clock_->Now();
}

double SimDesktop::SteadyNow() const {
    return clock_->SteadyNow();
}

void SimDesktop::SetIdleWait(std::function<void(double seconds)> wait) {
    clock_->SetIdleWait(std::move(wait));
}

void SimDesktop::SetStep(double seconds) {
    clock_->SetStep(seconds);
}

ClockMode SimDesktop::Mode() const {
    return clock_->Mode();
}

SimDesktop::TaskId SimDesktop::ScheduleAfter(double seconds, std::function<void()> task) {
    return clock_->ScheduleAfterFor(kProgramProcess, seconds, std::move(task));
}

SimDesktop::TaskId SimDesktop::ScheduleAfterFor(std::uint32_t process, double seconds,
                                                std::function<void()> task) {
    return clock_->ScheduleAfterFor(process, seconds, std::move(task));
}

void SimDesktop::Cancel(TaskId task) {
    clock_->Cancel(task);
}

bool SimDesktop::HasPending() const {
    return windows_->HasPosted() || clock_->HasDueTask();
}

std::optional<double> SimDesktop::NextTaskIn() const {
    return clock_->NextTaskIn();
}

std::optional<double> SimDesktop::TaskDueIn(TaskId task) const {
    return clock_->TaskDueIn(task);
}

// Process memory.

void SimDesktop::MapMemory(std::uint32_t process, std::uint32_t address, std::vector<std::uint8_t> bytes) {
    memory_->MapMemory(process, address, std::move(bytes));
}

std::uint32_t SimDesktop::AllocateMemory(std::uint32_t process, std::vector<std::uint8_t> bytes) {
    return memory_->AllocateMemory(process, std::move(bytes));
}

void SimDesktop::SetProcessOpenable(std::uint32_t process, bool openable) {
    memory_->SetProcessOpenable(process, openable);
}

std::size_t SimDesktop::OpenProcessHandles() const {
    return memory_->OpenProcessHandles();
}

void SimDesktop::NameProcess(std::uint32_t process, std::string name) {
    memory_->NameProcess(process, std::move(name));
}

std::string SimDesktop::ProcessName(std::uint32_t process) const {
    return memory_->ProcessName(process);
}

// Menus and popup menus.

MenuHandle SimDesktop::CreateMenu() {
    return menus_->CreateMenu();
}

void SimDesktop::AppendMenuItem(MenuHandle menu, std::string text, std::uint32_t id) {
    menus_->AppendMenuItem(menu, std::move(text), id);
}

void SimDesktop::AppendSubMenu(MenuHandle menu, std::string text, MenuHandle subMenu) {
    menus_->AppendSubMenu(menu, std::move(text), subMenu);
}

void SimDesktop::AppendMenuSeparator(MenuHandle menu) {
    menus_->AppendMenuSeparator(menu);
}

void SimDesktop::SetMenu(WindowHandle window, MenuHandle menu) {
    windows_->SetMenu(window, menu);
}

WindowHandle SimDesktop::TrackPopupMenu(MenuHandle menu, std::uint32_t process,
                                        std::function<void(std::uint32_t chosen)> chosen) {
    return SimPopupMenu::Track(*this, *menus_, menu, process, std::move(chosen));
}

// The screen.

void SimDesktop::SetScreenSize(std::int32_t width, std::int32_t height) {
    screen_->SetScreenSize(width, height);
}

Point SimDesktop::Cursor() const {
    return screen_->Cursor();
}

// The window-system seam.

WindowHandle SimDesktop::FindWindowA(MatchText className, MatchText caption) {
    return windows_->FindWindowA(className, caption);
}

WindowHandle SimDesktop::FindWindowExA(WindowHandle parent, WindowHandle after, MatchText className,
                                       MatchText caption) {
    return windows_->FindWindowExA(parent, after, className, caption);
}

std::int32_t SimDesktop::GetWindowTextLengthA(WindowHandle window) {
    return windows_->GetWindowTextLengthA(window);
}

std::int32_t SimDesktop::GetWindowTextA(WindowHandle window, std::span<char> buffer) {
    return windows_->GetWindowTextA(window, buffer);
}

std::int32_t SimDesktop::GetClassNameA(WindowHandle window, std::span<char> buffer) {
    return windows_->GetClassNameA(window, buffer);
}

bool SimDesktop::IsWindowVisible(WindowHandle window) {
    return windows_->IsWindowVisible(window);
}

std::uint32_t SimDesktop::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
    return windows_->GetWindowThreadProcessId(window, processId);
}

std::int32_t SimDesktop::SendMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                      std::int32_t lParam) {
    return windows_->SendMessageA(window, message, wParam, lParam);
}

std::int32_t SimDesktop::SendMessageTextA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                          const std::string& text) {
    return windows_->SendMessageTextA(window, message, wParam, text);
}

std::int32_t SimDesktop::SendMessageBufferA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                            std::span<char> buffer) {
    return windows_->SendMessageBufferA(window, message, wParam, buffer);
}

bool SimDesktop::PostMessageA(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                              std::int32_t lParam) {
    return windows_->PostMessageA(window, message, wParam, lParam);
}

MenuHandle SimDesktop::GetMenu(WindowHandle window) {
    return windows_->GetMenu(window);
}

MenuHandle SimDesktop::GetSubMenu(MenuHandle menu, std::int32_t position) {
    return menus_->GetSubMenu(menu, position);
}

std::int32_t SimDesktop::GetMenuItemCount(MenuHandle menu) {
    return menus_->GetMenuItemCount(menu);
}

std::uint32_t SimDesktop::GetMenuItemID(MenuHandle menu, std::int32_t position) {
    return menus_->GetMenuItemID(menu, position);
}

std::int32_t SimDesktop::GetMenuStringA(MenuHandle menu, std::uint32_t item, std::span<char> buffer,
                                        std::uint32_t flags) {
    return menus_->GetMenuStringA(menu, item, buffer, flags);
}

bool SimDesktop::GetCursorPos(Point& point) {
    return screen_->GetCursorPos(point);
}

bool SimDesktop::SetCursorPos(std::int32_t x, std::int32_t y) {
    return screen_->SetCursorPos(x, y);
}

std::int32_t SimDesktop::GetSystemMetrics(std::int32_t index) {
    return screen_->GetSystemMetrics(index);
}

bool SimDesktop::SetWindowPos(WindowHandle window, WindowHandle insertAfter, std::int32_t x, std::int32_t y,
                              std::int32_t cx, std::int32_t cy, std::uint32_t flags) {
    return windows_->SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}

bool SimDesktop::ShowWindow(WindowHandle window, std::int32_t command) {
    return windows_->ShowWindow(window, command);
}

ProcessHandle SimDesktop::OpenProcess(std::uint32_t, bool, std::uint32_t processId) {
    return memory_->OpenProcess(processId, windows_->OwnsAWindow(processId));
}

bool SimDesktop::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                   std::span<std::uint8_t> buffer, std::uint32_t* bytesRead) {
    return memory_->ReadProcessMemory(process, address, buffer, bytesRead);
}

bool SimDesktop::CloseHandle(ProcessHandle handle) {
    return memory_->CloseHandle(handle);
}

void SimDesktop::WatchWindowChanges() {
    windows_->WatchWindowChanges();
}

void SimDesktop::StopWatchingWindowChanges() {
    windows_->StopWatchingWindowChanges();
}

double SimDesktop::SecondsSinceMidnight() {
    return clock_->SecondsSinceMidnight();
}

double SimDesktop::SteadySeconds() {
    return clock_->SteadySeconds();
}

}  // namespace AolAutomation::Sim
