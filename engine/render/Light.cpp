/*
 * Lists a light with the world's render system while it is enabled, and removes it on disable or
 * destruction if _renderSystem is set.
 */
#include "engine/render/Light.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Light::~Light() {
    if (_renderSystem) _renderSystem->Unregister(*this);
}

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::OnEnabled() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Register(*this);
}

void Light::OnDisabled() {
    if (_renderSystem) _renderSystem->Unregister(*this);
}

}  // namespace engine
