/*
 * Fills the text component on its own entity with the translated level term and the level number.
 * The whole string is rebuilt from the save data at creation, after each level load and on each
 * language change.
 */
#include "game/ui/screens/LevelHeader.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/framework/UiFactory.h"

#include <fmt/format.h>

namespace game {

void LevelHeader::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void LevelHeader::OnCreated() {
    _text = GetComponent<engine::Text>();
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &LevelHeader::Refresh);
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        _languageListener = systems->GetLocalization().SubscribeLanguageChanged([this](const std::string&) { Refresh(); });
    }
    Refresh();
}

void LevelHeader::OnDestroyed() {
    // The listener captures this, so it must not outlive the component. A token of 0 means there
    // is none to remove.
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageListener) {
        systems->GetLocalization().Unsubscribe(_languageListener);
    }
}

std::string LevelHeader::HeaderText() const {
    // OverallLevel counts from 0, so a stored 0 shows as 1.
    return fmt::format("{} {}", UiFactory::Translate(GetWorld(), kLevelTerm), _gameSaveManager->OverallLevel() + 1);
}

void LevelHeader::Refresh() {
    if (_text) _text->Value = HeaderText();
}

}  // namespace game
