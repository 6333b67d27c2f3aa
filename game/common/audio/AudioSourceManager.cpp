#include "game/common/audio/AudioSourceManager.h"

namespace game {

void AudioSourceManager::Construct(GameStateManager& gameStateManager) { _gameStateManager = &gameStateManager; }

}  // namespace game
