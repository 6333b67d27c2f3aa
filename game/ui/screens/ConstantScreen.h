#pragma once

#include "engine/core/Object.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace engine {
class Text;
}

namespace game {

class GameSaveManager;
class UIScale;

// The currency bar over the other screens: the coin and block counters and the settings list's
// place. The shop hides the block counter and the settings list while it is open.
class ConstantScreen : public BaseMenuScreen {
public:
    struct Parts {
        engine::Text* CoinsAmountText = nullptr;
        engine::Text* BlocksAmountText = nullptr;
        UIScale* BlocksCounterUIScale = nullptr;
        UIScale* SettingsListUIScale = nullptr;
    };
    void SetParts(const Parts& parts);

    void Construct(GameSaveManager& gameSaveManager);
    void OnCreated() override;

    void Open() override;
    void SetCurrencyText();

    UIScale* BlocksCounterUIScale() const { return _blocksCounterUIScale.Get(); }
    UIScale* SettingsListUIScale() const { return _settingsListUIScale.Get(); }

private:
    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<engine::Text> _coinsAmountText;
    engine::Ref<engine::Text> _blocksAmountText;
    engine::Ref<UIScale> _blocksCounterUIScale;
    engine::Ref<UIScale> _settingsListUIScale;
};

}  // namespace game
