#pragma once

namespace engine {

class World;

// A part of the engine that the frame loop drives besides the components: physics, input,
// tweens, rendering, audio. Each overrides the phases it takes part in.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void OnInput(World&) {}
    virtual void OnPhysicsStep(World&, float /*seconds*/) {}
    virtual void OnAnimate(World&) {}
    virtual void OnRender(World&) {}
    virtual void OnApplicationPause(World&, bool /*paused*/) {}
    virtual void OnApplicationQuit(World&) {}
};

}  // namespace engine
