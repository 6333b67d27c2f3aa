/*
 * Runs a visit to the chest screen: picks the best prize on opening, pays a prize for each chest
 * opened, and offers more keys when they run out. A chest calls OnChestOpen, which pays first,
 * then spends the key, and on the last key starts ShowButtons. Taking the free keys moves the
 * visit up one prize tier; the last tier offers only the continue button. Tier, third-tier roll
 * count and the best-prize flag last until the Reset event, while a stored preference remembers
 * that the very first best prize was given.
 */
#include "game/progression/chests/ChestMiniGameController.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/common/haptics/VibrationService.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/chests/BestPrize.h"
#include "game/progression/chests/ChestItem.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/progression/shop/ShopService.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/KeyIcons.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/WidgetCalls.h"
#include "game/ui/screens/ConstantScreen.h"

namespace game {

namespace {

// Game seconds of one swell of the reward button's pulse, and how far it swells.
constexpr float kPulseSeconds = 0.45f;
constexpr float kPulseScale = 1.08f;

const char* CurrencyName(CurrencyType type) { return type == CurrencyType::Hard ? "Hard" : "Soft"; }

const char* SkinTypeName(SkinType type) { return type == SkinType::Skin ? "Skin" : "Weapon"; }

}  // namespace

void ChestMiniGameController::SetParts(const Parts& parts) {
    _rewardButton = parts.RewardButton;
    _rewardButtonUIScale = parts.RewardButtonUIScale;
    // The entity is kept, not the part itself, because the pulse scales the entity's transform.
    // With no part given, StartPulse finds no target and does nothing.
    if (parts.RewardButtonPulse) _rewardButtonPulseTarget = parts.RewardButtonPulse->GetEntity();
    _rejectButton = parts.RejectButton;
    _rejectButtonUIScale = parts.RejectButtonUIScale;
    _continueButton = parts.ContinueButton;
    _continueButtonUIScale = parts.ContinueButtonUIScale;
    _keyIcons = parts.KeyIcons;
    _keyIconsUIScale = parts.KeyIconsUIScale;
    _bestPrize = parts.BestPrize;
    _bestPrizeUIScale = parts.BestPrizeUIScale;
    _chestItems.assign(parts.ChestItems.begin(), parts.ChestItems.end());
    // Gives each chest its way back to this controller, without which OpenChest stops before
    // spending a key. The entries must not be null.
    for (ChestItem* chest : parts.ChestItems) chest->SetChestMiniGameController(*this);
}

void ChestMiniGameController::Construct(GameSaveManager& gameSaveManager, ShopService& shopService, UIFacade& uiFacade) {
    _gameSaveManager = &gameSaveManager;
    _shopService = &shopService;
    _uiFacade = &uiFacade;
}

void ChestMiniGameController::OnCreated() {
    EventManager::Subscribe(EventName::Reset, this, &ChestMiniGameController::OnLevelReset);
    HideButtons();
}

void ChestMiniGameController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::Reset, this, &ChestMiniGameController::OnLevelReset);
}

void ChestMiniGameController::OnLevelReset() { Reset(); }

// A preference that was never written reads as 0, so a new player counts as not yet awarded.
bool ChestMiniGameController::HasFirstBestPrizeAwarded() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems && systems->Prefs().GetInt(kHasFirstBestPrizeAwardedKey, 0) == 1;
}

void ChestMiniGameController::SetHasFirstBestPrizeAwarded() {
    if (GameSystems* systems = GameSystems::Of(GetWorld())) systems->Prefs().SetInt(kHasFirstBestPrizeAwardedKey, 1);
}

void ChestMiniGameController::OnScreenOpen() {
    VibrationService::OpenChestScreen();
    ChooseRandomBestPrize();
    if (KeyIcons* keys = _keyIcons.Get()) keys->RestoreKeys();
    // The panels come back with every visit: the last one's spent keys hid the key row.
    PlayScale(_keyIconsUIScale.Get());
    PlayScale(_bestPrizeUIScale.Get());
}

// The result has one entry per locked skin, so a draw from it favours no type: with four locked
// weapons and one locked body form, each of the five has the same share.
std::vector<std::pair<SkinDataSave, SkinType>> ChestMiniGameController::LockedBestPrizeSkins() const {
    std::vector<std::pair<SkinDataSave, SkinType>> locked;
    for (const SkinType type : _settings.BestPrizeSkinTypes) {
        for (const SkinDataSave& skin : _gameSaveManager->GetLockedSkins(type)) locked.emplace_back(skin, type);
    }
    return locked;
}

