#pragma once

#include "engine/log/Log.h"

namespace engine {

// While one lives, what its thread logs goes to its sink alone: not to standard error, the log
// file or the other sinks. For reads whose complaints are to be reported some other way.
class LogCapture {
public:
    explicit LogCapture(Log::Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The sink of the calling thread's innermost capture; null when there is none.
    static const Log::Sink* Current();

private:
    Log::Sink _sink;
    const LogCapture* _previous;
};

}  // namespace engine
