/*
 * Resolves a shape into a mesh and matrix when it is set, so reading them later costs nothing, and
 * enters or leaves the world's render system with the component's enabled state.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshShape shape, std::shared_ptr<Material> material) {
    SetShape(std::move(shape));
    SetSharedMaterial(std::move(material));
}

MeshRenderer::~MeshRenderer() {
    if (_renderSystem) _renderSystem->Unregister(*this);
}

void MeshRenderer::SetShape(MeshShape shape) {
    _shape = std::move(shape);
    // Both cached values derive from _shape, so they must be refreshed together.
    _mesh = _shape.ResolveMesh();
    _shapeMatrix = _shape.LocalMatrix();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // The colour getters dereference _material unchecked, so null must be replaced here.
    _material = material ? std::move(material) : DefaultMaterial();
}

const std::shared_ptr<Material>& MeshRenderer::DefaultMaterial() {
    static const std::shared_ptr<Material> material = Material::Create(glm::vec4(1.0f), "Default");
    return material;
}

void MeshRenderer::OnEnabled() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Register(*this);
}

void MeshRenderer::OnDisabled() {
    if (_renderSystem) _renderSystem->Unregister(*this);
}

}  // namespace engine
