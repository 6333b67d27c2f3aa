#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "engine/sequence/Sequence.h"
#include "game/persistence/CurrencyType.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BarPointer;
class ContentLoader;
class CurrencyAnimator;
class GameSaveManager;
class GameStateManager;
class SkinProgression;
class UIScale;

// The coin payout of the level-complete screen: the multiplier bar, the multiply button (a rewarded
// video from level 2 on, a free claim on level 1) and the next level button, which appears a little
// later. Either way the saved level rises and the next level loads once the buttons have gone.
class LevelCompleteRewards : public engine::Component {
public:
    struct Parts {
        UIScale* ButtonPlaneUIScale = nullptr;
        engine::Entity* BaseUI = nullptr;
        engine::Button* MultiplyRewardButton = nullptr;
        UIScale* MultiplyRewardButtonUIScale = nullptr;
        engine::Button* NextLevelButton = nullptr;
        UIScale* NextLevelButtonUIScale = nullptr;
        engine::Entity* AdIcon = nullptr;
        engine::RectTransform* CoinIconOnRewardButton = nullptr;
        engine::Text* CoinsOnRewardButton = nullptr;
        engine::Text* CoinsOnBaseButton = nullptr;
        engine::Text* RewardButtonMultiplierTMP = nullptr;
        engine::Text* CollectedText = nullptr;  // the coins the level brought
        engine::Text* MultiplierText = nullptr;  // "x3", the pointer's zone
        game::SkinProgression* SkinProgression = nullptr;
        game::BarPointer* BarPointer = nullptr;
    };
    void SetParts(const Parts& parts);

    // Seconds of the panel before the multiply button, of the multiply button before the next level
    // button, and of the buttons' exit before the next level loads.
    float BaseUiDelaySeconds = 1.0f;
    float NextLevelButtonDelaySeconds = 2.5f;
    float HideSeconds = 1.0f;

    void Construct(CurrencyAnimator& currencyAnimator, GameSaveManager& gameSaveManager,
                   GameStateManager& gameStateManager, ContentLoader& contentLoader);
    void OnCreated() override;
    void OnDestroyed() override;

    // Called by the skin progression once it is done.
    void ShowUI();
    void ShowBaseUI();
    void HideUI();
    void Reset();
    void InteractableBtnsTrue();
    void InteractableBtnsFalse();
    void UpdateRewardButtonUI();
    // Coins: the soft balance gained since the level first started; any other currency: 0.
    double GetCoinsCollectedOnLevel(CurrencyType currencyType);
    void ResetLevelStats();

    // The multiply button.
    void MultiplierLevelRewardCall();
    void MultiplierLevelRewardComplete();
    // The next level button.
    void NextLevelCall();

    int RewardButtonMultiplier() const { return _rewardButtonMultiplier; }
    void SetRewardButtonMultiplier(int multiplier) { _rewardButtonMultiplier = multiplier; }
    // The number of the level just won (1 for the first).
    int LevelNumber() const;
    // True from a press that leaves the screen until the next ShowUI.
    bool IsLeaving() const { return _isLeaving; }

private:
    engine::Sequence ShowBaseUISequence();
    engine::Sequence HideSequence();
    void GrantMultipliedCoins();
    void TranslateClaim();
    void OnLevelStart();

    CurrencyAnimator* _currencyAnimator = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    ContentLoader* _contentLoader = nullptr;

    engine::Ref<SkinProgression> _skinProgression;
    engine::Ref<BarPointer> _barPointer;
    engine::Ref<UIScale> _buttonPlaneUIScale;
    engine::Ref<engine::Entity> _baseUI;
    engine::Ref<engine::Button> _multiplyRewardButton;
    engine::Ref<UIScale> _multiplyRewardButtonUIScale;
    engine::Ref<engine::Button> _nextLevelButton;
    engine::Ref<UIScale> _nextLevelButtonUIScale;
    engine::Ref<engine::Entity> _adIcon;
    engine::Ref<engine::RectTransform> _coinIconOnRewardButton;
    engine::Ref<engine::Text> _coinsOnRewardButton;
    engine::Ref<engine::Text> _coinsOnBaseButton;
    engine::Ref<engine::Text> _rewardButtonMultiplierTMP;
    engine::Ref<engine::Text> _collectedText;
    engine::Ref<engine::Text> _multiplierText;

    int _rewardButtonMultiplier = 2;
    double _coinsOnStartLevel = 0.0;
    bool _isLeaving = false;
    engine::Localization::Token _languageToken = 0;
};

}  // namespace game
