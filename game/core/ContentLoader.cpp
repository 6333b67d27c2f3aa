/*
 * Brings in the game scene and then, behind the loading overlay, swaps the level and environment
 * inside it. LoadGameScene, LoadNextLevel and ResetLevel only start coroutines, so they can return
 * before the work is done. GameSceneSequence records the scene and its content parent, then runs
 * the first LoadLevel; LoadLevel gives the finished asset to PlaceLevel and then lets
 * LoadEnvironment choose by the level now standing. Files are read in full before the old object
 * is destroyed. Construct and SetContent must come before LoadGameScene.
 */
#include "game/core/ContentLoader.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/base/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/core/level/EnvironmentBuilder.h"
#include "game/core/level/EnvironmentFileReader.h"
#include "game/core/level/LevelBuilder.h"
#include "game/core/level/LevelFacade.h"
#include "game/core/level/LevelFileReader.h"
#include "game/progression/influence/InfluenceRewardManager.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace game {

namespace {

// Load times in the log read as plain seconds ("0.5166667").
float Seconds(double elapsed) { return static_cast<float>(elapsed); }

}  // namespace

ContentLoader::ContentLoader() {
    const std::filesystem::path content = engine::ContentRoot::Path();
    _assets.Mount("Levels", content / "levels");
    _assets.Mount("Environments", content / "environments");
}

void ContentLoader::Construct(LevelManager& levelManager, LoadingCanvas& loadingCanvas) {
    _levelManager = &levelManager;
    _loadingCanvas = &loadingCanvas;
}

// Only the address of the templates is kept, so they must outlive this loader; every level build
// reads them again.
void ContentLoader::SetContent(const engine::Templates& templates, SceneInstaller installGameScene) {
    _templates = &templates;
    _installGameScene = std::move(installGameScene);
}

void ContentLoader::OnCreated() { _assets.Attach(GetWorld()); }

void ContentLoader::OnDestroyed() { _assets.Detach(); }

double ContentLoader::Now() const { return GetTime().GameTime(); }

LevelFacade* ContentLoader::LoadedLevelFacade() const {
    engine::Entity* level = _loadedLevel.Get();
    return level ? level->GetComponent<LevelFacade>() : nullptr;
}

void ContentLoader::LoadGameScene() { StartSequence(GameSceneSequence()); }

void ContentLoader::LoadNextLevel() { StartSequence(LoadLevel(false)); }

void ContentLoader::ResetLevel() { StartSequence(ResetLevelSequence()); }

engine::Sequence ContentLoader::GameSceneSequence() {
    const double started = Now();
    engine::AsyncOperation operation =
        _assets.LoadSceneAsync(*_templates, kGameSceneKey, engine::SceneLoadMode::Single, [this](engine::Scene& scene) {
            // The installer is optional; calling an empty std::function would throw
            // std::bad_function_call.
            if (_installGameScene) _installGameScene(scene);
        });
    co_await operation.Completion();
    // A failed scene load ends the sequence before LoadLevel, so no level events are raised.
    if (!operation.Succeeded()) {
        engine::Log::Error("Game scene [{}] failed to load: {}", kGameSceneKey, operation.Error());
        co_return;
    }
    engine::Log::Info("Game scene loaded in {} sec.", Seconds(Now() - started));
    _gameScene = operation.LoadedScene();
    engine::Entity* contentParent = _gameScene->FindWithTag(kContentParentTag);
    if (!contentParent) {
        engine::Log::Error("The game scene has no object tagged {}; levels are placed at its root", kContentParentTag);
    }
    // A null parent is allowed: it goes to the builders as it is, and ContentScene falls back to
    // _gameScene.
    _contentParentTransform = contentParent ? &contentParent->GetTransform() : nullptr;
    // Awaited to its end, so the deeplink check below runs only after LevelLoadingCompleted has
    // been raised.
    co_await LoadLevel(true);
    if (auto* influenceRewards = _gameScene->FindFirstOfType<InfluenceRewardManager>(true)) {
        influenceRewards->CheckAttributionDeeplink();
    }
}

engine::Sequence ContentLoader::LoadLevel(bool initialLoad) {
    EventManager::Raise(EventName::LevelLoadingStart);
    _loadingCanvas->Show();
    co_await engine::Wait(_loadingCanvas->ShowDuration());

    // Taken after the overlay's wait, so the logged time covers loading and reading the level but
    // not the fade.
    const double started = Now();
    engine::AsyncOperation operation = _assets.LoadAsync(_levelManager->GetCurrentLevel());
    _loadingCanvas->SetAsyncOperationHandle(operation);
    co_await operation.Completion();
    if (PlaceLevel(operation, started)) {
        // The old level goes at the end of this frame; Reset must find only the new one.
        co_await engine::NextFrame();
    }
    // Runs even when the level failed. The facade is then the previous level's or null, and for
    // null LoadEnvironment turns to the rotation.
    co_await LoadEnvironment(LoadedLevelFacade());

    // Reset waits until level and environment have been dealt with and comes before Hide, so the
    // player doesn't see objects jump back to their start state.
    if (!initialLoad) EventManager::Raise(EventName::Reset);
    _loadingCanvas->AsyncOperationHandleFinish();
    _loadingCanvas->Hide();
    co_await engine::Wait(_loadingCanvas->HideDuration());
    EventManager::Raise(EventName::LevelLoadingCompleted);
}

