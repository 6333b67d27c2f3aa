#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/SkinType.h"

#include <vector>

namespace game {

class ShopNavigationController;
class TabButton;

// The shop's tabs, one per skin type: the tab of the page on view is the selected one; a tap on
// another tab turns to that type's first page.
class TabButtonsController : public engine::Component {
public:
    void SetTabButtons(const std::vector<TabButton*>& tabs);
    void SetShopNavigationController(ShopNavigationController& navigation);

    void OnCreated() override;

    void UpdateUI(SkinType skinType);
    void TabButtonClick(TabButton& tab);
    TabButton* SelectedTabButton() const;

private:
    std::vector<engine::Ref<TabButton>> _tabButtons;
    engine::Ref<ShopNavigationController> _shopNavigationController;
    engine::Ref<TabButton> _selectedTabButton;
};

}  // namespace game
