#pragma once
// The processor time of the calling thread, as a clock: what a routine's own work costs, whatever else the
// machine runs meanwhile. A stall in a routine is work (its walks and reads), so this shows it, while the
// time a loaded machine gives other processes does not count against it.

#include <chrono>
#include <ctime>

namespace AolAutomation::Testing {

struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

}  // namespace AolAutomation::Testing
