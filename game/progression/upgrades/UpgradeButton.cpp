/*
 * Fills an upgrade button with its level and price and picks the look that matches the soft
 * currency balance. Construct has to run before UpdateUI, which uses the save manager without a
 * check; the manager is not owned and must outlive the button's use of it.
 */
#include "game/progression/upgrades/UpgradeButton.h"

#include "engine/ui/Text.h"
#include "game/common/formatting/TextFormattingExtensions.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/framework/UiFactory.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void UpgradeButton::SetParts(const Parts& parts) {
    _header = parts.Header;
    _price = parts.Price;
    _priceFill = parts.PriceFill;
    _adFill = parts.AdFill;
}

void UpgradeButton::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

double UpgradeButton::RoundedPrice(float price) {
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    return std::nearbyint(static_cast<double>(price));
}

std::string UpgradeButton::PriceText(float price) {
    // Rounding comes before shortening, so the suffix form is built from a whole number: 2.5
    // enters as 2 and 3.5 as 4.
    return TextFormattingExtensions::GetNumberWithSuffix(RoundedPrice(price), 1, false);
}

void UpgradeButton::UpdateUI(int levelID, float newPrice) {
    // A balance equal to the price counts as enough.
    const bool pays = _gameSaveManager->GetCurrency(CurrencyType::Soft) >= newPrice;
    if (engine::Entity* fill = _priceFill.Get()) fill->SetActive(pays);
    if (engine::Entity* fill = _adFill.Get()) fill->SetActive(!pays);
    if (engine::Text* header = _header.Get()) {
        header->Value = fmt::format("{} {}", UiFactory::Translate(GetWorld(), "LEVEL"), levelID);
    }
    if (engine::Text* price = _price.Get()) price->Value = PriceText(newPrice);
}

bool UpgradeButton::ShowsAdLook() const {
    // The answer is read from the fill itself, not from a stored flag; without a fill it is false.
    const engine::Entity* fill = _adFill.Get();
    return fill && fill->ActiveSelf();
}

}  // namespace game
