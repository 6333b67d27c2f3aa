#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"

namespace game {

class HealthBarUI;
class PlayerHealthController;

// The health upgrade seen on the character: its health bar is wider and taller the higher the
// upgrade, and each step shows the bar, grows it and hides it again. Sizes are in bar units: the
// bar as built is 150 by 25 of them.
class HealthUpgradeAnimation : public engine::Component {
public:
    static constexpr const char* kLevelKey = "HealthUpgradeLevel";
    static constexpr float kBaseWidth = 150.0f;
    static constexpr float kBaseHeight = 25.0f;
    // Seconds of the growth and of the pause before the bar hides.
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr double kShownSeconds = 1.0;

    float WidthBoost = 5.0f;
    float HeightBoost = 0.25f;

    void SetParts(PlayerHealthController& playerHealthController, HealthBarUI& healthBar,
                  engine::ParticleSystem* particleSystem);

    float CurrentWidth() const { return _currentWidth; }
    float CurrentHeight() const { return _currentHeight; }

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnHealthUpgrade();
    engine::Sequence UpgradeSequence();
    void SetBarSize(float width, float height);
    glm::vec2 BarSize() const;

    engine::Ref<PlayerHealthController> _playerHealthController;
    engine::Ref<HealthBarUI> _healthBar;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Tween _grow;
    float _currentWidth = kBaseWidth;
    float _currentHeight = kBaseHeight;
};

}  // namespace game
