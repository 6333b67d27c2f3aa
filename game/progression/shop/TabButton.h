/*
 * Holds one shop tab's skin type, its selected flag and checked references to the parts it
 * animates. SetParts has to come before Select or Deselect for the change to be visible, as
 * missing parts are skipped.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/SkinType.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TabButtonsController;

// The shop's tab of one skin type: selected it stands raised and bright, deselected it sinks and
// darkens.
class TabButton : public engine::Component {
public:
    static constexpr float kTweenSeconds = 0.25f;
    // Anchored height of a selected tab; a deselected one returns to 0.
    static constexpr float kSelectedY = 25.0f;

    // The member shares its type's name, so the type needs the game:: prefix here.
    game::SkinType SkinType = game::SkinType::Weapon;

    void SetParts(engine::RectTransform& rectTransform, engine::Image& shadow, engine::Image& tint, engine::Image& icon);
    void SetTabButtonsController(TabButtonsController& controller);

    void OnClick();
    void Select();
    void Deselect();
    bool IsSelected() const { return _isSelected; }

private:
    void TweenTo(const glm::vec4& tint, const glm::vec4& shadow, float y, float iconAlpha);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _shadow;
    engine::Ref<engine::Image> _tint;
    engine::Ref<engine::Image> _icon;
    // Set by the controller when it is created; until then a tap does nothing.
    engine::Ref<TabButtonsController> _tabButtonsController;
    bool _isSelected = false;
};

}  // namespace game
