#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/persistence/SkinDataSave.h"
#include "game/persistence/SkinType.h"
#include "game/progression/chests/ChestSettings.h"
#include "game/progression/rewards/ChestRewardData.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class BestPrize;
class ChestItem;
class GameSaveManager;
class KeyIcons;
class ShopService;
class UIFacade;
class UIScale;

// The chest mini-game on its screen. A visit starts with the keys held (three) and one best prize
// chosen for it: a locked skin while one is left, else a large currency prize. Each key opens one
// chest: an ordinary prize of the visit's tier, or the best prize by the rule below. With the keys
// spent, a rewarded video gives three more keys and raises the tier, at most twice a visit; the
// reject button (a moment later) and, in the last tier, the continue button go on to the
// level-complete screen.
//
// The best prize: before it has ever been won it comes in the first tier, the first chest with
// chance 1/3, the second 2/3, the third for sure; once won, only in the third tier by the same
// rule. Whether it was ever won is kept in the preference "_hasFirstBestPrizeAwarded".
class ChestMiniGameController : public engine::Component {
public:
    static constexpr const char* kHasFirstBestPrizeAwardedKey = "_hasFirstBestPrizeAwarded";
    static constexpr int kLastPrizeTier = 3;

    struct Parts {
        engine::Button* RewardButton = nullptr;
        UIScale* RewardButtonUIScale = nullptr;
        // The part of the reward button that pulses (not the part its pop scales).
        engine::Transform* RewardButtonPulse = nullptr;
        engine::Button* RejectButton = nullptr;
        UIScale* RejectButtonUIScale = nullptr;
        engine::Button* ContinueButton = nullptr;
        UIScale* ContinueButtonUIScale = nullptr;
        game::KeyIcons* KeyIcons = nullptr;
        UIScale* KeyIconsUIScale = nullptr;
        game::BestPrize* BestPrize = nullptr;
        UIScale* BestPrizeUIScale = nullptr;
        std::vector<ChestItem*> ChestItems;
    };
    void SetParts(const Parts& parts);
    void SetSettings(ChestSettings settings) { _settings = std::move(settings); }

    void Construct(GameSaveManager& gameSaveManager, ShopService& shopService, UIFacade& uiFacade);
    void OnCreated() override;
    void OnDestroyed() override;

    void OnScreenOpen();
    void OnChestOpen(ChestItem& chest);
    void ChooseRandomBestPrize();
    void GetRandomPrize(ChestItem& chest);
    void UnlockBestPrize();
    engine::Sequence ShowButtons();
    void HideButtons();
    // The reward button: three more keys for a rewarded video.
    void GetFreeKeysRewardCall();
    void GetFreeKeysRewardComplete();
    // The same keys without a video.
    void RewardButtonRestoreKeys();
    // The reject and continue buttons.
    void Close();
    void Reset();

    GameSaveManager& GetGameSaveManager() const { return *_gameSaveManager; }
    const BestPrize* GetBestPrize() const { return _bestPrize.Get(); }
    const ChestSettings& Settings() const { return _settings; }
    int CurrentPrizeTier() const { return _currentPrizeTier; }
    bool IsBestPrizeUnlock() const { return _isBestPrizeUnlock; }
    bool HasFirstBestPrizeAwarded() const;
    const std::vector<engine::Ref<ChestItem>>& ChestItems() const { return _chestItems; }

private:
    // The locked skins of the kinds the best prize may be, in the order of those kinds.
    std::vector<std::pair<SkinDataSave, SkinType>> LockedBestPrizeSkins() const;
    void SetHasFirstBestPrizeAwarded();
    // The 1/3, 2/3, certain rule on the chests opened so far in the tier.
    bool RollsBestPrize(int rollCount);
    void GiveOrdinaryPrize(ChestItem& chest, int tier);
    void GiveBestPrize(ChestItem& chest);
    const std::vector<ChestRewardData>& TierAwards(int tier) const;
    void StartPulse();
    void OnLevelReset();

    GameSaveManager* _gameSaveManager = nullptr;
    ShopService* _shopService = nullptr;
    UIFacade* _uiFacade = nullptr;
    ChestSettings _settings;

    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<UIScale> _rewardButtonUIScale;
    engine::Ref<engine::Entity> _rewardButtonPulseTarget;
    engine::Tween _rewardButtonPulseScale;
    engine::Ref<engine::Button> _rejectButton;
    engine::Ref<UIScale> _rejectButtonUIScale;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<UIScale> _continueButtonUIScale;
    engine::Ref<game::KeyIcons> _keyIcons;
    engine::Ref<UIScale> _keyIconsUIScale;
    engine::Ref<game::BestPrize> _bestPrize;
    engine::Ref<UIScale> _bestPrizeUIScale;
    std::vector<engine::Ref<ChestItem>> _chestItems;

    int _currentPrizeTier = 1;
    int _rollCountOnThirdTier = 0;
    int _rollCountOnFirstTier = 0;
    bool _isBestPrizeUnlock = false;
    std::optional<ChestRewardData> _bestRewardData;
};

}  // namespace game
