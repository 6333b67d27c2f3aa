/*
 * Shows an int preference as a track colour and a knob position, and writes it back on a click.
 * The preference is the only state: Toggle reads it through IsOn, SetOn stores the opposite, and
 * Refresh reads it again to draw. Language changes also lead to Refresh, for the label.
 */
#include "game/common/settings/PreferenceSwitch.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"

namespace game {

void PreferenceSwitch::Setup(std::string key, engine::Image& track, engine::RectTransform& knob, engine::Text* label,
                             std::string labelTerm, const Look& look) {
    _key = std::move(key);
    _track = &track;
    _knob = &knob;
    _label = label;
    _labelTerm = std::move(labelTerm);
    _look = look;
}

void PreferenceSwitch::OnCreated() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        _button = button;
        _clickListener = button->OnClick.AddListener([this] { Toggle(); }, Id());
    } else {
        engine::Log::Warning("{}: a settings switch needs a button on its entity", GetEntity().Name());
    }
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        _languageListener = systems->GetLocalization().SubscribeLanguageChanged([this](const std::string&) { Refresh(); });
    }
    Refresh();
}

void PreferenceSwitch::OnDestroyed() {
    // The click and language callbacks capture this, so both are removed here; a language token of
    // 0 means there was no subscription.
    if (engine::Button* button = _button.Get()) button->OnClick.RemoveListener(_clickListener);
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageListener) {
        systems->GetLocalization().Unsubscribe(_languageListener);
    }
}

bool PreferenceSwitch::IsOn() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    // Without game systems the switch reads as on, the same answer as for a missing preference.
    return !systems || systems->Prefs().GetInt(_key, 1) != 0;
}

void PreferenceSwitch::SetOn(bool on) {
    GameSystems* systems = GameSystems::Of(GetWorld());
    if (!systems) return;
    systems->Prefs().SetInt(_key, on ? 1 : 0);
    // A settings change is rare and must survive the app being killed right after it.
    systems->Prefs().Save();
    // Runs after the save and before the redraw, so an override already finds the new value in the
    // preferences.
    OnSwitched(on);
    Refresh();
}

void PreferenceSwitch::Refresh() {
    const bool on = IsOn();
    if (engine::Image* track = _track.Get()) track->Colour = on ? _look.OnColour : _look.OffColour;
    if (engine::RectTransform* knob = _knob.Get()) {
        // Anchor and pivot share one point, so the knob's own edge is measured from the track's
        // end. With an inset of 10, on puts its right edge 10 units inside the right end, and off
        // puts its left edge 10 units inside the left end.
        const glm::vec2 end{on ? 1.0f : 0.0f, 0.5f};
        knob->SetAnchors(end, end);
        knob->Pivot = end;
        knob->AnchoredPosition = {on ? -_look.KnobInset : _look.KnobInset, 0.0f};
    }
    engine::Text* label = _label.Get();
    GameSystems* systems = GameSystems::Of(GetWorld());
    if (label && systems) label->Value = systems->GetLocalization().Translate(_labelTerm);
}

}  // namespace game
