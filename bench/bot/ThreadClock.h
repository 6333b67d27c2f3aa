#pragma once

#include <time.h>

#include <chrono>

namespace bench {

// CPU time of this thread: what a run costs, whatever else the machine is doing.
struct ThreadClock {
    using time_point = std::chrono::duration<double>;
    static time_point now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec));
    }
    static double Since(time_point start) { return (now() - start).count(); }
};

}  // namespace bench
