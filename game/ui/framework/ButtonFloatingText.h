#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSequence.h"

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// A text that rises out of its button and fades ("+1", "MAX"): it slides up from below its rest place
// while fading in, then fades out again. Runs on scaled time.
class ButtonFloatingText : public engine::Component {
public:
    float SlideOutYPosition = 0.0f;  // canvas units, the anchored y it rises to
    float SlideOutDuration = 0.25f;
    float FadeOutDuration = 0.5f;
    float FadeOutDelay = 0.25f;

    void OnCreated() override;

    // Ignored while the previous show runs.
    void Show();
    bool IsShowing() const { return _showAnimation.IsActive(); }

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rect;
    float _rectHeightOnStart = 0.0f;
    glm::vec4 _textColorOnStart{1.0f};
    glm::vec4 _transparentTextColor{0.0f};
    engine::TweenSequence _showAnimation;
};

}  // namespace game
