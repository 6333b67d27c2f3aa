#pragma once

#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class CrossPromoController;
class InterstitialShower;
class UIFacade;

// The store screen: the three products, each with its buy button and price, opened from the main menu.
class InAppScreen : public BaseMenuScreen {
public:
    // Real seconds after closing before the main menu's "more games" card comes back.
    static constexpr double kCrossPromoDelaySeconds = 0.8;

    void Construct(InterstitialShower& interstitialShower, UIFacade& uiFacade);
    void SetDailyCoinsLabel(engine::Text& label) { _dailyCoins = label; }

    void OnCreated() override;
    void OnDestroyed() override;

    void Open() override;
    using BaseMenuScreen::Close;
    void Close() override;

private:
    void ShowDailyCoinsText();
    CrossPromoController* CrossPromo() const;

    InterstitialShower* _interstitialShower = nullptr;
    UIFacade* _uiFacade = nullptr;
    engine::Ref<engine::Text> _dailyCoins;
    engine::Localization::Token _languageToken = 0;
};

}  // namespace game
