#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/persistence/CurrencyData.h"
#include "game/ui/framework/BaseMenuScreen.h"

#include <string>
#include <vector>

namespace game {

// The influencer reward's popup: which code was redeemed and what it paid. Its button closes it.
class InfluenceRewardPopup : public BaseMenuScreen {
public:
    void SetRewardText(engine::Text& text) { _rewardText = text; }

    // Opens with the code and its rewards ("+1K coins").
    void Show(const std::string& code, const std::vector<CurrencyData>& rewards);
    const std::string& ShownText() const { return _shownText; }

private:
    engine::Ref<engine::Text> _rewardText;
    std::string _shownText;
};

}  // namespace game
