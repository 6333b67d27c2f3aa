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

// A short message near the bottom of the screen that goes after a moment (real seconds, so it also
// goes while the game is slowed): "No video available, try again" when a rewarded offer is tapped
// with no video ready. It takes no touches.
class NoticeToast : public engine::Component {
public:
    static constexpr int kSortOrder = 980;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr const char* kNoVideoTerm = "No video available, try again";

    // Builds the toast, hidden, as a top-level object of the scene.
    static NoticeToast& Build(engine::Scene& scene);

    void OnStart() override;

    // Shows the term's text, replacing a message still shown.
    void Show(std::string_view term);
    bool IsShowing() const;
    std::string Message() const;

private:
    engine::Sequence HideLater();

    engine::Ref<engine::Entity> _panel;
    engine::Ref<engine::Text> _text;
};

}  // namespace game
