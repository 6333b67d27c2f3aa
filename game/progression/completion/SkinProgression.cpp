/*
 * Plays the skin bar after a won level and then hands over to the coin payout. CheckStateAndShowUI
 * has SkinProgressionRules::Advance count the level; with a step and a panel it starts
 * ShowSequence, otherwise it goes straight to ShowPayout. The sequence and _fillTween run apart
 * from each other, so stopping the row means ending both. SetParts, SetLevelCompleteRewards and
 * Construct supply the references beforehand.
 */
#include "game/progression/completion/SkinProgression.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/LevelCompleteRewards.h"
#include "game/progression/shop/ShopService.h"
#include "game/progression/shop/SkinIconView.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/WidgetCalls.h"

#include <fmt/format.h>

namespace game {

void SkinProgression::SetParts(const Parts& parts) {
    _panel = parts.Panel;
    _panelUIScale = parts.PanelUIScale;
    _icon = parts.Icon;
    _fill = parts.Fill;
    _percentText = parts.PercentText;
    _newSkinLabel = parts.NewSkinLabel;
    _newSkinUIScale = parts.NewSkinUIScale;
}

void SkinProgression::SetLevelCompleteRewards(LevelCompleteRewards& levelCompleteRewards) {
    _levelCompleteRewards = levelCompleteRewards;
}

void SkinProgression::Construct(GameSaveManager& gameSaveManager, ShopService& shopService) {
    _gameSaveManager = &gameSaveManager;
    _shopService = &shopService;
}

// The tween is not part of the sequence, so it is killed on its own; left running, it would go on
// writing the fill amount. A sequence cut short here does not reach its ShowPayout.
void SkinProgression::Reset() {
    StopAllSequences();
    _fillTween.Kill();
    if (UIScale* scale = _panelUIScale.Get()) scale->ResetToDefault();
    if (UIScale* scale = _newSkinUIScale.Get()) scale->ResetToDefault();
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(false);
}

void SkinProgression::CheckStateAndShowUI() {
    GameSystems* systems = GameSystems::Of(GetWorld());
    _lastStep.reset();
    if (systems && _gameSaveManager && _shopService) {
        _lastStep = SkinProgressionRules::Advance(systems->Prefs(), *_gameSaveManager, *_shopService,
                                                  _gameSaveManager->OverallLevel());
    }
    // The level has been counted by now, even when there is no panel to show it on.
    if (!_lastStep || !_panel) {
        ShowPayout();
        return;
    }
    // Two runs at once would each end in ShowPayout.
    StopAllSequences();
    StartSequence(ShowSequence(*_lastStep));
}

// The step is taken by value because the coroutine outlives the call, and _lastStep may be reset
// while it waits.
engine::Sequence SkinProgression::ShowSequence(SkinProgressionRules::Step step) {
    if (LevelCompleteRewards* rewards = _levelCompleteRewards.Get()) rewards->InteractableBtnsFalse();
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(true);
    PlayScale(_panelUIScale.Get());
    if (SkinIconView* icon = _icon.Get()) {
        icon->Show(step.Skin.Type, step.Skin.Id);
        icon->SetSilhouette(true);
    }
    // Set before the tween is made, which reads its start from FillAmount: a step from 40 to 60
    // runs from 0.4 to 0.6, while the text shows 60% at once.
    SetFill(static_cast<float>(step.FromPercent) / 100.0f);
    if (engine::Text* text = _percentText.Get()) text->Value = fmt::format("{}%", step.ToPercent);
    _fillTween.Kill();
    engine::Ref<SkinProgression> self(this);
    const engine::Image* fill = _fill.Get();
    _fillTween = engine::Tweens::To<float>([fill] { return fill ? fill->FillAmount : 0.0f; },
                                           [self](const float& value) {
                                               if (self) self->SetFill(value);
                                           },
                                           static_cast<float>(step.ToPercent) / 100.0f, kFillSeconds);
    // As long as the tween, so the silhouette lifts when the bar has filled.
    co_await engine::Wait(kFillSeconds);
    if (step.Unlocked) {
        if (SkinIconView* icon = _icon.Get()) icon->SetSilhouette(false);
        PlayScale(_newSkinUIScale.Get());
        co_await engine::Wait(kNewSkinSeconds);
    }
    ShowPayout();
}

void SkinProgression::SetFill(float fraction) {
    if (engine::Image* fill = _fill.Get()) fill->FillAmount = fraction;
}

void SkinProgression::ShowPayout() {
    if (LevelCompleteRewards* rewards = _levelCompleteRewards.Get()) rewards->ShowUI();
}

void SkinProgression::HideSkinProgression() { HideScale(_panelUIScale.Get()); }

}  // namespace game