// Locked skins come first; the currency table is used only when none is left. _bestRewardData
// holds a value in the currency case alone, and is cleared for a skin.
void ChestMiniGameController::ChooseRandomBestPrize() {
    BestPrize* panel = _bestPrize.Get();
    engine::Random& random = GetWorld().GetRandom();
    const std::vector<std::pair<SkinDataSave, SkinType>> locked = LockedBestPrizeSkins();
    if (locked.empty()) {
        const std::vector<ChestRewardData>& awards = _settings.BestPrizeAwards;
        if (awards.empty()) {
            engine::Log::Error("chest mini-game: no best prize table; the best prize pays nothing");
            _bestRewardData = ChestRewardData{};
        } else {
            // The upper bound is exclusive, so a table of five gives an index from 0 to 4. The
            // empty table is handled above because it has no valid index.
            _bestRewardData = awards[static_cast<size_t>(random.Range(0, static_cast<int>(awards.size())))];
        }
        if (panel) panel->SetBestPrize(_bestRewardData->Amount, _bestRewardData->CurrencyType, _bestRewardData->Icon,
                                       _bestRewardData->Title);
        return;
    }
    const auto& [save, type] = locked[static_cast<size_t>(random.Range(0, static_cast<int>(locked.size())))];
    _bestRewardData.reset();
    const SkinData* skin = _shopService->GetSkinDataByTypeAndID(type, save.SkinID);
    // A skin with no shop definition still becomes the prize by its ID and type, only without
    // picture and name.
    if (panel) panel->SetBestPrize(save.SkinID, type, skin ? skin->Icon : "", skin ? skin->Name : "");
}

void ChestMiniGameController::OnChestOpen(ChestItem& chest) {
    GetRandomPrize(chest);
    if (KeyIcons* keys = _keyIcons.Get()) keys->UseTheKey();
    _gameSaveManager->DecreaseKeysCount();
    if (ConstantScreen* bar = _uiFacade->GetConstantScreen()) bar->ResetKeyIcons();
    // Counted after the decrease, so this is true on the tap that used the last key.
    if (_gameSaveManager->GetKeysCount() < 1) StartSequence(ShowButtons());
}

// Decides whether this roll wins, given how many rolls came before it in the tier. With three
// equally likely numbers the chances are 1/3, then 2/3, then certain, so overall the prize falls
// on the first chest 3 times in 9, on the second 4 and on the third 2. Once the best prize is won,
// no roll wins until Reset.
bool ChestMiniGameController::RollsBestPrize(int rollCount) {
    if (_isBestPrizeUnlock) return false;
    engine::Random& random = GetWorld().GetRandom();
    switch (rollCount) {
        case 0: return random.Range(0, 3) == 2;
        case 1: return random.Range(0, 3) != 0;
        case 2: return true;
        default: return false;
    }
}

void ChestMiniGameController::GetRandomPrize(ChestItem& chest) {
    if (!HasFirstBestPrizeAwarded()) {
        // The short-circuit matters: the counter moves only when the tier matches. The old count
        // is passed on, so the first chest rolls with 0.
        if (_currentPrizeTier == 1 && RollsBestPrize(_rollCountOnFirstTier++)) {
            SetHasFirstBestPrizeAwarded();
            GiveBestPrize(chest);
            return;
        }
    } else if (_currentPrizeTier == kLastPrizeTier && RollsBestPrize(_rollCountOnThirdTier++)) {
        GiveBestPrize(chest);
        return;
    }
    // A chest past the third of its tier pays an ordinary prize too: every key spent pays.
    GiveOrdinaryPrize(chest, _currentPrizeTier);
}

const std::vector<ChestRewardData>& ChestMiniGameController::TierAwards(int tier) const {
    if (tier <= 1) return _settings.TierOneAwards;
    if (tier == 2) return _settings.TierTwoAwards;
    return _settings.TierThreeAwards;
}

void ChestMiniGameController::GiveOrdinaryPrize(ChestItem& chest, int tier) {
    const std::vector<ChestRewardData>& awards = TierAwards(tier);
    if (awards.empty()) {
        engine::Log::Error("chest mini-game: no prize table for tier {}; the chest pays nothing", tier);
        return;
    }
    const ChestRewardData& award = awards[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(awards.size())))];
    _gameSaveManager->AddCurrency(award.CurrencyType, award.Amount);
    AnalyticsEventSender::SendDesignEvent("ChestPrize", CurrencyName(award.CurrencyType), static_cast<float>(award.Amount));
    chest.ShowOrdinaryAward(award);
}

void ChestMiniGameController::GiveBestPrize(ChestItem& chest) {
    UnlockBestPrize();
    chest.ShowBestAward();
}

