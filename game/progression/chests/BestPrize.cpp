/*
 * Fills the best-prize panel and remembers what it shows, so the prize can later be paid out and
 * copied onto the winning chest. Either setter stores the prize, writes the picture and detail
 * text, and ends in Translate, which builds the title from its stored key. A language change runs
 * Translate again; the detail text stays as set.
 */
#include "game/progression/chests/BestPrize.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"
#include "game/ui/framework/UiFactory.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void BestPrize::SetParts(const Parts& parts) {
    _prizeIcon = parts.PrizeIcon;
    _title = parts.Title;
    _detail = parts.Detail;
}

void BestPrize::OnCreated() {
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        // The callback checks this Ref first, so a notice that finds the panel gone does nothing.
        engine::Ref<BestPrize> self(this);
        _languageToken = systems->GetLocalization().SubscribeLanguageChanged([self](const std::string&) {
            if (self) self->Translate();
        });
    }
}

void BestPrize::OnDestroyed() {
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageToken) {
        systems->GetLocalization().Unsubscribe(_languageToken);
    }
}

void BestPrize::SetBestPrize(int id, SkinType skinType, const std::string& prizeIcon, const std::string& skinName) {
    _id = id;
    _skinType = skinType;
    _awardIsSkin = true;
    _icon = prizeIcon;
    _titleKey = skinType == SkinType::Skin ? kNewFormTerm : kNewWeaponTerm;
    if (engine::Image* icon = _prizeIcon.Get()) {
        icon->Sprite = prizeIcon;
        icon->Colour = IconColour();
    }
    if (engine::Text* detail = _detail.Get()) detail->Value = skinName;
    Translate();
}

void BestPrize::SetBestPrize(double value, game::CurrencyType currencyType, const std::string& prizeIcon,
                             const std::string& title) {
    // Type and skin flag must be stored before IconColour is called below, since it picks the tint
    // from them.
    _value = value;
    _currencyType = currencyType;
    _awardIsSkin = false;
    _icon = prizeIcon;
    _titleKey = title;
    if (engine::Image* icon = _prizeIcon.Get()) {
        icon->Sprite = prizeIcon;
        icon->Colour = IconColour();
    }
    // Only the text is rounded; _value keeps the exact amount that is paid. In the default
    // rounding mode halves go to the even number, so 2.5 reads as 2.
    if (engine::Text* detail = _detail.Get()) detail->Value = fmt::format("{}", std::nearbyint(value));
    Translate();
}

glm::vec4 BestPrize::IconColour() const {
    if (_awardIsSkin) return glm::vec4(1.0f);
    return _currencyType == game::CurrencyType::Hard ? BlockColour : CoinColour;
}

std::string BestPrize::TitleText() const { return UiFactory::Translate(GetWorld(), _titleKey); }

void BestPrize::Translate() {
    if (engine::Text* title = _title.Get()) title->Value = TitleText();
}

}  // namespace game
