#include "game/core/ContentLoader.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/EventManager.h"
#include "game/core/GameSceneInstaller.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace game {

void ContentLoader::Construct(LevelManager& levelManager, LoadingCanvas& loadingCanvas) {
    _levelManager = &levelManager;
    _loadingCanvas = &loadingCanvas;
}

void ContentLoader::SetContent(const engine::Templates& templates, std::string gameSceneKey) {
    _templates = &templates;
    _gameSceneKey = std::move(gameSceneKey);
}

void ContentLoader::LoadGameScene() { StartSequence(GameSceneSequence()); }

void ContentLoader::LoadNextLevel() { StartSequence(LoadLevel(false)); }

engine::Sequence ContentLoader::GameSceneSequence() {
    const double started = GetTime().RealTime();
    // The scene is swapped on the next frame, never under the caller's feet.
    co_await engine::NextFrame();
    engine::World& world = GetWorld();
    world.UnloadAllScenes();
    engine::Scene& scene = world.CreateScene(_gameSceneKey);
    scene.BeginBatch();
    _templates->BuildScene(_gameSceneKey, scene);
    GameSceneInstaller::Install(scene, *_templates);
    scene.EndBatch();
    _gameScene = &scene;
    engine::Log::Info("Game scene loaded in {} sec.", GetTime().RealTime() - started);
    engine::Entity* contentParent = scene.FindWithTag(kContentParentTag);
    _contentParentTransform = contentParent ? &contentParent->GetTransform() : nullptr;
    co_await LoadLevel(true);
}

engine::Sequence ContentLoader::LoadLevel(bool initialLoad) {
    EventManager::Raise(EventName::LevelLoadingStart);
    _loadingCanvas->Show();
    co_await engine::Wait(_loadingCanvas->ShowDuration());
    if (!initialLoad) EventManager::Raise(EventName::Reset);
    _loadingCanvas->Hide();
    co_await engine::Wait(_loadingCanvas->HideDuration());
    EventManager::Raise(EventName::LevelLoadingCompleted);
}

}  // namespace game