// Pays what the panel holds, so the prize paid is the prize shown. ShowBestAward reads the same
// panel afterwards.
void ChestMiniGameController::UnlockBestPrize() {
    _isBestPrizeUnlock = true;
    const BestPrize* panel = _bestPrize.Get();
    if (!panel) return;
    if (panel->AwardIsSkin()) {
        const auto [id, type] = panel->GetBestSkinPrize();
        _gameSaveManager->UseSkin(id, type);
        AnalyticsEventSender::SendDesignEvent("ChestBestPrize", SkinTypeName(type), static_cast<float>(id));
        return;
    }
    _gameSaveManager->AddCurrency(panel->CurrencyType(), panel->Value());
    AnalyticsEventSender::SendDesignEvent("ChestBestPrize", CurrencyName(panel->CurrencyType()),
                                          static_cast<float>(panel->Value()));
}

// Runs over several frames and can be cut short at either wait. The reward button comes at once,
// its pulse next, and the reject button last.
engine::Sequence ChestMiniGameController::ShowButtons() {
    HideScale(_keyIconsUIScale.Get());
    if (_currentPrizeTier >= kLastPrizeTier) {
        SetInteractable(_continueButton.Get(), true);
        PlayScale(_continueButtonUIScale.Get());
        co_return;
    }
    SetInteractable(_rewardButton.Get(), true);
    PlayScale(_rewardButtonUIScale.Get());
    co_await engine::Wait(_settings.DelayUntilPulse);
    StartPulse();
    // DelayUntilShow counts from the start of the sequence, so only the remainder is waited: with
    // delays of 1 and 3 this wait is 2.
    co_await engine::Wait(_settings.DelayUntilShow - _settings.DelayUntilPulse);
    SetInteractable(_rejectButton.Get(), true);
    PlayScale(_rejectButtonUIScale.Get());
}

void ChestMiniGameController::StartPulse() {
    // HideButtons only pauses the pulse, so a later tier resumes the same tween instead of
    // stacking a second one on the transform.
    if (_rewardButtonPulseScale.IsActive()) {
        _rewardButtonPulseScale.Play();
        return;
    }
    engine::Entity* target = _rewardButtonPulseTarget.Get();
    if (!target) return;
    // Each loop is one direction: 0.45 seconds up to 1.08 and 0.45 back, a full beat of 0.9,
    // repeated without end.
    _rewardButtonPulseScale = engine::Tweens::DoScale(target->GetTransform(), glm::vec3(kPulseScale), kPulseSeconds)
                                  .SetEase(engine::Ease::InOutQuad)
                                  .SetLoops(-1, engine::LoopType::Yoyo);
}

void ChestMiniGameController::HideButtons() {
    SetInteractable(_continueButton.Get(), false);
    SetInteractable(_rewardButton.Get(), false);
    SetInteractable(_rejectButton.Get(), false);
    HideScale(_continueButtonUIScale.Get());
    HideScale(_rewardButtonUIScale.Get());
    HideScale(_rejectButtonUIScale.Get());
    _rewardButtonPulseScale.Pause();
}

void ChestMiniGameController::GetFreeKeysRewardCall() {
    // The offer may complete after this controller is gone, so the callback holds a Ref and tests
    // it.
    engine::Ref<ChestMiniGameController> self(this);
    RewardedOffer::Call(RewardedPlacements::ChestsScreenFreeKeys, [self] {
        if (self) self->GetFreeKeysRewardComplete();
    });
}

void ChestMiniGameController::GetFreeKeysRewardComplete() {
    RewardedOffer::Report(RewardedPlacements::ChestsScreenFreeKeys);
    // ShowButtons may still be waiting to bring in the reject button. It has to stop before the
    // buttons are hidden, or that button would appear over the new keys.
    StopAllSequences();
    RewardButtonRestoreKeys();
}

void ChestMiniGameController::RewardButtonRestoreKeys() {
    HideButtons();
    PlayScale(_keyIconsUIScale.Get());
    // Raised before any new key can be spent, so the chests opened with these keys draw from the
    // next tier.
    ++_currentPrizeTier;
    for (int i = 0; i < _settings.ExtraKeys; ++i) _gameSaveManager->IncreaseKeysCount();
    if (KeyIcons* keys = _keyIcons.Get()) keys->RestoreKeys();
    if (ConstantScreen* bar = _uiFacade->GetConstantScreen()) bar->ResetKeyIcons();
}

void ChestMiniGameController::Close() { _uiFacade->OpenLevelCompleteScreen(); }

void ChestMiniGameController::Reset() {
    // Stopped first for the same reason as when free keys arrive: a waiting ShowButtons would undo
    // HideButtons below.
    StopAllSequences();
    _bestRewardData.reset();
    _isBestPrizeUnlock = false;
    _currentPrizeTier = 1;
    _rollCountOnThirdTier = 0;
    HideButtons();
}

}  // namespace game
