#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The points that pop up over an enemy when a part of it breaks: each time its entity is shown
// it swells in, rises and fades out, then hides itself.
class PointsLabel : public engine::Component {
public:
    static constexpr float kSeconds = 0.9f;
    static constexpr float kRisePixels = 70.0f;

    void SetText(engine::Text& text) { _text = text; }
    engine::Text* GetText() const { return _text.Get(); }

    void OnEnabled() override;
    void OnFrame() override;

private:
    void Pose();

    engine::Ref<engine::Text> _text;
    float _elapsed = 0.0f;
};

}  // namespace game
