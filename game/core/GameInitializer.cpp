/*
 * Sets the frame rate, readies the event bus and then starts the game scene load; repeated Init
 * calls do nothing, and Construct must come first.
 */
#include "game/core/GameInitializer.h"

#include "engine/core/World.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"

namespace game {

void GameInitializer::Construct(ContentLoader& contentLoader) { _contentLoader = &contentLoader; }

void GameInitializer::Init() {
    if (_initialized) return;
    _initialized = true;
    GetWorld().GetTime().SetTargetFrameRate(kTargetFrameRate);
    EventManager::Init();
    _contentLoader->LoadGameScene();
}

}  // namespace game
