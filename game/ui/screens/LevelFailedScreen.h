#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ContentLoader;
class GameStateManager;
class UIFacade;
class UIFade;
class UIScale;

// Shown when the player dies in play. It offers a revive for a rewarded video while a countdown
// runs, and after a short delay a reject button. A revive goes back into play in the same level; a
// reject, or the countdown running out, reloads the same level from its start.
class LevelFailedScreen : public BaseMenuScreen {
public:
    struct Parts {
        UIFade* BackgroundUIFade = nullptr;
        UIScale* HeaderUIScale = nullptr;
        UIScale* TimerUIScale = nullptr;
        engine::Text* TimerText = nullptr;
        engine::Image* TimerFill = nullptr;
        UIScale* ReviveButtonUIScale = nullptr;
        engine::Button* ReviveButton = nullptr;
        UIScale* RejectButtonUIScale = nullptr;
        engine::Button* RejectButton = nullptr;
    };
    void SetParts(const Parts& parts);

    // Scaled seconds of the countdown, and before the reject button shows.
    float Time = 5.0f;
    float DelayBeforeShow = 3.0f;

    void Construct(ContentLoader& contentLoader, GameStateManager& gameStateManager, UIFacade& uiFacade);

    void Open() override;
    using BaseMenuScreen::Close;
    void Close() override;

    // The revive button.
    void ReviveRewardCall();
    // The reward of the revive video.
    void Revive();
    // The reject button, and the end of the countdown.
    void RejectRevive();
    engine::Sequence StartTimer(float time);

    // From Open until a revive or a reject.
    bool IsOffering() const { return _isOffering; }
    // Seconds left on the countdown.
    float TimeLeft() const { return _timeLeft; }

private:
    engine::Sequence OpenSequence();

    ContentLoader* _contentLoader = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    UIFacade* _uiFacade = nullptr;

    engine::Ref<UIFade> _backgroundUIFade;
    engine::Ref<UIScale> _headerUIScale;
    engine::Ref<UIScale> _timerUIScale;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Image> _timerFill;
    engine::Ref<UIScale> _reviveButtonUIScale;
    engine::Ref<engine::Button> _reviveButton;
    engine::Ref<UIScale> _rejectButtonUIScale;
    engine::Ref<engine::Button> _rejectButton;

    engine::SequenceHandle _timer;
    bool _isOffering = false;
    float _timeLeft = 0.0f;
};

}  // namespace game
