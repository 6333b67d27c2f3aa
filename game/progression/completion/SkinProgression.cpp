#include "game/progression/completion/SkinProgression.h"

#include "game/progression/completion/LevelCompleteRewards.h"

namespace game {

void SkinProgression::CheckStateAndShowUI() {
    if (LevelCompleteRewards* rewards = _levelCompleteRewards.Get()) rewards->ShowUI();
}

}  // namespace game
