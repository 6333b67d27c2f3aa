#pragma once

#include "engine/content/AssetLoader.h"
#include "engine/content/Templates.h"
#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

#include <functional>
#include <string>

namespace game {

class LevelManager;
class LevelFacade;
struct EnvironmentFile;
class LoadingCanvas;

// Loads the game scene once, then swaps levels and their environments inside it behind the
// loading overlay. Every level load raises LevelLoadingStart first and LevelLoadingCompleted last,
// and every load but the first raises Reset once the new level stands. A level or environment
// that fails to load is logged by its key and the previous one stays, and the load still ends
// with its closing events, so the game never waits for ever.
class ContentLoader : public engine::Component {
public:
    static constexpr const char* kContentParentTag = "ContentParent";
    // The key of the game scene; features extend it with what they add to every game scene.
    static constexpr const char* kGameSceneKey = "Scenes/Game";
    // Binds the game scene's services while the scene is made, before its objects are created.
    using SceneInstaller = std::function<void(engine::Scene&)>;

    // Mounts the game's level and environment folders.
    ContentLoader();

    void Construct(LevelManager& levelManager, LoadingCanvas& loadingCanvas);
    // The content this loader reads its scenes and templates from, and what installs the game
    // scene's services (the session's installer, which knows every feature).
    void SetContent(const engine::Templates& templates, SceneInstaller installGameScene);
    void OnCreated() override;
    void OnDestroyed() override;

    engine::AssetLoader& Assets() { return _assets; }
    const engine::AssetLoader& Assets() const { return _assets; }

    void LoadGameScene();
    // A level load that is not the first: the next level, or the same one when the level counter
    // has not moved (a rejected revive).
    void LoadNextLevel();
    engine::Sequence LoadLevel(bool initialLoad);
    engine::Sequence LoadEnvironment(LevelFacade* levelFacade);
    // Keeps the level and returns the scene to its start state behind the overlay.
    void ResetLevel();

    engine::Scene* GameScene() const { return _gameScene; }
    engine::Transform* ContentParent() const { return _contentParentTransform; }
    engine::Entity* LoadedLevel() const { return _loadedLevel.Get(); }
    engine::Entity* LoadedEnvironment() const { return _loadedEnvironment.Get(); }
    LevelFacade* LoadedLevelFacade() const;

private:
    engine::Sequence GameSceneSequence();
    engine::Sequence ResetLevelSequence();
    // Replaces the level with the loaded one; false when its file is bad (the old level stays).
    bool PlaceLevel(const engine::AsyncOperation& operation, double startedAt);
    double Now() const;
    // Where levels and environments are made: the content parent's scene, else the game scene.
    engine::Scene* ContentScene() const;
    void PaintCurtains(const EnvironmentFile& environment);

    engine::AssetLoader _assets;
    LevelManager* _levelManager = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    const engine::Templates* _templates = nullptr;
    SceneInstaller _installGameScene;
    engine::Scene* _gameScene = nullptr;
    engine::Transform* _contentParentTransform = nullptr;
    engine::Ref<engine::Entity> _loadedLevel;
    engine::Ref<engine::Entity> _loadedEnvironment;
};

}  // namespace game
