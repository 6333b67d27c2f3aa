#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
}

namespace game {

// The full-screen tint of the gameplay screen: a green flash when the player heals, and the
// low-health tint, faded out when the level ends. The damage and low-health effects are switched
// off: their operations may be called every frame and do nothing.
class Vignette : public engine::Component {
public:
    static constexpr float kHealFadeInSeconds = 0.5f;
    static constexpr float kHealFadeOutSeconds = 0.5f;
    static constexpr float kLowHealthFadeSeconds = 0.25f;

    // Before the vignette is created (VignetteBuilder does both in one batch).
    void SetImages(engine::Image& vignette, engine::Image& vignetteLowHealth);
    void OnCreated() override;
    void OnDestroyed() override;

    // One flash at a time: a heal during a flash adds nothing.
    void PlayHealEffect();
    void PlayLowHealthEffect(float percentsPlayerHealth);
    void PlayDamageEffect();

    bool IsHealEffectPlay() const { return _isHealEffectPlay; }
    bool IsDamageEffectPlay() const { return _isDamageEffectPlay; }
    engine::Image* VignetteImage() const;
    engine::Image* LowHealthImage() const;

    const glm::vec4& HealColor() const { return _healColor; }
    const glm::vec4& DamageColor() const { return _damageColor; }
    const glm::vec4& LowHealthColor() const { return _lowHealthColor; }
    void SetColors(const glm::vec4& heal, const glm::vec4& damage, const glm::vec4& lowHealth);

private:
    void OnLevelEnd();

    engine::Ref<engine::Image> _vignette;
    engine::Ref<engine::Image> _vignetteLowHealth;
    glm::vec4 _healColor{0.12f, 0.91f, 0.2f, 1.0f};
    glm::vec4 _damageColor{1.0f, 0.2f, 0.23f, 1.0f};
    glm::vec4 _lowHealthColor{0.31f, 0.0f, 0.0f, 1.0f};
    bool _isHealEffectPlay = false;
    bool _isDamageEffectPlay = false;
    engine::Tween _healFlash;
};

}  // namespace game
