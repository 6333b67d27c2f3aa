#include "game/gameplay/player/HealthBarUI.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace game {

namespace {

// The fill sits just in front of the back, towards the camera (which looks along +Z, so the
// screen's left is world +X: the fill keeps to that end as it shrinks).
constexpr float kFillDepth = -0.005f;
constexpr float kThickness = 0.01f;

}  // namespace

HealthBarUI& HealthBarUI::Build(engine::Scene& scene, engine::Transform* parent, const Look& look) {
    scene.BeginBatch();
    engine::Entity& bar = scene.CreateEntity("HealthBar", parent);
    bar.AddComponent<engine::CanvasGroup>();
    auto& healthBar = bar.AddComponent<HealthBarUI>();
    engine::Entity& back = scene.CreateEntity("Back", &bar.GetTransform());
    auto& backRenderer = back.AddComponent<engine::MeshRenderer>(
        engine::MeshShape::Box({look.Size.x, look.Size.y, kThickness}), engine::Material::Create(look.BackColour, "HealthBarBack"));
    engine::Entity& fill = scene.CreateEntity("Fill", &bar.GetTransform());
    auto& fillRenderer = fill.AddComponent<engine::MeshRenderer>(
        engine::MeshShape::Box({look.Size.x, look.Size.y * 0.7f, kThickness}), engine::Material::Create(look.FillColour, "HealthBarFill"));
    backRenderer.SetCastShadows(false);
    fillRenderer.SetCastShadows(false);
    healthBar.SetParts(backRenderer, fillRenderer, look);
    scene.EndBatch();
    return healthBar;
}

void HealthBarUI::SetParts(engine::MeshRenderer& back, engine::MeshRenderer& fill, const Look& look) {
    _back = back;
    _fill = fill;
    _look = look;
    Refresh();
}

void HealthBarUI::SetMaxHealth(float health) {
    Slider.MaxValue = health;
    Slider.Value = health;
    Refresh();
}

void HealthBarUI::SetHealth(float health) {
    Slider.Value = std::clamp(health, Slider.MinValue, Slider.MaxValue);
    Refresh();
}

void HealthBarUI::SetFollow(engine::Transform& target, const glm::vec3& offset) {
    _target = &target.GetEntity();
    _offset = offset;
}

float HealthBarUI::FillFraction() const {
    const float range = Slider.MaxValue - Slider.MinValue;
    return range > 0.0f ? std::clamp((Slider.Value - Slider.MinValue) / range, 0.0f, 1.0f) : 0.0f;
}

void HealthBarUI::OnFrame() {
    if (_target) {
        GetTransform().SetPosition(_target->GetTransform().Position() + _offset);
        GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    Refresh();
}

void HealthBarUI::Refresh() {
    const engine::CanvasGroup* group = Group();
    const float alpha = group && group->Enabled() ? std::clamp(group->Alpha, 0.0f, 1.0f) : 1.0f;
    const float fraction = FillFraction();
    if (engine::MeshRenderer* back = _back.Get()) {
        back->SetColourOverride(glm::vec4(glm::vec3(_look.BackColour), _look.BackColour.a * alpha));
        back->SetVisible(alpha > 0.0f);
    }
    if (engine::MeshRenderer* fill = _fill.Get()) {
        engine::Transform& transform = fill->GetTransform();
        transform.SetLocalScale({std::max(fraction, 1e-4f), 1.0f, 1.0f});
        transform.SetLocalPosition({0.5f * _look.Size.x * (1.0f - fraction), 0.0f, kFillDepth});
        fill->SetColourOverride(glm::vec4(glm::vec3(_look.FillColour), _look.FillColour.a * alpha));
        fill->SetVisible(alpha > 0.0f && fraction > 0.0f);
    }
}

}  // namespace game
