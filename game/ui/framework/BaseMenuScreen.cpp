/*
 * Shows and hides a screen through three switches: the entity's active state, the canvas and the
 * input receiver. Opening turns all of them on and plays the open steps; closing runs as a
 * sequence that ends by deactivating the entity. Opening first stops running sequences, so a
 * pending close cannot hide the screen later.
 */
#include "game/ui/framework/BaseMenuScreen.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"
#include "game/base/EventManager.h"
#include "game/ui/framework/UIAnimationSequence.h"

namespace game {

void BaseMenuScreen::OnCreated() {
    _canvas = GetComponent<engine::Canvas>();
    _graphicRaycaster = GetComponent<engine::UiRaycaster>();
    _uiAnimationSequence = GetComponent<UIAnimationSequence>();
    if (!_canvas || !_graphicRaycaster) {
        engine::Log::Error("screen {} needs a canvas and an input receiver on its entity", GetEntity().Name());
    }
    SubscribeToResetEvent();
}

// Reset is virtual, so the pointer to the base method still reaches a subclass's override.
void BaseMenuScreen::SubscribeToResetEvent() { EventManager::Subscribe(EventName::Reset, this, &BaseMenuScreen::Reset); }

bool BaseMenuScreen::Opened() const {
    return GetEntity().IsActiveInHierarchy() && _canvas && _canvas->Enabled() && _graphicRaycaster &&
           _graphicRaycaster->Enabled();
}

void BaseMenuScreen::Open() {
    StopAllSequences();
    if (GetEntity().ActiveSelf()) return;
    Show();
}

void BaseMenuScreen::OpenForced() {
    StopAllSequences();
    Show();
}

void BaseMenuScreen::Show() {
    GetEntity().SetActive(true);
    SetDrawnAndTouchable(true, true);
    if (_uiAnimationSequence) _uiAnimationSequence->PlayOpenSequence();
}

void BaseMenuScreen::Close() {
    if (GetEntity().ActiveSelf()) StartCloseSequence();
}

void BaseMenuScreen::Close(bool isFastClose) {
    if (!isFastClose) {
        Close();
        return;
    }
    // Played before the entity is switched off, with no wait for the steps to finish.
    if (_uiAnimationSequence) _uiAnimationSequence->PlayCloseSequence();
    SetDrawnAndTouchable(false, false);
    GetEntity().SetActive(false);
}

void BaseMenuScreen::SetDrawnAndTouchable(bool drawn, bool touchable) {
    if (_canvas) _canvas->SetEnabled(drawn);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(touchable);
}

void BaseMenuScreen::StartCloseSequence() { _closeSequence = StartSequence(CloseSequence()); }

engine::Sequence BaseMenuScreen::CloseSequence() {
    if (!_uiAnimationSequence) {
        // Without an animation component there is nothing to wait for, so the screen goes without
        // the tail.
        GetEntity().SetActive(false);
        co_return;
    }
    if (_uiAnimationSequence->HasCloseSequence()) {
        _uiAnimationSequence->PlayCloseSequence();
        // Touches stop at once while the canvas stays drawn, so the close steps remain visible but
        // the screen can't be used.
        if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
        // For example, a close delay of 0.4 s keeps the screen drawn for 0.75 s.
        co_await engine::Wait(_uiAnimationSequence->CloseSequenceDelay() + kCloseTailSeconds);
        if (_canvas) _canvas->SetEnabled(false);
    } else {
        // With no close steps the screen stays drawn and touchable through the tail.
        co_await engine::Wait(kCloseTailSeconds);
        SetDrawnAndTouchable(false, false);
    }
    // Comes last because deactivating the entity also stops the sequences running on it, this one
    // included.
    GetEntity().SetActive(false);
}

}  // namespace game
