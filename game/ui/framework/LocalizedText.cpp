/*
 * Remembers the text it last saw as its own and translates the term again only while the label
 * still shows it.
 */
#include "game/ui/framework/LocalizedText.h"

#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"

namespace game {

void LocalizedText::OnCreated() {
    GameSystems* systems = GameSystems::Of(GetWorld());
    if (!systems) return;
    const engine::Text* text = GetComponent<engine::Text>();
    // The label's text at creation is taken as the term's current text; nothing is translated
    // here.
    _lastShown = text ? text->Value : std::string();
    _languageListener = systems->GetLocalization().SubscribeLanguageChanged([this](const std::string&) {
        OnLanguageChanged();
    });
}

void LocalizedText::OnDestroyed() {
    // A zero token means no subscription was made, as when the game systems were absent at
    // creation.
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageListener) {
        systems->GetLocalization().Unsubscribe(_languageListener);
    }
}

void LocalizedText::OnLanguageChanged() {
    engine::Text* text = GetComponent<engine::Text>();
    GameSystems* systems = GameSystems::Of(GetWorld());
    // If code changed "Play" to "12", the values differ and "12" stays through the language
    // change.
    if (!text || !systems || text->Value != _lastShown) return;
    text->Value = systems->GetLocalization().Translate(_term);
    _lastShown = text->Value;
}

}  // namespace game
