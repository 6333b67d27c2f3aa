#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace engine {

class RenderSystem;

// Draws one shape at its entity with a shared material. A per-renderer colour override tints this
// renderer alone (damage flashes) and leaves the shared material as it is.
class MeshRenderer : public Component {
public:
    MeshRenderer() : MeshRenderer(MeshShape{}) {}
    explicit MeshRenderer(MeshShape shape, std::shared_ptr<Material> material = nullptr);
    ~MeshRenderer() override;

    const MeshShape& Shape() const { return _shape; }
    void SetShape(MeshShape shape);
    // The resolved mesh and its local placement, kept while the shape stays the same.
    const Mesh* ResolvedMesh() const { return _mesh.get(); }
    const glm::mat4& ShapeMatrix() const { return _shapeMatrix; }

    // Never null: a renderer without a material of its own shares a white default.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    glm::vec4 MaterialColour() const { return _material->BaseColour; }

    std::optional<glm::vec4> ColourOverride() const { return _colourOverride; }
    void SetColourOverride(const glm::vec4& colour) { _colourOverride = colour; }
    void ClearColourOverride() { _colourOverride.reset(); }
    // The colour it is drawn with: the override when set, else the material's.
    glm::vec4 CurrentColour() const { return _colourOverride.value_or(_material->BaseColour); }

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool castShadows) { _castShadows = castShadows; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;
    static const std::shared_ptr<Material>& DefaultMaterial();

    MeshShape _shape;
    std::shared_ptr<const Mesh> _mesh;
    glm::mat4 _shapeMatrix{1.0f};
    std::shared_ptr<Material> _material;
    std::optional<glm::vec4> _colourOverride;
    bool _visible = true;
    bool _castShadows = true;
    RenderSystem* _renderSystem = nullptr;
};

}  // namespace engine
