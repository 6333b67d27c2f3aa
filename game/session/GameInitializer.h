#pragma once

#include "engine/core/Component.h"

namespace game {

class ContentLoader;

// Lives in the start scene: fixes the frame rate, creates the event bus and asks for the game
// scene. Runs once per run, when the start scene's objects start.
class GameInitializer : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void Construct(ContentLoader& contentLoader);
    void OnStart() override { Init(); }
    void Init();

private:
    ContentLoader* _contentLoader = nullptr;
    bool _initialized = false;
};

}  // namespace game
