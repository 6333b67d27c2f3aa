/*
 * Loads the game scene at most once per component: Construct must supply the loader before Init
 * uses it, and the event bus is set up before loading begins.
 */
#include "game/session/GameInitializer.h"

#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/core/ContentLoader.h"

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
