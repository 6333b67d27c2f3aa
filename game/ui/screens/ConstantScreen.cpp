#include "game/ui/screens/ConstantScreen.h"

#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/framework/UIScale.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void ConstantScreen::SetParts(const Parts& parts) {
    _coinsAmountText = parts.CoinsAmountText;
    _blocksAmountText = parts.BlocksAmountText;
    _blocksCounterUIScale = parts.BlocksCounterUIScale;
    _settingsListUIScale = parts.SettingsListUIScale;
}

void ConstantScreen::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void ConstantScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    EventManager::Subscribe(EventName::UpdateCurrency, this, &ConstantScreen::SetCurrencyText);
}

void ConstantScreen::Open() {
    BaseMenuScreen::Open();
    SetCurrencyText();
}

void ConstantScreen::SetCurrencyText() {
    // Halves go to the even neighbour, as the counters of the whole game round.
    if (_coinsAmountText) {
        _coinsAmountText->Value = fmt::format("{}", std::nearbyint(_gameSaveManager->GetCurrency(CurrencyType::Soft)));
    }
    if (_blocksAmountText) {
        _blocksAmountText->Value = fmt::format("{}", std::nearbyint(_gameSaveManager->GetCurrency(CurrencyType::Hard)));
    }
}

}  // namespace game
