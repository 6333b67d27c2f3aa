#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>
#include <string_view>

namespace engine {
class Entity;
class Scene;
class Text;
}  // namespace engine

namespace game {

class GameSaveManager;

// The player's one short message, near the bottom of the screen and over everything, that goes after
// a moment of real time (so it also goes while the game is slowed). It says "No video available, try
// again" when a rewarded offer is tapped with no video ready, and "Progress can't be saved: <reason>"
// when the session's first save fails (the save manager keeps retrying; this only makes the failure
// visible, once). A newer message replaces one still shown. It takes no touches.
class NoticeToast : public engine::Component {
public:
    static constexpr int kSortOrder = 1100;
    static constexpr double kShowSeconds = 2.0;
    // Long enough to read a file name and a system's reason.
    static constexpr double kSaveFailureSeconds = 5.0;
    static constexpr const char* kNoVideoTerm = "No video available, try again";
    static constexpr const char* kSaveFailureTerm = "Progress can't be saved";

    // Builds the toast, hidden, as a top-level object of the scene.
    static NoticeToast& Build(engine::Scene& scene);

    void OnStart() override;
    void OnFrame() override;

    // Shows the term's text for kShowSeconds.
    void Show(std::string_view term);
    bool IsShowing() const;
    std::string Message() const;

private:
    void OnSaveFailed(const std::string& reason);
    void ShowText(std::string text, double seconds);
    engine::Sequence HideLater(double seconds);

    engine::Ref<engine::Entity> _panel;
    engine::Ref<engine::Text> _text;
    engine::Ref<GameSaveManager> _saveManager;
};

}  // namespace game
