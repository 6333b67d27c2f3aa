#pragma once

#include <cstdint>

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One step of a pointer: the mouse (id kMouseId) or a finger. Mouse and touch arrive as one stream.
struct PointerEvent {
    static constexpr int64_t kMouseId = -1;

    int64_t Id = kMouseId;
    PointerPhase Phase = PointerPhase::Down;
    float X = 0.0f;  // window pixels from the left
    float Y = 0.0f;  // window pixels from the top
};

}  // namespace engine
