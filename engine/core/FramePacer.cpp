/*
 * Turns clock readings into world ticks; the first frame is measured from construction, later ones
 * from the frame before, frozen or not.
 */
#include "engine/core/FramePacer.h"

#include "engine/core/World.h"

namespace engine {

FramePacer::FramePacer(World& world, const FrameClock& clock)
    : _world(world), _clock(clock), _lastFrame(clock.Now()) {}

float FramePacer::Frame(bool frozen) {
    const double now = _clock.Now();
    const float seconds = frozen ? 0.0f : static_cast<float>(now - _lastFrame);
    _lastFrame = now;
    _world.Tick(seconds);
    return seconds;
}

}  // namespace engine
