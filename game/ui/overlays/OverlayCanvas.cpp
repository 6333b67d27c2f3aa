/*
 * Assembles the common root of the overlays: a parentless entity with canvas, rect and raycaster.
 * Scaling comes from the style, the sort order from the caller.
 */
#include "game/ui/overlays/OverlayCanvas.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/ui/framework/UiStyle.h"

namespace game {

engine::Entity& OverlayCanvas(engine::Scene& scene, const std::string& name, int sortOrder, const UiStyle& style) {
    engine::Entity& root = scene.CreateEntity(name);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SortOrder = sortOrder;
    canvas.ScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas.ReferenceResolution = style.ReferenceResolution;
    canvas.MatchWidthOrHeight = style.MatchWidthOrHeight;
    root.AddComponent<engine::RectTransform>();
    // Added for every overlay; one that should let touches through has to remove it again.
    root.AddComponent<engine::UiRaycaster>();
    return root;
}

}  // namespace game
