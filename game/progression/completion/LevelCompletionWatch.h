#pragma once

#include "engine/core/Component.h"

namespace game {

class ContentLoader;

// Gives every level that has finished loading its LevelCompleteController, on the level's root.
class LevelCompletionWatch : public engine::Component {
public:
    void Construct(ContentLoader& contentLoader);
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLevelLoadingCompleted();

    ContentLoader* _contentLoader = nullptr;
};

}  // namespace game
