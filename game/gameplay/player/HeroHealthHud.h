#pragma once

#include "engine/core/Component.h"

namespace engine {
class Entity;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PlayerHealthController;

// The hero's health on the HUD: a heart and a bar that shows the health against its maximum, with
// the amount written on it. When the hero is hurt the bar flashes and the heart jumps, so a blow
// (and a coming death) never goes unseen.
class HeroHealthHud : public engine::Component {
public:
    static constexpr float kFlashSeconds = 0.45f;
    static constexpr float kHeartPunch = 0.35f;  // how much bigger the heart gets when hurt

    void SetParts(engine::Image& fill, engine::Image& flash, engine::Text& amount, engine::Transform& heart);
    void OnFrame() override;

    float ShownFraction() const { return _fraction; }
    float FlashAlpha() const { return _flash; }

private:
    PlayerHealthController* Health();

    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Image> _flashImage;
    engine::Ref<engine::Text> _amount;
    engine::Ref<engine::Entity> _heart;
    engine::Ref<PlayerHealthController> _health;
    float _lastHealth = -1.0f;
    float _fraction = 1.0f;
    float _flash = 0.0f;
};

}  // namespace game
