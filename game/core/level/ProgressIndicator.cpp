/*
 * Draws one slot of the level row: SetState picks the bar's height and the icon from the level
 * type, while PlayAnimation and StopAnimation switch a looping scale pulse independently of that
 * state.
 */
#include "game/core/level/ProgressIndicator.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/ProgressController.h"

#include <stdexcept>

namespace game {

void ProgressIndicator::SetParts(engine::RectTransform& indicator, engine::Image& icon) {
    _indicator = indicator;
    _icon = icon;
}

void ProgressIndicator::SetState(LevelType levelType) {
    // The pictures belong to the controller, so it has to be set before a special level can show
    // its icon.
    const ProgressController* controller = _progressController.Get();
    std::string sprite;
    switch (levelType) {
        case LevelType::Default: break;
        case LevelType::WithChest: sprite = controller ? controller->ChestIcon : ""; break;
        case LevelType::Archer: sprite = controller ? controller->ArcherIcon : ""; break;
        case LevelType::Bomber: sprite = controller ? controller->BomberIcon : ""; break;
        case LevelType::BOOS_LEVEL: sprite = controller ? controller->BossIcon : ""; break;
        case LevelType::Swordman: sprite = controller ? controller->SwordmanIcon : ""; break;
        // Thrown before the bar or icon is touched, so a bad value leaves both as they were.
        default: throw std::invalid_argument("levelType");
    }
    const bool special = levelType != LevelType::Default;
    if (engine::RectTransform* indicator = _indicator.Get()) {
        indicator->SizeDelta.y = special ? SpecialHeight : BaseHeight;
    }
    if (engine::Image* icon = _icon.Get()) {
        icon->GetEntity().SetActive(special);
        if (special) icon->Sprite = sprite;
    }
}

void ProgressIndicator::PlayAnimation() {
    // A repeated call keeps the running pulse, so refreshing the row does not restart it.
    if (_animationPlaying) return;
    _animationPlaying = true;
    if (engine::RectTransform* indicator = _indicator.Get()) {
        _animation = engine::Tweens::DoScale(indicator->GetTransform(), kPulseScale, kPulseSeconds)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void ProgressIndicator::StopAnimation() {
    _animationPlaying = false;
    // Killed before the scale is reset, so the tween cannot write over the resting size
    // afterwards.
    _animation.Kill();
    if (engine::RectTransform* indicator = _indicator.Get()) indicator->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace game
