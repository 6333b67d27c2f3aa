#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game {

// A board in a level where the in-game ad placement service shows its advertisement. Clicks on it
// count only while the level is being played.
class InGameAdPlacement : public engine::Component {
public:
    glm::vec2 Size{1.0f};  // world units

    bool IsClickable() const { return _clickable; }
    void SetClickable(bool clickable) { _clickable = clickable; }

private:
    bool _clickable = false;
};

}  // namespace game
