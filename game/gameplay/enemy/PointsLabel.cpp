/*
 * Runs the label's whole showing from one clock: OnEnabled sets it to zero, OnFrame advances it,
 * and Pose derives scale, offset and alpha from it.
 */
#include "game/gameplay/enemy/PointsLabel.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "game/gameplay/enemy/ScreenFollower.h"

#include <algorithm>

namespace game {

void PointsLabel::OnEnabled() {
    _elapsed = 0.0f;
    // Posed at once, so a reused label does not appear with its faded end pose.
    Pose();
}

void PointsLabel::OnFrame() {
    // Real time, so a slow-motion head-shot does not hold the label on screen.
    _elapsed += GetTime().UnscaledDeltaTime();
    if (_elapsed >= kSeconds) {
        GetEntity().SetActive(false);
        return;
    }
    Pose();
}

void PointsLabel::Pose() {
    const float t = std::clamp(_elapsed / kSeconds, 0.0f, 1.0f);
    const float swell = std::min(1.0f, t * 6.0f);
    // Scale goes from 0.6 to about 1.08 at t = 1/6, then eases down to 1.0.
    GetTransform().SetLocalScale(glm::vec3(0.6f + 0.5f * swell - 0.1f * t, 0.6f + 0.5f * swell - 0.1f * t, 1.0f));
    if (ScreenFollower* follower = GetComponent<ScreenFollower>()) follower->PixelOffset = {0.0f, -kRisePixels * t};
    if (engine::Text* text = _text.Get()) text->Colour.a = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
}

}  // namespace game
