#pragma once

#include "engine/core/FrameClock.h"

namespace engine {

class World;

// Drives a world in real time: each frame advances it by the clock's seconds since the last
// frame, so game time follows the wall clock at any frame rate; the world runs its fixed physics
// steps from those seconds. A frozen frame (the game paused) advances nothing and does not count
// the time it stood still. The world's cap on physics steps per frame keeps a slow frame from
// asking for ever more steps: below the frame rate the cap allows, the game slows down instead.
class FramePacer {
public:
    FramePacer(World& world, const FrameClock& clock);

    // Runs one frame; returns the real seconds it was given.
    float Frame(bool frozen = false);

private:
    World& _world;
    const FrameClock& _clock;
    double _lastFrame;
};

}  // namespace engine
