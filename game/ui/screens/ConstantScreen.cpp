/*
 * Keeps the currency bar's counters, key slots and icon pulses in step with the save. SetParts and
 * SetCollectParts hand over the widgets and Construct the save manager, while the events
 * subscribed in OnCreated trigger the redraws. A key slot shows its state by scale alone, 1 for
 * held and 0 for empty, set at once by ResetKeyIcons or grown by PlayAddKeyAnimate. Running tweens
 * are kept in fields so that a newer change can stop them first.
 */
#include "game/ui/screens/ConstantScreen.h"

#include "engine/core/Entity.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/common/formatting/TextFormattingExtensions.h"
#include "game/core/CoroutineRunner.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

// Halves go to the even neighbour, as the counters of the whole game round.
double RoundForCounter(double value) { return std::nearbyint(value); }

// A missing icon counts as scale 1, so SetCollectParts may be given null icons.
glm::vec3 ScaleOf(const engine::RectTransform* icon) {
    return icon ? icon->GetTransform().LocalScale() : glm::vec3(1.0f);
}

}  // namespace

void ConstantScreen::SetParts(const Parts& parts) {
    _coinsAmountText = parts.CoinsAmountText;
    _blocksAmountText = parts.BlocksAmountText;
    _blocksCounterUIScale = parts.BlocksCounterUIScale;
    _settingsListUIScale = parts.SettingsListUIScale;
}

void ConstantScreen::SetCollectParts(const CollectParts& parts) {
    _coinIcon = parts.CoinIcon;
    _blockIcon = parts.BlockIcon;
    _keyIcon = parts.KeyIcon;
    for (size_t i = 0; i < _keySlots.size(); ++i) _keySlots[i] = parts.KeySlots[i];
    _keyCounterUIFade = parts.KeyCounterUIFade;
    _flyLayer = parts.FlyLayer;
    _iconPools = parts.IconPools;
    // The pulses grow from and return to the icons' built sizes.
    _coinIconInitScale = ScaleOf(parts.CoinIcon);
    _keyIconInitScale = ScaleOf(parts.KeyIcon);
}

void ConstantScreen::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void ConstantScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    EventManager::Subscribe(EventName::UpdateCurrency, this, &ConstantScreen::SetCurrencyText);
    EventManager::Subscribe(EventName::LevelStart, this, &ConstantScreen::HideKeyCounter);
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &ConstantScreen::ResetKeyIcons);
}

// Mirrors the three subscriptions of OnCreated; a subscription added there needs its partner here,
// or the event would still call a destroyed screen.
void ConstantScreen::OnDestroyed() {
    EventManager::Unsubscribe(EventName::UpdateCurrency, this, &ConstantScreen::SetCurrencyText);
    EventManager::Unsubscribe(EventName::LevelStart, this, &ConstantScreen::HideKeyCounter);
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &ConstantScreen::ResetKeyIcons);
}

void ConstantScreen::Open() {
    BaseMenuScreen::Open();
    SetCurrencyText();
}

void ConstantScreen::SetCurrencyText() {
    if (!_gameSaveManager) return;
    if (engine::Text* coins = _coinsAmountText.Get()) {
        coins->Value = TextFormattingExtensions::GetNumberWithSuffix(
            RoundForCounter(_gameSaveManager->GetCurrency(CurrencyType::Soft)), 1, false,
            TextFormattingExtensions::kAutomaticSuffix, false);
    }
    if (engine::Text* blocks = _blocksAmountText.Get()) {
        // The value is already whole here: 2.5 was rounded to 2 and 3.5 to 4. The format just
        // leaves out the decimals.
        blocks->Value = fmt::format("{:.0f}", RoundForCounter(_gameSaveManager->GetCurrency(CurrencyType::Hard)));
    }
    ResetKeyIcons();
}

