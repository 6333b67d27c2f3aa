/*
 * Drives two tint images: it flashes the heal tint on request and fades the low-health tint when a
 * level completes or fails. SetImages hands over the images, and they are looked up through their
 * refs at each use, so a missing image skips its effect. OnCreated and OnDestroyed pair the
 * level-end subscriptions. The heal flag is set when a flash starts and dropped by the sequence's
 * last callback.
 */
#include "game/common/haptics/Vignette.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/base/EventManager.h"

namespace game {

void Vignette::SetImages(engine::Image& vignette, engine::Image& vignetteLowHealth) {
    _vignette = &vignette;
    _vignetteLowHealth = &vignetteLowHealth;
}

engine::Image* Vignette::VignetteImage() const { return _vignette.Get(); }

engine::Image* Vignette::LowHealthImage() const { return _vignetteLowHealth.Get(); }

void Vignette::SetColors(const glm::vec4& heal, const glm::vec4& damage, const glm::vec4& lowHealth) {
    _healColor = heal;
    _damageColor = damage;
    _lowHealthColor = lowHealth;
}

void Vignette::OnCreated() {
    // Sets the whole colour, alpha included, so a tint that was clear gets alpha 1 here with the
    // default colour.
    if (engine::Image* lowHealth = LowHealthImage()) lowHealth->Colour = _lowHealthColor;
    EventManager::Subscribe(EventName::LevelComplete, this, &Vignette::OnLevelEnd);
    EventManager::Subscribe(EventName::LevelFail, this, &Vignette::OnLevelEnd);
}

void Vignette::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelComplete, this, &Vignette::OnLevelEnd);
    EventManager::Unsubscribe(EventName::LevelFail, this, &Vignette::OnLevelEnd);
}

void Vignette::OnLevelEnd() {
    if (engine::Image* lowHealth = LowHealthImage()) engine::UiTweens::DoFade(*lowHealth, 0.0f, kLowHealthFadeSeconds);
}

void Vignette::PlayHealEffect() {
    engine::Image* image = VignetteImage();
    engine::TweenSystem* tweens = engine::Tweens::SystemFor(*this);
    // Leaves before the flag is set, so a missing image or tween system can't block later flashes.
    if (_isHealEffectPlay || !image || !tweens) return;
    _isHealEffectPlay = true;
    // The flash rises from where the tint is (clear between flashes) in the heal colour.
    image->Colour = glm::vec4(glm::vec3(_healColor), image->Colour.a);
    engine::TweenSequence flash = tweens->NewSequence();
    // Half a second up and half a second down; a heal 0.7 s into the flash is still ignored.
    flash.Append(engine::UiTweens::DoFade(*image, 1.0f, kHealFadeInSeconds))
        .Append(engine::UiTweens::DoFade(*image, 0.0f, kHealFadeOutSeconds))
        .AppendCallback([this] { _isHealEffectPlay = false; });
    flash.SetTarget(*this);
    _healFlash = flash;
}

// The damage and low-health tints are switched off in this game; callers need not know.
void Vignette::PlayLowHealthEffect(float) {}

void Vignette::PlayDamageEffect() {}

}  // namespace game
