/*
 * Builds health bars, sets their fill and places them on the screen over their targets. Enabled
 * bars enter one shared list; the first bar whose OnFrame runs in a frame starts PlaceAll, which
 * asks each bar of that world for its WantedRect, separates the rects with Stack and moves the
 * bars there. Refresh runs on each health change and every frame, so a direct write to the public
 * Slider shows by the next OnFrame. A bar gets no place until SetFollow has given it a target.
 */
#include "game/gameplay/player/HealthBarUI.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

// The fill's inset from the back, canvas units.
constexpr float kFillInset = 3.0f;

// One list for all worlds, so PlaceAll has to filter by world. References in it can go empty;
// OnDisabled drops those along with its own.
std::vector<engine::Ref<HealthBarUI>>& Registered() {
    static std::vector<engine::Ref<HealthBarUI>> bars;
    return bars;
}

// The gap counts only vertically: bars side by side may touch. The comparisons are strict, so
// rects exactly gap apart do not overlap, which lets Stack come to rest.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b, float gap) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

}  // namespace

HealthBarUI& HealthBarUI::Build(engine::Scene& scene, engine::Transform* parent, const Look& look) {
    scene.BeginBatch();
    engine::Entity& root = scene.CreateEntity("HealthBar", parent);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SortOrder = kSortOrder;
    canvas.MatchWidthOrHeight = 0.5f;
    root.AddComponent<engine::CanvasGroup>().BlocksRaycasts = false;
    auto& healthBar = root.AddComponent<HealthBarUI>();
    engine::Entity& bar = scene.CreateEntity("Bar", &root.GetTransform());
    auto& barRect = bar.AddComponent<engine::RectTransform>();
    barRect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    barRect.SizeDelta = look.Size;
    auto& back = bar.AddComponent<engine::Image>();
    back.Sprite = "RoundedRect";
    back.Colour = look.BackColour;
    back.RaycastTarget = false;
    engine::Entity& fill = scene.CreateEntity("Fill", &bar.GetTransform());
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    // The anchors stretch the fill over the back, and the negative size takes 3 units off each
    // side: a 120 by 16 bar gets a 114 by 10 fill.
    fillRect.SizeDelta = glm::vec2(-2.0f * kFillInset);
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.Sprite = "RoundedRect";
    fillImage.Colour = look.FillColour;
    fillImage.Fill = engine::FillMethod::Horizontal;
    fillImage.RaycastTarget = false;
    healthBar.SetParts(barRect, fillImage, look);
    scene.EndBatch();
    return healthBar;
}

void HealthBarUI::SetParts(engine::RectTransform& bar, engine::Image& fill, const Look& look) {
    _bar = bar;
    _fill = fill;
    _look = look;
    Refresh();
}

void HealthBarUI::SetMaxHealth(float health) {
    Slider.MaxValue = health;
    Slider.Value = health;
    Refresh();
}

// The value is held within the slider's range: with a maximum of 100, 130 becomes 100. A raised
// maximum must be set first, or the old one cuts the value.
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
    // An empty range gives 0 instead of a division by zero. A value of 60 in a range of 0 to 150
    // gives 0.4.
    return range > 0.0f ? std::clamp((Slider.Value - Slider.MinValue) / range, 0.0f, 1.0f) : 0.0f;
}

void HealthBarUI::Refresh() {
    if (engine::Image* fill = _fill.Get()) {
        fill->FillAmount = FillFraction();
        fill->SetEnabled(FillFraction() > 0.0f);
    }
}

void HealthBarUI::OnEnabled() { Registered().emplace_back(this); }

void HealthBarUI::OnDisabled() {
    auto& bars = Registered();
    bars.erase(std::remove_if(bars.begin(), bars.end(), [this](const engine::Ref<HealthBarUI>& bar) { return !bar || bar.Get() == this; }),
               bars.end());
    _placed.reset();
}

void HealthBarUI::OnFrame() {
    Refresh();
    // The first bar to run in a frame places every bar of the world, so the stacking sees them all.
    static uint64_t lastFrame = ~uint64_t{0};
    static const engine::World* lastWorld = nullptr;
    const uint64_t frame = GetTime().FrameCount();
    // The world is compared as well as the frame, since two worlds can be at the same frame
    // number.
    if (frame == lastFrame && lastWorld == &GetWorld()) return;
    lastFrame = frame;
    lastWorld = &GetWorld();
    PlaceAll(GetWorld());
}

std::optional<engine::UiRect> HealthBarUI::WantedRect() const {
    const auto* render = GetWorld().FindSystem<engine::RenderSystem>();
    const engine::Entity* target = _target.Get();
    const auto* canvas = GetComponent<engine::Canvas>();
    if (!render || !target || !canvas) return std::nullopt;
    const std::optional<glm::vec3> screen = render->WorldToScreenPoint(target->GetTransform().Position() + _offset);
    if (!screen || screen->z <= 0.0f) return std::nullopt;
    const glm::vec2 half = 0.5f * _look.Size * canvas->ScaleFactorFor(render->ScreenSize());
    return engine::UiRect{glm::vec2(*screen) - half, glm::vec2(*screen) + half};
}

void HealthBarUI::PlaceAll(engine::World& world) {
    std::vector<HealthBarUI*> bars;
    std::vector<engine::UiRect> rects;
    for (const engine::Ref<HealthBarUI>& ref : Registered()) {
        HealthBarUI* bar = ref.Get();
        if (!bar || &bar->GetWorld() != &world) continue;
        bar->_placed = bar->WantedRect();
        // A bar without a wanted rect is not moved and takes no part in the stacking, so it pushes
        // no other bar.
        if (!bar->_placed) continue;
        bars.push_back(bar);
        rects.push_back(*bar->_placed);
    }
    Stack(rects, kStackGap);
    for (size_t i = 0; i < bars.size(); ++i) {
        bars[i]->_placed = rects[i];
        if (engine::RectTransform* rect = bars[i]->_bar.Get()) rect->SetPivotInWindow(rects[i].Center());
    }
}

void HealthBarUI::Stack(std::vector<engine::UiRect>& rects, float gap) {
    // Lowest on screen first (window y grows downwards); each later rect climbs over those placed.
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The sort is stable, so bars with equal bottoms keep their list order and do not swap places
    // from frame to frame while the list is unchanged.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rects[a].max.y > rects[b].max.y; });
    std::vector<size_t> placed;
    for (size_t index : order) {
        engine::UiRect& rect = rects[index];
        // A climb can bring the rect into one already checked, so the pass repeats until nothing
        // moves. It ends because the rect only goes up and the placed ones stay still.
        for (bool moved = true; moved;) {
            moved = false;
            for (size_t other : placed) {
                if (!Overlap(rect, rects[other], gap)) continue;
                // Puts the bottom edge exactly gap above the other's top. With a gap of 2, a rect
                // from y 90 to 106 that meets one from 100 to 116 climbs 8 and ends at 82 to 98.
                const float climb = rect.max.y - (rects[other].min.y - gap);
                rect.min.y -= climb;
                rect.max.y -= climb;
                moved = true;
            }
        }
        placed.push_back(index);
    }
}

}  // namespace game
