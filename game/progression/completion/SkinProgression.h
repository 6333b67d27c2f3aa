#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LevelCompleteRewards;

// The skin progression of the level-complete screen. For now it has nothing to show: once asked, it
// hands straight on to the coin payout.
class SkinProgression : public engine::Component {
public:
    void SetLevelCompleteRewards(LevelCompleteRewards& levelCompleteRewards) { _levelCompleteRewards = levelCompleteRewards; }

    void Reset() {}
    // Shows the progression when there is one, then the payout.
    void CheckStateAndShowUI();
    void HideSkinProgression() {}

private:
    engine::Ref<LevelCompleteRewards> _levelCompleteRewards;
};

}  // namespace game
