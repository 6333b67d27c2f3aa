#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/vec4.hpp>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AudioSourceManager;
class ChestMiniGameController;
class CurrencyAnimator;
struct ChestRewardData;
class UIScale;

// One chest of the chest mini-game, a button. Tapped while a key is held it spends the key through
// its controller, opens and shows what it paid; tapped with no key it only rattles. It has three
// looks: closed, opened with an ordinary prize (its icon, amount and title), and the best prize.
// Opened chests stay open until the next level reset.
class ChestItem : public engine::Component {
public:
    struct Parts {
        UIScale* ClosedChestUIScale = nullptr;
        UIScale* OpenedChestUIScale = nullptr;
        UIScale* BestPrizeUIScale = nullptr;
        engine::Text* AwardTitle = nullptr;
        engine::Text* AwardAmount = nullptr;
        engine::Image* AwardIcon = nullptr;
        // The award icon's tint for coins and for blocks.
        glm::vec4 CoinColour{1.0f};
        glm::vec4 BlockColour{1.0f};
        engine::Image* BestPrizeIcon = nullptr;
        engine::Text* BestPrizeTitle = nullptr;
        // Where the coins of the prize start their flight to the currency bar.
        engine::RectTransform* CoinsSpawnPoint = nullptr;
    };
    void SetParts(const Parts& parts);

    void Construct(AudioSourceManager& audioSourceManager, CurrencyAnimator& currencyAnimator);
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

    ChestMiniGameController* GetChestMiniGameController() const { return _chestMiniGameController.Get(); }
    void SetChestMiniGameController(ChestMiniGameController& controller) { _chestMiniGameController = controller; }

    // The chest's button.
    void OpenChest();
    void ShowOrdinaryAward(const ChestRewardData& award);
    void ShowBestAward();
    // Closed again and tappable.
    void Reset();

    bool IsOpened() const { return _isOpened; }

private:
    // The closed look shown, the others hidden, at once.
    void ShowLooks();

    AudioSourceManager* _audioSourceManager = nullptr;
    CurrencyAnimator* _currencyAnimator = nullptr;
    engine::Ref<ChestMiniGameController> _chestMiniGameController;
    engine::Ref<engine::Button> _button;
    engine::Ref<UIScale> _closedChestUIScale;
    engine::Ref<UIScale> _openedChestUIScale;
    engine::Ref<UIScale> _bestPrizeUIScale;
    engine::Ref<engine::Text> _awardTitle;
    engine::Ref<engine::Text> _awardAmount;
    engine::Ref<engine::Image> _awardIcon;
    glm::vec4 _coinColour{1.0f};
    glm::vec4 _blockColour{1.0f};
    engine::Ref<engine::Image> _bestPrizeIcon;
    engine::Ref<engine::Text> _bestPrizeTitle;
    engine::Ref<engine::RectTransform> _coinsSpawnPoint;
    bool _isOpened = false;
};

}  // namespace game
