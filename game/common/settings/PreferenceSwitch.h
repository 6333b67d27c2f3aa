#pragma once

#include "engine/core/Component.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiEvent.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// An on/off switch of the settings panel kept in an int preference (1 on, 0 off; on while the
// preference is missing). A click on the button of its entity flips and saves it; the track takes
// the on or off colour and the knob moves to the right or left end.
class PreferenceSwitch : public engine::Component {
public:
    struct Look {
        glm::vec4 OnColour{0.18f, 0.62f, 0.28f, 1.0f};
        glm::vec4 OffColour{0.35f, 0.37f, 0.42f, 1.0f};
        float KnobInset = 10.0f;  // canvas units between the knob and the end of the track
    };

    // Before the switch is created.
    void Setup(std::string key, engine::Image& track, engine::RectTransform& knob, engine::Text* label,
               std::string labelTerm, const Look& look);
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void OnDestroyed() override;

    const std::string& Key() const { return _key; }
    bool IsOn() const;
    void SetOn(bool on);
    void Toggle() { SetOn(!IsOn()); }
    // Shows the stored value and the label in the current language.
    void Refresh();

protected:
    // After the new value is stored.
    virtual void OnSwitched(bool) {}

private:
    std::string _key;
    std::string _labelTerm;
    Look _look;
    engine::Ref<engine::Image> _track;
    engine::Ref<engine::RectTransform> _knob;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Button> _button;
    engine::UiEvent::Token _clickListener = 0;
    engine::Localization::Token _languageListener = 0;
};

}  // namespace game
