/*
 * Swaps the scene's render settings for the house's look while the house entity is active, and
 * puts the saved copy back on hiding.
 */
#include "game/progression/meta/MetaHouse.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace game {

void MetaHouse::Show() {
    if (auto* render = GetWorld().FindSystem<engine::RenderSystem>()) {
        engine::RenderSettings& settings = render->Settings();
        // Saved once per showing; a second Show before Hide would otherwise store the house's look
        // as the level's.
        if (!_levelLook) _levelLook = settings;
        settings.Sky = Look.Sky;
        settings.SkyColour = Look.SkyColour;
        settings.HorizonColour = Look.HorizonColour;
        settings.AmbientColour = Look.AmbientColour;
        settings.ShadowDistance = Look.ShadowDistance;
    }
    GetEntity().SetActive(true);
}

void MetaHouse::Hide() {
    GetEntity().SetActive(false);
    if (!_levelLook) return;
    if (auto* render = GetWorld().FindSystem<engine::RenderSystem>()) render->Settings() = *_levelLook;
    _levelLook.reset();
}

}  // namespace game
