#pragma once

#include "engine/log/Log.h"

#include <exception>

namespace game {

// Runs one outside SDK's part of an event; a failure there is logged and must not keep the event
// from the others.
template <typename Call>
void GuardedSdkCall(const char* sdk, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Error("[Vexaro SDK] {} rejected an event: {}", sdk, error.what());
    }
}

}  // namespace game
