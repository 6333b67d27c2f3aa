/*
 * Keeps one process-wide list of enabled framing targets, filled by OnEnabled and thinned by
 * OnDisabled, from which Live picks those of one world that count.
 */
#include "game/core/camera/FramingTarget.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"

#include <algorithm>

namespace game {

namespace {

std::vector<engine::Ref<FramingTarget>>& Registered() {
    static std::vector<engine::Ref<FramingTarget>> targets;
    return targets;
}

}  // namespace

void FramingTarget::OnEnabled() { Registered().emplace_back(this); }

void FramingTarget::OnDisabled() {
    auto& targets = Registered();
    // Empty references go out along with this one, so they do not pile up.
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [this](const engine::Ref<FramingTarget>& target) { return !target || target.Get() == this; }),
                  targets.end());
}

void FramingTarget::AddPoints(std::vector<glm::vec3>& points) const {
    // The box stands in the world's XY plane and ignores the body's rotation. With the default
    // reaches and a hip at (0, 1, 0), x is -0.4 or 0.4 and y is 2 or 0.
    const glm::vec3 hip = GetTransform().Position();
    for (float dx : {-Side, Side}) {
        points.push_back(hip + glm::vec3(dx, Above, 0.0f));
        points.push_back(hip + glm::vec3(dx, -Below, 0.0f));
    }
}

std::vector<const FramingTarget*> FramingTarget::Live(const engine::World& world) {
    std::vector<const FramingTarget*> live;
    for (const engine::Ref<FramingTarget>& ref : Registered()) {
        const FramingTarget* target = ref.Get();
        if (target && &target->GetWorld() == &world && target->Counts()) live.push_back(target);
    }
    return live;
}

}  // namespace game
