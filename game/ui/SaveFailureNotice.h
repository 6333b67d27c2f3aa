#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

class GameSaveManager;

// Tells the player, once per session, that progress is not reaching the disk (a read-only or full
// data folder, something else in the save file's place): a short line over everything, for a few
// seconds of real time. The save manager keeps retrying; this only makes the failure visible.
class SaveFailureNotice : public engine::Component {
public:
    static constexpr int kSortOrder = 1100;
    static constexpr double kShownSeconds = 5.0;

    // Builds the notice, hidden, as a top-level object of the scene.
    static SaveFailureNotice& Build(engine::Scene& scene);

    void OnFrame() override;
    bool IsShown() const;
    std::string Message() const;

private:
    void OnSaveFailed(const std::string& reason);
    engine::Sequence ShowSequence();

    engine::Ref<engine::Entity> _panel;
    engine::Ref<engine::Text> _text;
    engine::Ref<GameSaveManager> _saveManager;
};

}  // namespace game
