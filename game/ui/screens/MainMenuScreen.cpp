/*
 * Keeps the main menu's two buttons and its widgets ready for the next opening. Both ways of
 * opening turn the buttons on before the base class shows the menu, and the start of a level load
 * puts the widgets back, turns the buttons on and hides the menu.
 */
#include "game/ui/screens/MainMenuScreen.h"

#include "engine/ui/Button.h"
#include "game/base/EventManager.h"
#include "game/ui/framework/UIScale.h"

namespace game {

void MainMenuScreen::SetParts(const Parts& parts) {
    _shopButton = parts.ShopButton;
    _metaButton = parts.MetaButton;
    _progressIndicators = parts.ProgressIndicators;
    _upgradeButtons = parts.UpgradeButtons;
    _widgets.assign(parts.Widgets.begin(), parts.Widgets.end());
}

void MainMenuScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    EventManager::Subscribe(EventName::LevelLoadingStart, this, &MainMenuScreen::OnLevelLoadingStart);
}

void MainMenuScreen::Open() {
    // DisableButtons may have left them off since the menu was last open.
    SetButtonsInteractable(true);
    BaseMenuScreen::Open();
}

void MainMenuScreen::OpenForced() {
    SetButtonsInteractable(true);
    BaseMenuScreen::OpenForced();
}

void MainMenuScreen::DisableButtons() { SetButtonsInteractable(false); }

void MainMenuScreen::ResetAllUIElements() {
    for (const auto& widget : _widgets) {
        if (UIScale* scale = widget.Get()) scale->ResetToDefault();
    }
    SetButtonsInteractable(true);
    // Close(true) is called only for a menu that is still active.
    if (GetEntity().ActiveSelf()) Close(true);
}

void MainMenuScreen::SetButtonsInteractable(bool interactable) {
    if (_shopButton) _shopButton->Interactable = interactable;
    if (_metaButton) _metaButton->Interactable = interactable;
}

void MainMenuScreen::OnLevelLoadingStart() { ResetAllUIElements(); }

}  // namespace game
