#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiEvent.h"
#include "game/persistence/CurrencyType.h"
#include "game/persistence/SkinType.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameSaveManager;
class SkinIconView;
class UIFacade;
class UIFade;
class UIScale;

// A reward offered for a rewarded video: coins (the in-level chest, on the gameplay screen), the
// level's blocks once more, or the skin tried on in the level (both on the level-complete screen).
// The claim button asks for the video; the reject button, shown after a short real-time delay,
// turns the offer down. While shown it takes every touch; a popup that stops the game restarts it
// when it hides. The level-complete screen's popup hands back to that screen when it hides.
class PopupRewardScreen : public engine::Component {
public:
    struct Parts {
        UIFade* RewardPopupUIFade = nullptr;
        UIScale* RewardPopupUIScale = nullptr;
        engine::Image* RewardIcon = nullptr;
        engine::Text* TitleText = nullptr;
        engine::Entity* AmountRow = nullptr;
        engine::Text* AmountText = nullptr;
        engine::Image* AmountIcon = nullptr;
        engine::Button* ClaimRewardButton = nullptr;
        UIScale* ClaimRewardBtnUIScale = nullptr;
        engine::Button* RejectRewardButton = nullptr;
        UIScale* RejectRewardBtnUIScale = nullptr;
        // The skin offer's picture of the skin, shown in place of the reward icon.
        SkinIconView* SkinIcon = nullptr;
    };
    void SetParts(const Parts& parts);

    // Real seconds before the reject button shows.
    float DelayBeforeShowRejectButton = 1.5f;
    // Sprite keys: the small icon of the amount row and the large picture, for coins and for blocks.
    std::string CoinIcon = "Icons/Coin";
    std::string CoinRewardIcon = "Icons/Coin";
    std::string BlockIcon = "Icons/Block";
    std::string BlockRewardIcon = "Icons/Block";
    // The icons' tints for coins and blocks; a skin's picture is drawn untinted.
    glm::vec4 CoinColour{1.0f, 0.8f, 0.2f, 1.0f};
    glm::vec4 BlockColour{0.45f, 0.85f, 1.0f, 1.0f};
    // What the popup offers, over its picture (translation keys).
    std::string CoinsTitle = "Free coins";
    std::string BlocksTitle = "Double your blocks";
    std::string SkinTitle = "A new look";
    // The level-complete screen's instance.
    bool IsLevelCompleteScreen = false;

    void Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade);
    void OnCreated() override;

    void Show(CurrencyType currencyType, double amount, bool isStopGame);
    void Show(SkinType skinType, int id, const std::string& skinIcon, bool isStopGame);
    void Hide();
    // Between a Show and the next Hide.
    bool IsShown() const { return _isShown; }

    // Claim handlers and their rewarded-video callbacks.
    void GetFreeCoinsCall();
    void MultiplyBlocksCall();
    void GetFreeWeaponRewardCall();
    void GetFreeCoins();
    void MultiplyBlocks();
    void GetFreeWeaponReward();

    double CoinsAmount() const { return _coinsAmount; }
    double BlocksAmount() const { return _blocksAmount; }
    int SkinID() const { return _skinID; }

    // The popup on a screen, if it has one.
    static PopupRewardScreen* FindIn(const engine::Entity& screen);

private:
    void ShowPopup(void (PopupRewardScreen::*claimHandler)());
    engine::Sequence ShowSequence();
    void SetBlocking(bool blocking);
    void SetRewardIcon(const std::string& sprite);
    // The skin's picture for a skin offer, else none.
    void ShowSkinIcon(const SkinType* skinType, int id);
    void SetTitle(const std::string& key);
    // A reward that arrives after the popup was turned down is still paid, but hides nothing.
    void HideIfShown();

    GameSaveManager* _gameSaveManager = nullptr;
    UIFacade* _uiFacade = nullptr;

    engine::Ref<UIFade> _rewardPopupUIFade;
    engine::Ref<UIScale> _rewardPopupUIScale;
    engine::Ref<engine::Image> _rewardIcon;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Entity> _amountRow;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Image> _amountIcon;
    engine::Ref<engine::Button> _claimRewardButton;
    engine::Ref<UIScale> _claimRewardBtnUIScale;
    engine::Ref<engine::Button> _rejectRewardButton;
    engine::Ref<UIScale> _rejectRewardBtnUIScale;
    engine::Ref<SkinIconView> _skinIcon;

    engine::UiEvent::Token _claimListener = 0;
    double _coinsAmount = 0.0;
    double _blocksAmount = 0.0;
    int _skinID = 0;
    game::SkinType _skinType = game::SkinType::Weapon;
    bool _isShown = false;
};

}  // namespace game
