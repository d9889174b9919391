#include "client/null_window_system.h"

#include <chrono>
#include <thread>

#include "client/real_clock.h"

namespace AolAutomation {

std::int32_t NullWindowSystem::GetWindowTextA(WindowHandle, std::span<char> buffer) {
    if (!buffer.empty()) buffer[0] = '\0';
    return 0;
}

std::uint32_t NullWindowSystem::GetWindowThreadProcessId(WindowHandle, std::uint32_t* processId) {
    if (processId != nullptr) *processId = 0;
    return 0;
}

bool NullWindowSystem::GetCursorPos(Point& point) {
    point = {};
    return false;
}

bool NullWindowSystem::ReadProcessMemory(ProcessHandle, std::uint32_t, std::span<std::uint8_t>,
                                         std::uint32_t* bytesRead) {
    if (bytesRead != nullptr) *bytesRead = 0;
    return false;
}

bool NullWindowSystem::WaitForMessage(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return false;
}

double NullWindowSystem::SecondsSinceMidnight() {
    return RealSecondsSinceMidnight();
}

double NullWindowSystem::SteadySeconds() {
    return RealSteadySeconds();
}

}  // namespace AolAutomation
