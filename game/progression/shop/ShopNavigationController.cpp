/*
 * Keeps one page of the shop current and moves the row of pages along x towards it. After Init, a
 * page change from a scroll button, a tab or a drag ends in Turn, which sets the page, starts the
 * reload delay and lets UpdateUI take the new scroll target. OnFrame then eases the row to that
 * target, unless a finger holds it, and checks whether another page has come nearer. SetParts must
 * run before Init, which reads the page list and the row's position.
 */
#include "game/progression/shop/ShopNavigationController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/shop/BuyButton.h"
#include "game/progression/shop/ShopGridUnit.h"
#include "game/progression/shop/ShopItemButton.h"
#include "game/progression/shop/TabButtonsController.h"

#include <algorithm>
#include <cmath>

namespace game {

void ShopNavigationController::SetParts(const Parts& parts) {
    _tabButtonsController = parts.TabButtons;
    _scrollButtonBack = parts.ScrollButtonBack;
    _scrollButtonForward = parts.ScrollButtonForward;
    _shopGridUnits.assign(parts.Grids.begin(), parts.Grids.end());
    _scrollRectTransform = parts.ScrollContent;
    _scrollViewport = parts.ScrollViewport;
    _rewardButtonUIScale = parts.RewardBuyButton;
    _buyButtonUIScale = parts.CoinsBuyButton;
}

ShopGridUnit* ShopNavigationController::CurrentShopGridUnit() const { return _currentShopGridUnit.Get(); }

void ShopNavigationController::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void ShopNavigationController::OnCreated() { Init(); }

void ShopNavigationController::Init() {
    if (TabButtonsController* tabs = _tabButtonsController.Get()) tabs->SetShopNavigationController(*this);
    for (ScrollButton* button : {_scrollButtonBack.Get(), _scrollButtonForward.Get()}) {
        if (button) button->SetShopNavigationController(*this);
    }
    if (!_shopGridUnits.empty()) _currentShopGridUnit = _shopGridUnits.front().Get();
    _initXPos = ContentX();
    _targetXPos = _initXPos;
}

float ShopNavigationController::ContentX() const {
    const engine::RectTransform* content = _scrollRectTransform.Get();
    return content ? content->AnchoredPosition.x : 0.0f;
}

// Gives -1 for a page not in the list; UpdateUI then locks the back button, and a step forward
// from it lands on page 0.
int ShopNavigationController::IndexOf(const ShopGridUnit* page) const {
    for (size_t i = 0; i < _shopGridUnits.size(); ++i) {
        if (_shopGridUnits[i].Get() == page) return static_cast<int>(i);
    }
    return -1;
}

// Slots that are switched off are passed over: one that never got a skin still has its initial
// Lock state and would keep the buy buttons on view.
bool ShopNavigationController::IsFullyOwned(const ShopGridUnit& page) const {
    return std::none_of(page.ShopItemButtons().begin(), page.ShopItemButtons().end(), [](const auto& button) {
        return button && button->GetEntity().ActiveSelf() && button->SkinState() == SkinState::Lock;
    });
}

void ShopNavigationController::UpdateUI() {
    ShopGridUnit* page = _currentShopGridUnit.Get();
    if (!page) return;
    const bool owned = IsFullyOwned(*page);
    for (BuyButton* button : {_rewardButtonUIScale.Get(), _buyButtonUIScale.Get()}) {
        if (!button) continue;
        if (owned) {
            button->Hide();
        } else {
            button->Show();
        }
    }
    _targetXPos = page->ScrollRectPositionToCenter();
    if (TabButtonsController* tabs = _tabButtonsController.Get()) tabs->UpdateUI(page->SkinType);
    const int index = IndexOf(page);
    // With a single page last is 0, so both scroll buttons lock.
    const int last = static_cast<int>(_shopGridUnits.size()) - 1;
    ScrollButton* back = _scrollButtonBack.Get();
    ScrollButton* forward = _scrollButtonForward.Get();
    if (back) {
        if (index <= 0) back->Lock(); else back->Unlock();
    }
    if (forward) {
        if (index >= last) forward->Lock(); else forward->Unlock();
    }
}

void ShopNavigationController::Turn(ShopGridUnit& page) {
    _currentShopGridUnit = page;
    // A delay left from the previous turn is stopped first, or its end would allow page turns
    // again in the middle of the new wait.
    _reloadDelay.Stop();
    _reloadDelay = StartSequence(ReloadDelay());
    UpdateUI();
}

void ShopNavigationController::SwitchPage(ScrollButton::ScrollDirection direction) {
    if (!_isEnableSwitchPage) return;
    const int index = IndexOf(_currentShopGridUnit.Get());
    const int next = direction == ScrollButton::ScrollDirection::Forward ? index + 1 : index - 1;
    if (next < 0 || next >= static_cast<int>(_shopGridUnits.size())) return;
    if (ShopGridUnit* page = _shopGridUnits[static_cast<size_t>(next)].Get()) Turn(*page);
}

void ShopNavigationController::SwitchPage(ShopGridUnit& page) {
    if (!_isEnableSwitchPage) return;
    Turn(page);
}

void ShopNavigationController::SwitchPage(SkinType skinType) {
    if (!_isEnableSwitchPage) return;
    for (const engine::Ref<ShopGridUnit>& page : _shopGridUnits) {
        if (page && page->SkinType == skinType && page.Get() != _currentShopGridUnit.Get()) {
            Turn(*page);
            return;
        }
    }
}

// A turn asked for during the wait is dropped, not queued.
engine::Sequence ShopNavigationController::ReloadDelay() {
    _isEnableSwitchPage = false;
    co_await engine::Wait(SwitchPageDelay);
    _isEnableSwitchPage = true;
}

void ShopNavigationController::OnFrame() {
    const float deltaTime = GetTime().DeltaTime();
    FollowTouch(deltaTime);
    engine::RectTransform* content = _scrollRectTransform.Get();
    if (content && _isEnableAutoScroll && !_dragTouch) {
        // Each frame covers a share of the way left: at speed 5 and a 0.02 s frame t is 0.1, so
        // 100 units become 90. The clamp keeps a frame longer than 0.2 s from overshooting.
        const float t = std::clamp(ScrollRectSpeed * deltaTime, 0.0f, 1.0f);
        content->AnchoredPosition.x += (_targetXPos - content->AnchoredPosition.x) * t;
    }
    if (_isEnableSwitchPage) SnapToNearerPage();
}

void ShopNavigationController::FollowTouch(float deltaTime) {
    GameSystems* systems = GameSystems::Of(GetWorld());
    engine::RectTransform* content = _scrollRectTransform.Get();
    const engine::RectTransform* viewport = _scrollViewport.Get();
    if (!systems || !content || !viewport || !viewport->HasLayout()) return;
    const engine::Input& input = systems->GetInput();
    if (_dragTouch && !input.IsDown(*_dragTouch)) {
        // Released: the row glides to its page again.
        _dragTouch.reset();
        _dragDuration = 0.0f;
        _isEnableAutoScroll = true;
        return;
    }
    if (!_dragTouch) {
        for (const engine::Touch& touch : input.FrameTouches()) {
            if (touch.Phase != engine::TouchPhase::Began || !viewport->Box().ContainsWindowPoint(touch.Position)) continue;
            _dragTouch = touch.Id;
            _lastTouchPixel = touch.Position;
            _dragDuration = 0.0f;
        }
        return;
    }
    _dragDuration += deltaTime;
    if (_dragDuration > SwitchPageDelay) _isEnableAutoScroll = false;
    if (const std::optional<glm::vec2> pixel = input.Position(*_dragTouch)) {
        // Touches come in pixels and the row moves in canvas units: at 2 pixels per unit, a 30
        // pixel drag shifts it 15. The floor prevents a division by zero.
        const float pixelsPerUnit = std::max(viewport->Box().pixelsPerUnit, 1e-4f);
        content->AnchoredPosition.x += (pixel->x - _lastTouchPixel.x) / pixelsPerUnit;
        _lastTouchPixel = *pixel;
    }
}

// With pages centred at 0 and -1080 and the first one current, a row at -600 is 600 from its own
// page and 480 from the next, so it turns; at -500 it stays. A button's turn is tested here too
// once the delay ends: at speed 5, 0.4 s leaves about 0.135 of the way, so the new page is already
// the nearer. A much lower speed or delay would turn a one-page step back.
void ShopNavigationController::SnapToNearerPage() {
    const float x = ContentX();
    for (const engine::Ref<ShopGridUnit>& page : _shopGridUnits) {
        if (!page || page.Get() == _currentShopGridUnit.Get()) continue;
        if (std::abs(page->ScrollRectPositionToCenter() - x) < std::abs(_targetXPos - x)) {
            SwitchPage(*page);
            return;
        }
    }
}

}  // namespace game
