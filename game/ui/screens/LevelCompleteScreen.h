#pragma once

#include "engine/core/Object.h"
#include "game/persistence/SkinType.h"
#include "game/ui/framework/BaseMenuScreen.h"

#include <string>
#include <vector>

namespace game {

class ContentLoader;
class GameSaveManager;
class GameStateManager;
class LevelCompleteRewards;
class PopupRewardScreen;
class SkinProgression;
class UIFade;

// Shown when a level is won. It makes its offers one after the other: the skin tried on in the
// level, then the level's blocks once more (after the levels listed for it), then the skin
// progression, then the coin payout, which ends by loading the next level. Each offer's popup opens
// the screen again when it hides, which moves on to the next offer.
class LevelCompleteScreen : public BaseMenuScreen {
public:
    struct Parts {
        game::PopupRewardScreen* PopupRewardScreen = nullptr;
        game::UIFade* UIFade = nullptr;
        game::SkinProgression* SkinProgressController = nullptr;
        game::LevelCompleteRewards* LevelCompleteRewards = nullptr;
    };
    void SetParts(const Parts& parts);

    // Level numbers (1-based) after which the blocks offer is made.
    std::vector<int> LevelsWithMultiplyBlocksOffer;
    // Scaled seconds of the screen's fade before the skin progression.
    float OpenDelaySeconds = 0.15f;

    // Set by a try-on skin picked up in the level; cleared when the next level has loaded.
    bool IsSkinPickedUp = false;
    bool IsOfferBlocks = false;
    int SkinID = 0;
    game::SkinType SkinType = game::SkinType::Weapon;
    std::string SkinIcon;
    // What a try-on pickup calls: the skin is offered to keep at the end of the level.
    void PickUpSkin(int skinID, game::SkinType skinType, std::string skinIcon);

    void Construct(GameSaveManager& gameSaveManager, GameStateManager& gameStateManager, ContentLoader& contentLoader);
    void OnCreated() override;
    void OnDestroyed() override;

    void Open() override;
    using BaseMenuScreen::Close;
    void Close() override;
    // The start look: the fade, the skin progression and the payout back to their start.
    void Reset() override;
    void SubscribeToResetEvent() override;

    GameSaveManager* GetGameSaveManager() const { return _gameSaveManager; }
    LevelCompleteRewards* GetLevelCompleteRewards() const { return _levelCompleteRewards.Get(); }
    PopupRewardScreen* GetPopupRewardScreen() const { return _popupRewardScreen.Get(); }
    double BlocksAmountEarnedOnLevel() const { return _blocksAmountEarnedOnLevel; }

private:
    engine::Sequence OpenSequence();
    void OnLevelReset();
    void OnLevelLoadingCompleted();
    void OnLevelStart();
    void OnLevelComplete();

    GameSaveManager* _gameSaveManager = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    ContentLoader* _contentLoader = nullptr;
    engine::Ref<PopupRewardScreen> _popupRewardScreen;
    engine::Ref<game::UIFade> _uiFade;
    engine::Ref<SkinProgression> _skinProgressController;
    engine::Ref<game::LevelCompleteRewards> _levelCompleteRewards;
    double _blocksAmountOnStartLevel = 0.0;
    double _blocksAmountEarnedOnLevel = 0.0;
};

}  // namespace game
