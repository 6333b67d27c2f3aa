/*
 * Fills the shop's pages with skin buttons and runs the random unlock, paid with coins or a video.
 * Construct and SetParts have to run before OnCreated, which shows the price and lays out the
 * items. Both ways of paying end in UnlockRandomSkin, which starts Roulette on the current page:
 * it blocks input, saves the winner, plays the highlight and ends in FinishRoulette. UpdateShopUI
 * brings the buttons back in line with the save.
 */
#include "game/progression/shop/ShopDataController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/formatting/TextFormattingExtensions.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/player/PlayerEffectsController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/progression/shop/ShopGridUnit.h"
#include "game/progression/shop/ShopItemButton.h"
#include "game/progression/shop/ShopNavigationController.h"
#include "game/progression/shop/ShopService.h"

#include <cassert>
#include <cmath>

namespace game {

namespace {

EventName UpdateEventOf(SkinType skinType) {
    return skinType == SkinType::Skin ? EventName::UpdateBodyFormSkin : EventName::UpdateWeaponSkin;
}

}  // namespace

float ShopDataController::UnlockRandomSkinPrice(engine::Preferences& prefs) {
    const float price = prefs.GetFloat(kUnlockPriceKey, 0.0f);
    // A stored 0 counts as not set, so a price of zero cannot be kept: it reads back as the
    // default.
    return price == 0.0f ? kDefaultUnlockPrice : price;
}

void ShopDataController::SetUnlockRandomSkinPrice(engine::Preferences& prefs, float price) {
    prefs.SetFloat(kUnlockPriceKey, price);
}

void ShopDataController::SetParts(const Parts& parts) {
    _shopNavigationController = parts.Navigation;
    _shopGridUnits.assign(parts.Grids.begin(), parts.Grids.end());
    _blockRaycastImage = parts.BlockRaycastImage;
    _priceForUnlock = parts.PriceForUnlock;
}

void ShopDataController::Construct(GameSaveManager& gameSaveManager, ShopService& shopService) {
    _gameSaveManager = &gameSaveManager;
    _shopService = &shopService;
}

engine::Preferences& ShopDataController::Prefs() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    assert(systems && "the shop needs the game's systems for its preferences");
    return systems->Prefs();
}

void ShopDataController::OnCreated() {
    ShowPrice();
    SetBlocking(false);
    Init();
}

void ShopDataController::Init() {
    _shopItemsWeapon.clear();
    _shopItemsSkin.clear();
    const auto pages = [this](SkinType type) {
        const size_t count = _shopService->GetSkinDataByType(type).size();
        // Rounds up: with 9 items to a grid, 10 skins give (10 + 9 - 1) / 9 = 2 pages, and no
        // skins give 0.
        return static_cast<int>((count + static_cast<size_t>(ItemCountOnGrid) - 1) / static_cast<size_t>(ItemCountOnGrid));
    };
    const int weaponPages = pages(SkinType::Weapon);
    FillPages(SkinType::Weapon, 0);
    // Both types share one list of grids, weapons first. The page count here and the one in
    // FillPages must agree, or the two types would overlap or leave a gap.
    FillPages(SkinType::Skin, weaponPages);
}

void ShopDataController::FillPages(SkinType skinType, int firstGrid) {
    const std::vector<SkinData>& skins = _shopService->GetSkinDataByType(skinType);
    auto& filled = skinType == SkinType::Weapon ? _shopItemsWeapon : _shopItemsSkin;
    const size_t perPage = static_cast<size_t>(ItemCountOnGrid);
    const size_t pageCount = (skins.size() + perPage - 1) / perPage;
    for (size_t page = 0; page < pageCount; ++page) {
        const size_t gridIndex = static_cast<size_t>(firstGrid) + page;
        if (gridIndex >= _shopGridUnits.size() || !_shopGridUnits[gridIndex]) {
            engine::Log::Error("The shop has no page for {} page {}", skinType == SkinType::Weapon ? "weapon" : "body", page);
            // Gives up on this type only. Skins left without a page get no button, so the roulette
            // cannot draw them.
            return;
        }
        ShopGridUnit& grid = *_shopGridUnits[gridIndex];
        grid.SkinType = skinType;
        grid.PageNumber = static_cast<int>(page);
        const auto& slots = grid.ShopItemButtons();
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            ShopItemButton* button = slots[slot].Get();
            if (!button) continue;
            // With 9 items to a page, slot 2 of page 1 holds item 11. Slots past the last skin are
            // switched off, and Roulette leaves them out by that.
            const size_t item = page * perPage + slot;
            button->GetEntity().SetActive(item < skins.size());
            if (item >= skins.size()) continue;
            button->SetShopDataController(*this);
            button->SetItemData(skins[item]);
            filled.emplace_back(button);
        }
    }
}

void ShopDataController::UpdateShopUI() {
    for (const auto* items : {&_shopItemsWeapon, &_shopItemsSkin}) {
        for (const engine::Ref<ShopItemButton>& item : *items) {
            if (!item) continue;
            const std::optional<SkinDataSave> save = _gameSaveManager->GetSkinDataSaveByID(item->SkinId(), item->SkinType());
            // A skin without a save entry counts as locked.
            item->UpdateUI(save ? save->SkinState : SkinState::Lock);
        }
    }
}

void ShopDataController::UpdatePlayerSkins() {
    EventManager::Raise(EventName::UpdateWeaponSkin);
    EventManager::Raise(EventName::UpdateBodyFormSkin);
}

