#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/persistence/SkinType.h"
#include "game/progression/shop/ScrollButton.h"

#include <optional>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class BuyButton;
class GameSaveManager;
class ShopGridUnit;
class TabButtonsController;

// Turns the shop's pages: by the scroll buttons, by the tabs and by dragging the row of pages,
// which snaps to the nearest page. After a turn the next one waits 0.4 s. It shows the unlock
// buttons only on a page with something left to unlock.
class ShopNavigationController : public engine::Component {
public:
    float ScrollRectSpeed = 5.0f;
    // Seconds of game time: the wait between two page turns, and how long a touch is held before
    // the row follows the finger alone.
    float SwitchPageDelay = 0.4f;

    struct Parts {
        TabButtonsController* TabButtons = nullptr;
        ScrollButton* ScrollButtonBack = nullptr;
        ScrollButton* ScrollButtonForward = nullptr;
        std::vector<ShopGridUnit*> Grids;
        // The row of pages, moved along x, and the window it is seen through (where drags start).
        engine::RectTransform* ScrollContent = nullptr;
        engine::RectTransform* ScrollViewport = nullptr;
        game::BuyButton* RewardBuyButton = nullptr;
        game::BuyButton* CoinsBuyButton = nullptr;
    };
    void SetParts(const Parts& parts);
    void Construct(GameSaveManager& gameSaveManager);

    void OnCreated() override;
    void OnFrame() override;

    void Init();
    void UpdateUI();
    void SwitchPage(ScrollButton::ScrollDirection direction);
    void SwitchPage(ShopGridUnit& page);
    void SwitchPage(SkinType skinType);
    engine::Sequence ReloadDelay();

    ShopGridUnit* CurrentShopGridUnit() const;
    bool IsEnableSwitchPage() const { return _isEnableSwitchPage; }
    bool IsEnableAutoScroll() const { return _isEnableAutoScroll; }
    float TargetXPos() const { return _targetXPos; }
    float ContentX() const;

private:
    int IndexOf(const ShopGridUnit* page) const;
    bool IsFullyOwned(const ShopGridUnit& page) const;
    void Turn(ShopGridUnit& page);
    void FollowTouch(float deltaTime);
    void SnapToNearerPage();

    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<TabButtonsController> _tabButtonsController;
    engine::Ref<ScrollButton> _scrollButtonBack;
    engine::Ref<ScrollButton> _scrollButtonForward;
    std::vector<engine::Ref<ShopGridUnit>> _shopGridUnits;
    engine::Ref<engine::RectTransform> _scrollRectTransform;
    engine::Ref<engine::RectTransform> _scrollViewport;
    engine::Ref<BuyButton> _rewardButtonUIScale;
    engine::Ref<BuyButton> _buyButtonUIScale;
    engine::Ref<ShopGridUnit> _currentShopGridUnit;
    float _initXPos = 0.0f;
    float _targetXPos = 0.0f;
    bool _isEnableSwitchPage = true;
    bool _isEnableAutoScroll = true;
    float _dragDuration = 0.0f;
    // The touch that drags the row, and where it was last frame (pixels).
    std::optional<int> _dragTouch;
    glm::vec2 _lastTouchPixel{0.0f};
    engine::SequenceHandle _reloadDelay;
};

}  // namespace game
