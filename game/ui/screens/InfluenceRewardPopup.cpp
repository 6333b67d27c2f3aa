/*
 * Builds the text from a code line and one line per reward, and sets it on the label before the
 * popup opens.
 */
#include "game/ui/screens/InfluenceRewardPopup.h"

#include "engine/ui/Text.h"
#include "game/common/formatting/TextFormattingExtensions.h"

namespace game {

void InfluenceRewardPopup::Show(const std::string& code, const std::vector<CurrencyData>& rewards) {
    _shownText = "Code " + code;
    for (const CurrencyData& reward : rewards) {
        // A currency type other than Hard is labelled as coins.
        const char* unit = reward.CurrencyType == CurrencyType::Hard ? " blocks" : " coins";
        _shownText += "\n+" + TextFormattingExtensions::GetNumberWithSuffix(reward.Amount) + unit;
    }
    if (_rewardText) _rewardText->Value = _shownText;
    Open();
}

}  // namespace game
