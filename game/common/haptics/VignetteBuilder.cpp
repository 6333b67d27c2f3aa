/*
 * Builds the tint hierarchy inside one scene batch: a stretched root, two stretched images under
 * it, then the Vignette component that receives both images.
 */
#include "game/common/haptics/VignetteBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/haptics/Vignette.h"

namespace game {

namespace {

engine::Image& MakeTint(engine::Scene& scene, engine::Entity& parent, const char* name) {
    engine::Entity& entity = scene.CreateEntity(name, &parent.GetTransform());
    entity.AddComponent<engine::RectTransform>().Stretch();
    auto& image = entity.AddComponent<engine::Image>();
    image.Sprite = VignetteBuilder::kSprite;
    image.RaycastTarget = false;
    // Only alpha changes, so the tint starts invisible and PlayHealEffect can fade it up from 0.
    image.Colour.a = 0.0f;
    return image;
}

}  // namespace

Vignette& VignetteBuilder::Build(engine::Entity& parent) {
    engine::Scene& scene = parent.GetScene();
    // One batch, so the vignette has its images when it is created.
    scene.BeginBatch();
    engine::Entity& root = scene.CreateEntity("Vignette", &parent.GetTransform());
    root.AddComponent<engine::RectTransform>().Stretch();
    engine::Image& heal = MakeTint(scene, root, "HealVignette");
    engine::Image& lowHealth = MakeTint(scene, root, "LowHealthVignette");
    lowHealth.GetEntity().SetActive(false);
    Vignette& vignette = root.AddComponent<Vignette>();
    // Must come before EndBatch, because Vignette::OnCreated already colours the low-health image
    // and would skip it if the ref were still empty.
    vignette.SetImages(heal, lowHealth);
    scene.EndBatch();
    return vignette;
}

}  // namespace game
