#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/base/IResetable.h"

namespace engine {
class Canvas;
class UiRaycaster;
}  // namespace engine

namespace game {

class UIAnimationSequence;

// A full screen of the game: a canvas with an input receiver on the same entity, opened and closed
// with the optional UIAnimationSequence of that entity. A closed screen's entity is inactive, so
// everything running on it (its countdowns and sequences) stops with it.
class BaseMenuScreen : public engine::Component, public IResetable {
public:
    // What a closing screen waits after its close steps before it goes, in scaled seconds.
    static constexpr double kCloseTailSeconds = 0.35;

    // Subclasses that override it call it first.
    void OnCreated() override;

    // Drawn and taking touches: the entity is active and canvas and input receiver are enabled.
    bool Opened() const;
    bool HasAnimationSequence() const { return static_cast<bool>(_uiAnimationSequence); }
    UIAnimationSequence* AnimationSequence() const { return _uiAnimationSequence.Get(); }
    // True while a started close sequence has not finished.
    bool IsClosing() const { return _closeSequence.IsRunning(); }

    // Stops the screen's sequences; an inactive screen is then shown and plays its open steps, an
    // active one (say, in the middle of closing) is left as it is.
    virtual void Open();
    // Stops the screen's sequences and shows it, playing its open steps, whether or not it was active.
    virtual void OpenForced();
    // Starts the close sequence when the screen is active. Subclasses that override it add
    // `using BaseMenuScreen::Close;` to keep the fast form visible.
    virtual void Close();
    // Fast: plays the close steps and hides the screen at once; otherwise as Close().
    void Close(bool isFastClose);

    // Returns the screen to its start look; the base screen has nothing to reset.
    void Reset() override {}
    void SubscribeToResetEvent() override;

protected:
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    engine::UiRaycaster* GetRaycaster() const { return _graphicRaycaster.Get(); }

private:
    void Show();
    void SetDrawnAndTouchable(bool drawn, bool touchable);
    void StartCloseSequence();
    engine::Sequence CloseSequence();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::UiRaycaster> _graphicRaycaster;
    engine::Ref<UIAnimationSequence> _uiAnimationSequence;
    engine::SequenceHandle _closeSequence;
};

}  // namespace game
