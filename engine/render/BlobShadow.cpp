/*
 * Registers the shadow with the world's RenderSystem when enabled, if there is one, and
 * unregisters it when disabled.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void BlobShadow::OnEnabled() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Register(*this);
}

void BlobShadow::OnDisabled() {
    if (_renderSystem) _renderSystem->Unregister(*this);
}

}  // namespace engine
