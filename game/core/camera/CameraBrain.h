#pragma once

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "game/core/camera/CameraState.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class World;
}

namespace game {

class VirtualCamera;

// Drives the main camera from the virtual cameras of a world. Each frame, after the tweens and
// sequences, it moves every enabled virtual camera on, takes the one of highest priority (the
// latest given its priority among equals) and, when that changes, blends from what was shown to
// the new camera over the blend time asked for (scaled seconds, eased in and out; 0 cuts). The
// result goes to the render system as its camera override, shake included.
class CameraBrain : public engine::WorldSystem {
public:
    // Seconds to blend from one camera (none on the first frame) to another.
    using BlendTime = std::function<float(const VirtualCamera* from, const VirtualCamera& to)>;

    // Takes in the virtual cameras already enabled in the world; later ones register themselves.
    explicit CameraBrain(engine::World& world);

    void SetBlendTime(BlendTime blendTime) { _blendTime = std::move(blendTime); }
    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);

    void OnAnimate(engine::World& world) override;
    void Update(float seconds);

    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blend.has_value(); }
    bool HasOutput() const { return _hasOutput; }
    // What the main camera shows, as of the last update.
    const CameraState& Output() const { return _output; }
    const CameraShake& OutputShake() const { return _outputShake; }

private:
    struct Blend {
        engine::Ref<VirtualCamera> from;  // empty: blend from the snapshot
        CameraState fromState;
        CameraShake fromShake;
        float elapsed = 0.0f;
        float duration = 0.0f;
    };

    VirtualCamera* Best() const;
    void StartBlendTo(VirtualCamera& camera);
    void ComputeOutput(float seconds);
    void Apply() const;

    engine::World& _world;
    std::vector<engine::Ref<VirtualCamera>> _cameras;
    engine::Ref<VirtualCamera> _live;
    std::optional<Blend> _blend;
    BlendTime _blendTime;
    CameraState _output;
    CameraShake _outputShake;
    bool _hasOutput = false;
};

}  // namespace game
