/*
 * Draws one buy button of the meta room from a piece's settings and its bought state. MetaScreen
 * calls UpdateUI to fill it, then Show or Hide to pop it in or out.
 */
#include "game/ui/screens/MetaBuildingButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/meta/MetaRoomFurniture.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/MetaScreen.h"

#include <fmt/format.h>

namespace game {

void MetaBuildingButton::SetParts(const Parts& parts) {
    _button = parts.Button;
    _uiScale = parts.Scale;
    _icon = parts.Icon;
    _incomeText = parts.IncomeText;
    _priceText = parts.PriceText;
    _priceRow = parts.PriceRow;
    _boughtMark = parts.BoughtMark;
}

void MetaBuildingButton::UpdateUI(const MetaConfig::BuildingSettings& settings, const MetaRoomFurniture& piece) {
    const bool premium = metaBuildingButtonType == MetaBuildingButtonType::PremiumBuilding;
    // The premium look shows twice the configured income: a setting of 3 per minute reads 6. The
    // price below is the same for both looks.
    const float income = premium ? 2.0f * settings.CoinsIncomePerMin : settings.CoinsIncomePerMin;
    const bool paid = premium ? piece.IsPremiumFurnitureBuying() : piece.IsBaseFurnitureBuying();
    if (engine::Text* price = _priceText.Get()) price->Value = fmt::format("{}", settings.PriceInBlocks);
    if (engine::Image* icon = _icon.Get()) icon->Sprite = premium ? settings.PremiumIcon : settings.BaseIcon;
    if (engine::Text* text = _incomeText.Get()) {
        text->Value = fmt::format("{} {}", income, UiFactory::Translate(GetWorld(), "PER.MIN"));
    }
    // The price and the bought mark exclude each other, so each update sets both.
    if (engine::Entity* row = _priceRow.Get()) row->SetActive(!paid);
    if (engine::Entity* mark = _boughtMark.Get()) mark->SetActive(paid);
}

bool MetaBuildingButton::IsShown() const {
    // A button without a scale part counts as not shown.
    const UIScale* scale = _uiScale.Get();
    return scale && scale->IsActive();
}

bool MetaBuildingButton::IsBoughtMarkShown() const {
    const engine::Entity* mark = _boughtMark.Get();
    return mark && mark->ActiveSelf();
}

void MetaBuildingButton::Show() {
    // A button already up is left alone, so MetaScreen can ask again after each purchase without
    // replaying the pop-in.
    if (UIScale* scale = _uiScale.Get(); scale && !scale->IsActive()) scale->Play();
}

void MetaBuildingButton::Hide() {
    if (UIScale* scale = _uiScale.Get(); scale && scale->IsActive()) scale->Hide();
}

}  // namespace game
