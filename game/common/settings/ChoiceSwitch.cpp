/*
 * Ties a button to a setting through two callbacks: one moves the setting on, the other returns
 * the text to show. The switch keeps no copy of the value, so Refresh asks for the text again
 * after a click, a language change, creation and enabling.
 */
#include "game/common/settings/ChoiceSwitch.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"

namespace game {

void ChoiceSwitch::Setup(engine::Text& value, engine::Text* label, std::string labelTerm, ValueText valueText,
                         Advance advance) {
    _value = value;
    _label = label;
    _labelTerm = std::move(labelTerm);
    _valueText = std::move(valueText);
    _advance = std::move(advance);
}

void ChoiceSwitch::OnCreated() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        _button = button;
        _clickListener = button->OnClick.AddListener([this] { Next(); }, Id());
    } else {
        engine::Log::Warning("{}: a settings choice needs a button on its entity", GetEntity().Name());
    }
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        _languageListener = systems->GetLocalization().SubscribeLanguageChanged([this](const std::string&) { Refresh(); });
    }
    Refresh();
}

void ChoiceSwitch::OnDestroyed() {
    // Both callbacks capture this, so they are removed before the switch goes away.
    if (engine::Button* button = _button.Get()) button->OnClick.RemoveListener(_clickListener);
    // A token of 0 means no subscription was made, as when no game systems were found at creation.
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageListener) {
        systems->GetLocalization().Unsubscribe(_languageListener);
    }
}

void ChoiceSwitch::Next() {
    // Advance runs first so that Refresh reads the new value.
    if (_advance) _advance();
    Refresh();
}

void ChoiceSwitch::Refresh() {
    if (engine::Text* value = _value.Get(); value && _valueText) value->Value = _valueText();
    engine::Text* label = _label.Get();
    GameSystems* systems = GameSystems::Of(GetWorld());
    if (label && systems) label->Value = systems->GetLocalization().Translate(_labelTerm);
}

std::string ChoiceSwitch::ShownValue() const { return _value ? _value->Value : std::string(); }

}  // namespace game
