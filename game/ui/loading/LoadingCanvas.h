#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AsyncOperation;
class CanvasGroup;
class UiRaycaster;
}  // namespace engine

namespace game {

class GameLoadingScreen;
class LevelTransitionScreen;

// The loading overlay of every level load and of the opening of the meta room. It covers the screen
// and takes every touch while content changes. The first time (the start of the run) it shows the
// logo screen with a progress bar; every later time, two curtains that close over the level and open
// again. It lives for the whole run, across the scene change at start-up.
class LoadingCanvas : public engine::Component {
public:
    // The screens it switches between; both are children built with it.
    void SetScreens(GameLoadingScreen& gameLoadingScreen, LevelTransitionScreen& levelTransitionScreen);

    void OnCreated() override;
    void OnEnabled() override;

    void Show();
    void Hide();
    // What the loader waits after Show and after Hide, in scaled seconds. After Hide it waits only part
    // of the curtains' opening, so the level's start comes while they still open.
    float ShowDuration() const;
    float HideDuration() const;
    // The load whose progress is shown, and its end.
    void SetAsyncOperationHandle(const engine::AsyncOperation& operation);
    void AsyncOperationHandleFinish();
    // Whether the overlay takes touches.
    void SetRaycastBlocker(bool value);

    bool IsFirstOpening() const { return _isFirstOpening; }
    bool IsBlocking() const { return _transitionHidden; }
    GameLoadingScreen* GetGameLoadingScreen() const { return _gameLoadingScreen.Get(); }
    LevelTransitionScreen* GetLevelTransitionScreen() const { return _levelTransitionScreen.Get(); }

    // The answer to the tracking-permission screen.
    bool IsIDFAButtonClick = false;
    void IDFAButtonClick() { IsIDFAButtonClick = true; }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::UiRaycaster> _graphicRaycaster;
    engine::Ref<GameLoadingScreen> _gameLoadingScreen;
    engine::Ref<LevelTransitionScreen> _levelTransitionScreen;
    bool _isFirstOpening = true;
    bool _transitionHidden = true;
    bool _wasEnabled = false;
};

}  // namespace game
