/*
 * Captures nest through a thread-local pointer: a new one remembers its predecessor and restores
 * it, so they must end in reverse order on their own thread.
 */
#include "engine/log/LogCapture.h"

namespace engine {

namespace {

thread_local const LogCapture* innermost = nullptr;

}  // namespace

LogCapture::LogCapture(Log::Sink sink) : _sink(std::move(sink)), _previous(innermost) { innermost = this; }

LogCapture::~LogCapture() { innermost = _previous; }

const Log::Sink* LogCapture::Current() { return innermost ? &innermost->_sink : nullptr; }

}  // namespace engine
