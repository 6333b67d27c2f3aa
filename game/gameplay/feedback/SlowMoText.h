#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "engine/tween/TweenSequence.h"

#include <string>
#include <vector>

namespace engine {
class Entity;
class Text;
}  // namespace engine

namespace game {

// The praise word of a head-shot on the gameplay screen ("PERFECT!", "SWEET!", ...), one picked at
// random each time. Its own pop-in, hold and shrink end the display; it is hidden at once only when
// disabled. It sits on a holder above the label, as ComboText does.
class SlowMoText : public engine::Component {
public:
    std::vector<std::string> Praises{"PERFECT!", "SWEET!", "NICE!", "TASTY!"};
    float AppearSeconds = 0.25f;  // real seconds to pop in, and again to shrink away
    float ShowSeconds = 1.2f;  // real seconds it stays in between

    void SetParts(engine::Entity& content, engine::Text& text);

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Show();
    void Hide();
    // A newly picked word in the current language.
    void Localize();

    bool IsShown() const;
    std::string CurrentText() const;

private:
    void WriteRandomPraise();
    void PlayAppear();

    engine::Ref<engine::Entity> _content;
    engine::Ref<engine::Text> _text;
    float _baseFontSize = 0.0f;
    engine::TweenSequence _appear;
    engine::Localization::Token _languageToken = 0;
};

}  // namespace game
