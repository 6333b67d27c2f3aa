#pragma once

#include "engine/content/Templates.h"
#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace game {

class LevelManager;
class LoadingCanvas;

// Loads the game scene once, then swaps levels and their environments inside it behind the
// loading overlay.
class ContentLoader : public engine::Component {
public:
    static constexpr const char* kContentParentTag = "ContentParent";

    void Construct(LevelManager& levelManager, LoadingCanvas& loadingCanvas);
    // The content this loader reads its scenes and templates from, and the game scene's key.
    void SetContent(const engine::Templates& templates, std::string gameSceneKey);

    void LoadGameScene();
    void LoadNextLevel();
    engine::Sequence LoadLevel(bool initialLoad);

    engine::Scene* GameScene() const { return _gameScene; }
    engine::Transform* ContentParent() const { return _contentParentTransform; }

private:
    engine::Sequence GameSceneSequence();

    LevelManager* _levelManager = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    const engine::Templates* _templates = nullptr;
    std::string _gameSceneKey;
    engine::Scene* _gameScene = nullptr;
    engine::Transform* _contentParentTransform = nullptr;
};

}  // namespace game
