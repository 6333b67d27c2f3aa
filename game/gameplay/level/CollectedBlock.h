#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"

namespace game {

class GameSaveManager;

// One block dropped by a dead enemy: it bursts out of the body, flies to the player's character,
// pays kBlockValue blocks when it arrives and is destroyed.
class CollectedBlock : public engine::Component {
public:
    static constexpr double kBlockValue = 20.0;
    static constexpr float kBurstScale = 0.5f;

    // The flight to target (the player's hip); the block pays through the save manager at the end.
    // A target that is gone by then leaves the block flying to where it was last.
    engine::Sequence Play(engine::Transform& target, GameSaveManager& gameSaveManager);

    bool HasPaid() const { return _paid; }

private:
    engine::Sequence Burst();
    engine::Sequence Homing(engine::Ref<engine::Entity> target);

    engine::Tween _scaleTween;
    engine::Tween _jumpTween;
    bool _paid = false;
};

}  // namespace game
