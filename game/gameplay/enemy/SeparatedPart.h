#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace game {

// The loose copy of a body part that breaks off: the part's pieces, in the enemy's current look,
// on one rigid body of their own, trailing blood.
class SeparatedPart : public engine::Component {
public:
    // One drawn and solid piece of the copy, where it stands in the world when the copy is made.
    struct Piece {
        engine::MeshShape Shape;
        std::shared_ptr<engine::Material> Material;
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Spec {
        glm::vec3 Position{0.0f};  // where the copy's origin stands (the cut)
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::vector<Piece> Pieces;
        float Mass = 1.0f;
        int Layer = 0;
    };

    // Makes a copy under the parent, all at once (outside any batch the caller holds).
    static SeparatedPart& Spawn(engine::Scene& scene, engine::Transform* parent, const Spec& spec);

    engine::Collider* Collider() const { return _collider.Get(); }
    engine::RigidBody* Rigidbody() const { return _rigidbody.Get(); }
    engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

    void SetParticleColor(const glm::vec4& colour);
    void PlayParticles();

    void OnCreated() override;

private:
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
};

}  // namespace game
