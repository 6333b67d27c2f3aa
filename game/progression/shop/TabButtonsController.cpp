/*
 * Keeps the shop's tabs in step with the page on view. A tap goes to the navigation controller as
 * a request for a page, while the tabs' looks change in UpdateUI.
 */
#include "game/progression/shop/TabButtonsController.h"

#include "game/progression/shop/ShopNavigationController.h"
#include "game/progression/shop/TabButton.h"

namespace game {

void TabButtonsController::SetTabButtons(const std::vector<TabButton*>& tabs) {
    _tabButtons.assign(tabs.begin(), tabs.end());
}

void TabButtonsController::SetShopNavigationController(ShopNavigationController& navigation) {
    _shopNavigationController = navigation;
}

TabButton* TabButtonsController::SelectedTabButton() const { return _selectedTabButton.Get(); }

// SetTabButtons must run before this, because only the tabs already listed get their link to the
// controller and their deselected start.
void TabButtonsController::OnCreated() {
    for (const engine::Ref<TabButton>& tab : _tabButtons) {
        if (!tab) continue;
        tab->SetTabButtonsController(*this);
        tab->Deselect();
    }
}

void TabButtonsController::UpdateUI(SkinType skinType) {
    for (const engine::Ref<TabButton>& tab : _tabButtons) {
        if (!tab) continue;
        if (tab->SkinType == skinType) {
            tab->Select();
            _selectedTabButton = tab.Get();
        } else {
            tab->Deselect();
        }
    }
}

void TabButtonsController::TabButtonClick(TabButton& tab) {
    // A tap on the tab already selected is ignored, so it does not turn back to that type's first
    // page.
    if (_selectedTabButton.Get() == &tab) return;
    if (ShopNavigationController* navigation = _shopNavigationController.Get()) navigation->SwitchPage(tab.SkinType);
    _selectedTabButton = tab;
}

}  // namespace game
