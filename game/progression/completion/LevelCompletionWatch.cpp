/*
 * Waits for LevelLoadingCompleted and puts a LevelCompleteController on the loaded level's root if
 * it has none.
 */
#include "game/progression/completion/LevelCompletionWatch.h"

#include "engine/core/Entity.h"
#include "game/base/EventManager.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/progression/completion/LevelCompleteController.h"

namespace game {

void LevelCompletionWatch::Construct(ContentLoader& contentLoader) { _contentLoader = &contentLoader; }

void LevelCompletionWatch::OnCreated() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &LevelCompletionWatch::OnLevelLoadingCompleted);
}

void LevelCompletionWatch::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &LevelCompletionWatch::OnLevelLoadingCompleted);
}

void LevelCompletionWatch::OnLevelLoadingCompleted() {
    engine::Entity* level = _contentLoader->LoadedLevel();
    // A load that failed keeps the previous level, which has its controller already.
    if (!level || level->GetComponent<LevelCompleteController>()) return;
    // The controller counts the enemies under the root when it is created, so it is added only
    // after loading, once they stand there. A second controller would count every death again.
    level->AddComponent<LevelCompleteController>();
}

}  // namespace game
