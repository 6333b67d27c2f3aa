#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "game/ui/framework/BaseMenuScreen.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class UIScale;
class UIFacade;

// The main menu of a loaded level: the level header and the progress row at the top, the skin shop
// and meta room buttons, the places of the upgrade buttons, and the play area in the middle, where
// the first press starts the level. It hides itself when a level starts loading.
class MainMenuScreen : public BaseMenuScreen {
public:
    struct Parts {
        engine::Button* ShopButton = nullptr;
        engine::Button* MetaButton = nullptr;
        engine::Entity* ProgressIndicators = nullptr;
        engine::Entity* UpgradeButtons = nullptr;
        // The widgets that pop in when the menu opens.
        std::vector<UIScale*> Widgets;
    };
    void SetParts(const Parts& parts);

    void OnCreated() override;

    // Opening also makes its buttons pressable again.
    void Open() override;
    void OpenForced() override;
    // Its buttons stop taking presses (while the meta room opens, say).
    void DisableButtons();
    // The widgets back to their start look and the menu hidden at once.
    void ResetAllUIElements();

    engine::Button* ShopButton() const { return _shopButton.Get(); }
    engine::Button* MetaButton() const { return _metaButton.Get(); }
    engine::Entity* ProgressIndicatorsPlace() const { return _progressIndicators.Get(); }
    engine::Entity* UpgradeButtonsPlace() const { return _upgradeButtons.Get(); }

private:
    void SetButtonsInteractable(bool interactable);
    void OnLevelLoadingStart();

    engine::Ref<engine::Button> _shopButton;
    engine::Ref<engine::Button> _metaButton;
    engine::Ref<engine::Entity> _progressIndicators;
    engine::Ref<engine::Entity> _upgradeButtons;
    std::vector<engine::Ref<UIScale>> _widgets;
};

}  // namespace game
