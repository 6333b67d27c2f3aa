/*
 * Chooses the virtual camera to show and turns its state, or a blend of two, into the render
 * system's camera override. Each Update drops dead references, advances the cameras, picks the
 * best, starts a blend if the choice changed, then computes and applies the output. The last
 * output is kept between frames, as a blend may have to start from it.
 */
#include "game/core/camera/CameraBrain.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Ease.h"
#include "game/core/camera/VirtualCamera.h"

#include <algorithm>

namespace game {

CameraBrain::CameraBrain(engine::World& world) : _world(world) {
    for (VirtualCamera* camera : world.FindAllOfType<VirtualCamera>()) {
        if (camera->IsActiveAndEnabled()) Register(*camera);
    }
}

void CameraBrain::Register(VirtualCamera& camera) {
    // Registering twice must not add a second entry, or the camera's state would be advanced twice
    // per frame.
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.emplace_back(camera);
}

void CameraBrain::Unregister(VirtualCamera& camera) {
    std::erase_if(_cameras, [&](const engine::Ref<VirtualCamera>& known) { return known.Id() == camera.Id(); });
}

void CameraBrain::OnAnimate(engine::World& world) { Update(world.GetTime().DeltaTime()); }

VirtualCamera* CameraBrain::Best() const {
    VirtualCamera* best = nullptr;
    for (const auto& known : _cameras) {
        VirtualCamera* camera = known.Get();
        if (!camera) continue;
        // Of two cameras with priority 10 and stamps 4 and 7, the one stamped 7 wins. If the
        // stamps match as well, the one registered first stays.
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->PriorityStamp() > best->PriorityStamp())) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::Update(float seconds) {
    // Has to come first: the loop below dereferences each reference without a check.
    std::erase_if(_cameras, [](const engine::Ref<VirtualCamera>& known) { return !known; });
    for (const auto& known : _cameras) known->UpdateState(seconds);
    VirtualCamera* best = Best();
    if (!best) {
        // The last output stays stored and the override is not touched. A camera that appears
        // later can therefore blend from that output, with null passed as the camera it comes
        // from.
        _live.Reset();
        _blend.reset();
        return;
    }
    if (best != _live.Get()) {
        // Must run before _live changes, because it reads the outgoing camera from there.
        StartBlendTo(*best);
        _live = best;
    }
    ComputeOutput(seconds);
    Apply();
}

void CameraBrain::StartBlendTo(VirtualCamera& camera) {
    const float duration = _hasOutput && _blendTime ? _blendTime(_live.Get(), camera) : 0.0f;
    if (duration <= 0.0f) {
        _blend.reset();
        return;
    }
    Blend blend;
    // Cut into mid-blend: go on from what is on screen now, frozen.
    if (!_blend) blend.from = _live;
    // The snapshot is the only source when the blend has no from camera, and the fallback if that
    // camera dies before the first blended frame.
    blend.fromState = _output;
    blend.fromShake = _outputShake;
    blend.duration = duration;
    _blend = blend;
}

void CameraBrain::ComputeOutput(float seconds) {
    VirtualCamera& live = *_live;
    _hasOutput = true;
    if (!_blend) {
        _output = live.State();
        _outputShake = live.Shake();
        return;
    }
    Blend& blend = *_blend;
    blend.elapsed += seconds;
    // The duration is above 0 here, since StartBlendTo creates no blend otherwise. A quarter of
    // the way through, the ease gives a weight of 0.125; halfway, 0.5.
    const float progress = std::min(1.0f, blend.elapsed / blend.duration);
    const float weight = engine::EvaluateEase(engine::Ease::InOutQuad, progress);
    // Refreshing the snapshot lets the outgoing camera keep moving during the blend. If it is
    // destroyed, its last stored state goes on being used.
    if (VirtualCamera* from = blend.from.Get()) {
        blend.fromState = from->State();
        blend.fromShake = from->Shake();
    }
    _output = CameraState::Blend(blend.fromState, live.State(), weight);
    _outputShake = CameraShake::Blend(blend.fromShake, live.Shake(), weight);
    // Cleared only after the output is computed, so the last blended frame has already reached
    // full weight and the switch to the plain state does not jump.
    if (progress >= 1.0f) _blend.reset();
}

void CameraBrain::Apply() const {
    engine::RenderSystem* render = _world.FindSystem<engine::RenderSystem>();
    if (!render) return;
    engine::CameraOverride view;
    view.Position = _output.Position;
    view.Rotation = _output.Rotation;
    view.FieldOfView = _output.FieldOfView;
    view.OrthographicSize = _output.OrthographicSize;
    view.ShakePosition = _outputShake.Position;
    view.ShakeRotationDegrees = _outputShake.RotationDegrees;
    render->SetCameraOverride(view);
}

}  // namespace game