// The result tells whether an old level was destroyed, not whether the load succeeded: the first
// level is placed and still gives false, since the caller has no old level to wait out.
bool ContentLoader::PlaceLevel(const engine::AsyncOperation& operation, double startedAt) {
    const char* kept = _loadedLevel ? "the previous level stays" : "there is no level";
    if (!operation.Succeeded()) {
        engine::Log::Error("Level [{}] failed to load: {}; {}", operation.Key(), operation.Error(), kept);
        return false;
    }
    LevelFile level;
    try {
        level = LevelFileReader::Read(operation.Asset(), _assets);
    } catch (const engine::ContentError& error) {
        engine::Log::Error("Level [{}] failed to load: {}; {}", operation.Key(), error.what(), kept);
        return false;
    }
    engine::Log::Info("Level [{}] loaded in {} sec.", level.Name, Seconds(Now() - startedAt));
    engine::Scene* scene = ContentScene();
    // Checked before the destroy below, so without a scene the old level is kept.
    if (!scene) return false;
    const bool replaced = static_cast<bool>(_loadedLevel);
    if (replaced) _loadedLevel->Destroy();
    try {
        _loadedLevel = LevelBuilder::Build(level, *_templates, *scene, _contentParentTransform);
    } catch (const std::exception& error) {
        // A template's own component failed while the level was made: what was made of it stays.
        engine::Log::Error("Level [{}] could not be built: {}", operation.Key(), error.what());
    }
    return replaced;
}

// A level's own environment wins over the level manager's rotation. With neither, an error is
// logged and the current environment stays.
engine::Sequence ContentLoader::LoadEnvironment(LevelFacade* levelFacade) {
    std::optional<EnvironmentData> record;
    if (levelFacade && levelFacade->CustomEnvironment()) record = levelFacade->CustomEnvironment();
    if (!record) record = _levelManager->GetEnvironmentData();
    if (!record) {
        engine::Log::Error("No environment to load: the environment rotation is empty");
        co_return;
    }
    // Consecutive levels that share an environment keep the standing one instead of reloading it.
    // The test compares the entity's name with the record's, so a built environment must carry
    // record->Name for it to match.
    if (_loadedEnvironment && _loadedEnvironment->Name() == record->Name) co_return;

    const double started = Now();
    engine::AsyncOperation operation = _assets.LoadAsync(record->EnvironmentPrefab);
    co_await operation.Completion();
    const char* kept = _loadedEnvironment ? "the previous environment stays" : "there is no environment";
    if (!operation.Succeeded()) {
        engine::Log::Error("Environment [{}] failed to load: {}; {}", record->EnvironmentPrefab, operation.Error(), kept);
        co_return;
    }
    EnvironmentFile environment;
    try {
        environment = EnvironmentFileReader::Read(*operation.Asset());
    } catch (const engine::ContentError& error) {
        engine::Log::Error("Environment [{}] failed to load: {}; {}", record->EnvironmentPrefab, error.what(), kept);
        co_return;
    }
    engine::Log::Info("Environment [{}] loaded in {} sec.", operation.Asset()->Name, Seconds(Now() - started));
    engine::Scene* scene = ContentScene();
    if (!scene) co_return;
    // From here on the old environment is gone. If Build throws, the new look and curtain colours
    // have already been applied.
    if (_loadedEnvironment) _loadedEnvironment->Destroy();
    EnvironmentBuilder::ApplyLook(GetWorld(), environment);
    PaintCurtains(environment);
    try {
        _loadedEnvironment = EnvironmentBuilder::Build(environment, *record, *scene, _contentParentTransform);
    } catch (const std::exception& error) {
        engine::Log::Error("Environment [{}] could not be built: {}", record->EnvironmentPrefab, error.what());
    }
}

// The level transition wipes in the colours of the world it closes over: sky above, ground below.
void ContentLoader::PaintCurtains(const EnvironmentFile& environment) {
    LevelTransitionScreen* transition = _loadingCanvas ? _loadingCanvas->GetLevelTransitionScreen() : nullptr;
    if (!transition) return;
    glm::vec4 sky = environment.Sky ? environment.Sky->Colour : glm::vec4(0.4f, 0.6f, 0.9f, 1.0f);
    // The first box gives a provisional ground colour, and a box named "Ground" overrides it, the
    // last such box winning. Boxes "Wall", "Ground" therefore end with the second one's colour;
    // with no boxes, both curtains take the sky colour.
    glm::vec4 ground = environment.Geometry.empty() ? sky : environment.Geometry.front().Colour;
    for (const EnvironmentBox& box : environment.Geometry) {
        if (box.Name == "Ground") ground = box.Colour;
    }
    transition->SetCurtainColours(sky, ground);
}

engine::Scene* ContentLoader::ContentScene() const {
    if (_contentParentTransform) return &_contentParentTransform->GetEntity().GetScene();
    if (!_gameScene) engine::Log::Error("No game scene to place content in: LoadGameScene has not finished");
    return _gameScene;
}

// Loads nothing and raises Reset alone, without LevelLoadingStart or LevelLoadingCompleted. The
// wait before it lets the overlay finish showing first.
engine::Sequence ContentLoader::ResetLevelSequence() {
    _loadingCanvas->Show();
    co_await engine::Wait(_loadingCanvas->ShowDuration());
    EventManager::Raise(EventName::Reset);
    _loadingCanvas->Hide();
    co_await engine::Wait(_loadingCanvas->HideDuration());
}

}  // namespace game
