/*
 * Polls the player's health each frame and turns it into a bar fill, a number and a flash. A drop
 * since the previous frame starts the flash, so nothing has to report a hit.
 */
#include "game/gameplay/player/HeroHealthHud.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/player/PlayerHealthController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void HeroHealthHud::SetParts(engine::Image& fill, engine::Image& flash, engine::Text& amount, engine::Transform& heart) {
    _fill = fill;
    _flashImage = flash;
    _amount = amount;
    _heart = heart.GetEntity();
}

PlayerHealthController* HeroHealthHud::Health() {
    if (!_health) _health = GetWorld().FindFirstOfType<PlayerHealthController>();
    return _health.Get();
}

void HeroHealthHud::OnFrame() {
    const PlayerHealthController* health = Health();
    if (!health) return;
    const float current = std::max(health->CurrentHealth(), 0.0f);
    // The start value of -1 keeps the first reading from counting as a hit.
    if (_lastHealth >= 0.0f && current < _lastHealth - 1e-3f) _flash = 1.0f;
    _lastHealth = current;
    _fraction = health->MaxHealth() > 0.0f ? std::clamp(current / health->MaxHealth(), 0.0f, 1.0f) : 0.0f;
    // Runs on unscaled time: 0.225 s after a hit the flash is about 0.5 and the heart's scale
    // about 1.175.
    _flash = std::max(0.0f, _flash - GetTime().UnscaledDeltaTime() / kFlashSeconds);
    if (engine::Image* fill = _fill.Get()) fill->FillAmount = _fraction;
    if (engine::Image* flash = _flashImage.Get()) flash->Colour.a = _flash;
    // Rounded up, so 0.4 health still shows 1.
    if (engine::Text* amount = _amount.Get()) amount->Value = std::to_string(static_cast<int>(std::ceil(current)));
    if (engine::Entity* heart = _heart.Get()) heart->GetTransform().SetLocalScale(glm::vec3(1.0f + kHeartPunch * _flash));
}

}  // namespace game