void ConstantScreen::ResetKeyIcons() {
    const int held = _gameSaveManager ? _gameSaveManager->GetKeysCount() : 0;
    for (size_t i = 0; i < _keySlots.size(); ++i) {
        engine::Entity* slot = _keySlots[i].Get();
        if (!slot) continue;
        // A growth still running would overwrite the scale set on the next line.
        _slotGrowth[i].Kill();
        // With two keys held the three slots get 1, 1 and 0.
        slot->GetTransform().SetLocalScale(glm::vec3(static_cast<int>(i) < held ? 1.0f : 0.0f));
    }
}

engine::Entity* ConstantScreen::KeySlot(int index) const {
    if (index < 0 || index >= static_cast<int>(_keySlots.size())) return nullptr;
    return _keySlots[static_cast<size_t>(index)].Get();
}

// Coin and key pulses keep separate tweens, so one doesn't cut the other short.
void ConstantScreen::PlayCoinCollectEffect() {
    Pulse(_coinIcon.Get(), _coinIconInitScale, CoinIconCollectScale, _coinPulse);
}

void ConstantScreen::PlayKeyCollectEffect() { Pulse(_keyIcon.Get(), _keyIconInitScale, KeyIconCollectScale, _keyPulse); }

void ConstantScreen::Pulse(engine::RectTransform* icon, const glm::vec3& initScale, float collectScale,
                           engine::Tween& pulse) {
    if (!icon) return;
    // Icons land in quick succession: each pulse starts over from the built size, so they never
    // add up to a larger icon.
    pulse.Kill();
    engine::Transform& transform = icon->GetTransform();
    transform.SetLocalScale(initScale);
    engine::TweenSequence sequence = engine::Tweens::NewSequence();
    // With the default values the icon grows to 1.2 times its built size in 0.05 s and shrinks
    // back in another 0.05 s.
    sequence.Append(engine::Tweens::DoScale(transform, initScale * collectScale, HalfCollectAnimationDuration()))
        .Append(engine::Tweens::DoScale(transform, initScale, HalfCollectAnimationDuration()));
    pulse = sequence;
}

engine::Sequence ConstantScreen::PlayCollectKeyAnim() { return CollectKeySequence(engine::Ref<ConstantScreen>(this)); }

void ConstantScreen::StartCollectKeyAnim() {
    // Without a shared runner the screen runs the sequence itself.
    if (CoroutineRunner* runner = CoroutineRunner::Instance()) {
        runner->StartSequence(PlayCollectKeyAnim());
    } else {
        StartSequence(PlayCollectKeyAnim());
    }
}

// Static and working through a Ref, because the shared runner can go on after the screen is
// destroyed. The Ref is tested again after each wait, before the screen is touched. With the
// default times the counter starts to hide 3 seconds after it began to fade in.
engine::Sequence ConstantScreen::CollectKeySequence(engine::Ref<ConstantScreen> screen) {
    if (!screen) co_return;
    if (UIFade* fade = screen->KeyCounterUIFade()) fade->Play();
    co_await engine::Wait(screen->KeyCounterShowSeconds);
    if (!screen) co_return;
    screen->PlayAddKeyAnimate();
    co_await engine::Wait(screen->KeyCounterHoldSeconds);
    if (!screen) co_return;
    screen->HideKeyCounter();
}

void ConstantScreen::PlayAddKeyAnimate() {
    const int held = _gameSaveManager ? _gameSaveManager->GetKeysCount() : 0;
    // No keys, or more keys than slots, means no animation at all.
    if (held < 1 || held > static_cast<int>(_keySlots.size())) return;
    for (int i = 0; i < held; ++i) {
        engine::Entity* slot = _keySlots[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        _slotGrowth[static_cast<size_t>(i)].Kill();
        // Held slots already at full size tween from 1 to 1 and don't visibly move. With a second
        // key just collected, slot 0 stays and slot 1 grows from 0.
        _slotGrowth[static_cast<size_t>(i)] = engine::Tweens::DoScale(slot->GetTransform(), 1.0f, KeySlotGrowSeconds);
    }
}

// Also the handler of the level start event, so a counter left from before is hidden when play
// begins.
void ConstantScreen::HideKeyCounter() {
    if (UIFade* fade = _keyCounterUIFade.Get()) fade->Hide();
}

}  // namespace game