void ShopDataController::ShowPrice() {
    engine::Text* text = _priceForUnlock.Get();
    if (!text) return;
    // Halves to the even neighbour (3037.5 reads 3038), then the counters' short form.
    const double shown = std::nearbyint(static_cast<double>(UnlockRandomSkinPrice(Prefs())));
    text->Value = TextFormattingExtensions::GetNumberWithSuffix(shown, 1, false);
}

void ShopDataController::UnlockRandomForCoins() {
    engine::Preferences& prefs = Prefs();
    const float price = UnlockRandomSkinPrice(prefs);
    // Tests and charges the exact price, not the rounded one: at 3037.5 the label is made from
    // 3038, but 3037.5 is spent.
    if (_gameSaveManager->GetCurrency(CurrencyType::Soft) < price) return;
    _gameSaveManager->SpendCurrency(CurrencyType::Soft, price);
    UnlockRandomSkin();
    // Only the coin path raises the price; an unlock by video leaves it as it is.
    SetUnlockRandomSkinPrice(prefs, price * kUnlockPriceFactor);
    ShowPrice();
}

void ShopDataController::UnlockRandomSkinReward() {
    // The completion may come after this controller is gone; the Ref is then empty and the
    // callback does nothing.
    engine::Ref<ShopDataController> self(this);
    RewardedOffer::Call(RewardedPlacements::ShopRandomSkin, [self] {
        if (self) self->UnlockRandomSkinRewardComplete();
    });
}

void ShopDataController::UnlockRandomSkinRewardComplete() {
    RewardedOffer::Report(RewardedPlacements::ShopRandomSkin);
    UnlockRandomSkin();
}

void ShopDataController::UnlockRandomSkin() {
    ShopNavigationController* navigation = _shopNavigationController.Get();
    ShopGridUnit* page = navigation ? navigation->CurrentShopGridUnit() : nullptr;
    if (!page) return;
    // A new roulette replaces a running one. The page goes in as a Ref because the sequence lives
    // across frames.
    _roulette.Stop();
    _roulette = StartSequence(Roulette(engine::Ref<ShopGridUnit>(page)));
}

engine::Sequence ShopDataController::Roulette(engine::Ref<ShopGridUnit> page) {
    SetBlocking(true);
    _lastRouletteTicks = 0;
    _lastWinnerId.reset();
    std::vector<ShopItemButton*> locked;
    if (ShopGridUnit* grid = page.Get()) {
        for (const engine::Ref<ShopItemButton>& button : grid->ShopItemButtons()) {
            // The buttons' own state decides what is locked, so it has to match the save when a
            // roulette starts. These raw pointers are used only before the first co_await;
            // candidates holds Refs for the frames after it.
            if (button && button->GetEntity().ActiveSelf() && button->SkinState() == SkinState::Lock) locked.push_back(button.Get());
        }
    }
    if (locked.empty()) {
        // The price already paid stays paid: the buy buttons are hidden on such pages.
        SetBlocking(false);
        co_return;
    }
    // The page exists here, since a missing one would have left the list empty.
    const SkinType type = page->SkinType;
    engine::Random& random = GetWorld().GetRandom();
    // The winner is fixed before any highlight shows.
    const size_t winnerIndex = locked.size() == 1 ? 0 : static_cast<size_t>(random.Range(0, static_cast<int>(locked.size())));
    const engine::Ref<ShopItemButton> winner(locked[winnerIndex]);
    _lastWinnerId = winner->SkinId();
    // Saved before the show, so stopping the sequence during the ticks does not lose the skin. The
    // update event waits until the highlight is over.
    _gameSaveManager->UseSkinWithoutUpdate(winner->SkinId(), type);
    if (locked.size() > 1) {
        std::vector<engine::Ref<ShopItemButton>> candidates(locked.begin(), locked.end());
        size_t previous = 0;  // the first tick never lands on the first item
        engine::Ref<ShopItemButton> highlighted;
        double tick = kFirstTickSeconds;
        for (int i = 0; i < kRouletteTicks; ++i) {
            // Draws from one fewer than there are and steps over the previous item, so the marker
            // moves on every tick. With 4 candidates and previous 1, the draws 0, 1, 2 become 0,
            // 2, 3; with 2 candidates it alternates 1, 0, 1.
            size_t next = static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size()) - 1));
            if (next >= previous) ++next;
            if (ShopItemButton* last = highlighted.Get()) last->ShowRandomMarker(false);
            highlighted = candidates[next];
            if (highlighted) highlighted->ShowRandomMarker(true);
            previous = next;
            ++_lastRouletteTicks;
            // Scaled before the wait, so even the first wait is kFirstTickSeconds * kTickFactor.
            tick *= kTickFactor;
            co_await engine::WaitRealtime(tick);
        }
        // The last item highlighted need not be the winner, as the ticks are drawn independently
        // of winnerIndex.
        if (ShopItemButton* last = highlighted.Get()) last->ShowRandomMarker(false);
    }
    if (ShopItemButton* won = winner.Get()) {
        won->RestartSelectAnimation();
        won->ShowRandomMarker(false);
    }
    EventManager::Raise(UpdateEventOf(type));
    FinishRoulette();
}

void ShopDataController::FinishRoulette() {
    if (auto* effects = GetWorld().FindFirstOfType<PlayerEffectsController>()) effects->PlayConfettiFX();
    SetBlocking(false);
    // The items are refreshed first, so the navigation updates when they already show the new
    // skin.
    UpdateShopUI();
    if (ShopNavigationController* navigation = _shopNavigationController.Get()) navigation->UpdateUI();
}

void ShopDataController::SetBlocking(bool blocking) {
    if (engine::Image* blocker = _blockRaycastImage.Get()) blocker->RaycastTarget = blocking;
}

}  // namespace game
