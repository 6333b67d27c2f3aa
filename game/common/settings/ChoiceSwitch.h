#pragma once

#include "engine/core/Component.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A settings row's button that shows the value of a setting and moves it to the next one on a
// click (the language; any setting with a few values). The value's text and the row's label follow
// the current language.
class ChoiceSwitch : public engine::Component {
public:
    // The value as shown (already translated), and the step to the next value.
    using ValueText = std::function<std::string()>;
    using Advance = std::function<void()>;

    // Before the switch is created.
    void Setup(engine::Text& value, engine::Text* label, std::string labelTerm, ValueText valueText, Advance advance);
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void OnDestroyed() override;

    void Next();
    void Refresh();
    std::string ShownValue() const;

private:
    engine::Ref<engine::Text> _value;
    engine::Ref<engine::Text> _label;
    std::string _labelTerm;
    ValueText _valueText;
    Advance _advance;
    engine::Ref<engine::Button> _button;
    engine::UiEvent::Token _clickListener = 0;
    engine::Localization::Token _languageListener = 0;
};

}  // namespace game
