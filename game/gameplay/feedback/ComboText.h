#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace engine {
class Entity;
class Text;
}  // namespace engine

namespace game {

// Counts kills made in quick succession on the gameplay screen: every enemy death adds one and
// shows "COMBO x3" in the current language; DelayToReset seconds of game time without a kill end
// the combo. It sits on a holder above the label, so hiding the label leaves it running.
class ComboText : public engine::Component {
public:
    static constexpr int kFirstShownCount = 2;
    std::string ComboTerm = "COMBO";
    float DelayToReset = 5.0f;  // seconds of game time
    float AppearSeconds = 0.25f;  // real seconds of the pop-in

    void SetParts(engine::Entity& content, engine::Text& text);

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Show();
    void Hide();
    // Rebuilds the text in the current language and sizes the label to it once.
    void Localize();

    int ComboCount() const { return _comboCount; }
    bool IsShown() const;
    std::string CurrentText() const;

private:
    void WriteText();
    void PlayAppear();
    engine::Sequence ResetAfterDelay();

    engine::Ref<engine::Entity> _content;
    engine::Ref<engine::Text> _text;
    float _baseFontSize = 0.0f;
    int _comboCount = 0;
    engine::SequenceHandle _resetWait;
    engine::Localization::Token _languageToken = 0;
};

}  // namespace game
