/*
 * Carries one chest from the tap to the display of its prize. OpenChest hands the tap to the
 * controller, which picks and pays the prize and has it shown through ShowOrdinaryAward or
 * ShowBestAward before control returns here to lock the button and hide the closed look. Those two
 * methods pay nothing themselves. The Reset event makes the chest closed and tappable again.
 */
#include "game/progression/chests/ChestItem.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/base/EventManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/chests/BestPrize.h"
#include "game/progression/chests/ChestMiniGameController.h"
#include "game/progression/rewards/ChestRewardData.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/WidgetCalls.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void ChestItem::SetParts(const Parts& parts) {
    _closedChestUIScale = parts.ClosedChestUIScale;
    _openedChestUIScale = parts.OpenedChestUIScale;
    _bestPrizeUIScale = parts.BestPrizeUIScale;
    _awardTitle = parts.AwardTitle;
    _awardAmount = parts.AwardAmount;
    _awardIcon = parts.AwardIcon;
    _coinColour = parts.CoinColour;
    _blockColour = parts.BlockColour;
    _bestPrizeIcon = parts.BestPrizeIcon;
    _bestPrizeTitle = parts.BestPrizeTitle;
    _coinsSpawnPoint = parts.CoinsSpawnPoint;
}

// Bare pointers are kept, so both services must outlive the chest. Without this call a chest still
// opens and pays, but with no sound and no coin flight.
void ChestItem::Construct(AudioSourceManager& audioSourceManager, CurrencyAnimator& currencyAnimator) {
    _audioSourceManager = &audioSourceManager;
    _currencyAnimator = &currencyAnimator;
}

void ChestItem::OnCreated() {
    _button = GetComponent<engine::Button>();
    EventManager::Subscribe(EventName::Reset, this, &ChestItem::Reset);
    // Bound when created rather than when first started: a tap may come in the very frame the
    // screen opens, before the chest's first frame.
    if (engine::Button* button = _button.Get()) button->OnClick.AddListener([this] { OpenChest(); }, Id());
}

void ChestItem::OnStart() { ShowLooks(); }

void ChestItem::OnDestroyed() { EventManager::Unsubscribe(EventName::Reset, this, &ChestItem::Reset); }

void ChestItem::OpenChest() {
    if (_audioSourceManager) _audioSourceManager->OpenChestSound();
    ChestMiniGameController* controller = _chestMiniGameController.Get();
    // The key count is tested here because OnChestOpen spends a key without checking that there is
    // one.
    if (!controller || controller->GetGameSaveManager().GetKeysCount() < 1) return;
    controller->OnChestOpen(*this);
    _isOpened = true;
    // The key is already spent by now. Locking the button keeps a second tap on this chest from
    // spending another one.
    SetInteractable(_button.Get(), false);
    HideScale(_closedChestUIScale.Get());
}

void ChestItem::ShowOrdinaryAward(const ChestRewardData& award) {
    if (engine::Text* title = _awardTitle.Get()) title->Value = UiFactory::Translate(GetWorld(), award.Title);
    // Rounded for display only: an award of 12.4 reads "+12", while the controller has added 12.4.
    if (engine::Text* amount = _awardAmount.Get()) amount->Value = fmt::format("+{}", std::nearbyint(award.Amount));
    if (engine::Image* icon = _awardIcon.Get()) {
        icon->Sprite = award.Icon;
        icon->Colour = award.CurrencyType == CurrencyType::Hard ? _blockColour : _coinColour;
    }
    PlayScale(_openedChestUIScale.Get());
    const engine::RectTransform* spawn = _coinsSpawnPoint.Get();
    // The controller calls AddCurrency before showing the award, so a missing animator or spawn
    // point costs the player only the animation.
    if (_currencyAnimator && spawn) _currencyAnimator->AnimateCollected(spawn->PivotInWindow(), award.Amount, award.CurrencyType);
}

void ChestItem::ShowBestAward() {
    // Copies from the panel rather than from the award tables, so the chest repeats the picture,
    // tint and title the player saw there. With no panel the parts keep their content and the look
    // is still played.
    const ChestMiniGameController* controller = _chestMiniGameController.Get();
    const BestPrize* prize = controller ? controller->GetBestPrize() : nullptr;
    if (prize) {
        if (engine::Image* icon = _bestPrizeIcon.Get()) {
            icon->Sprite = prize->Icon();
            icon->Colour = prize->IconColour();
        }
        if (engine::Text* title = _bestPrizeTitle.Get()) title->Value = prize->TitleText();
    }
    PlayScale(_bestPrizeUIScale.Get());
}

void ChestItem::Reset() {
    _isOpened = false;
    ShowLooks();
    SetInteractable(_button.Get(), true);
}

void ChestItem::ShowLooks() {
    if (UIScale* closed = _closedChestUIScale.Get()) closed->SetShown();
    if (UIScale* opened = _openedChestUIScale.Get()) opened->ResetToDefault();
    if (UIScale* best = _bestPrizeUIScale.Get()) best->ResetToDefault();
}

}  // namespace game
