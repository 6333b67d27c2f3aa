/*
 * Keeps local values as the source of truth and derives world values from them up the parent
 * chain. Reads fill a cache, one bit per kind of value; writes store a local value and clear the
 * cache of the whole subtree, so any code that sets a local field or the parent must call Changed
 * afterwards.
 */
#include "engine/core/Transform.h"

#include "engine/core/Entity.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::Changed() {
    _cached = 0;
    for (Transform* child : _children) child->Changed();
}

glm::vec3 Transform::Position() const {
    // A root's world position is its local one, so nothing is cached for it.
    if (!_parent) return _localPosition;
    if (!(_cached & kPositionCached)) {
        _worldPosition = _parent->TransformPoint(_localPosition);
        _cached |= kPositionCached;
    }
    return _worldPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    Changed();
}

glm::quat Transform::Rotation() const {
    if (!_parent) return _localRotation;
    if (!(_cached & kRotationCached)) {
        // Order matters: the local rotation applies first, then the parent's.
        _worldRotation = _parent->Rotation() * _localRotation;
        _cached |= kRotationCached;
    }
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    glm::quat world = glm::normalize(rotation);
    // The parent's inverse on the left cancels its rotation in the product that Rotation() forms.
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : world;
    Changed();
}

glm::vec3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    if (!(_cached & kScaleCached)) {
        _worldScale = _parent->LossyScale() * _localScale;
        _cached |= kScaleCached;
    }
    return _worldScale;
}

glm::mat4 Transform::LocalToWorld() const {
    if (!(_cached & kMatrixCached)) {
        // Scale applies first, then rotation, then translation: with scale 2 and position (5,0,0),
        // the point (1,0,0) lands on (7,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        _worldMatrix = _parent ? _parent->LocalToWorld() * local : local;
        _cached |= kMatrixCached;
    }
    return _worldMatrix;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 inParent = _localPosition + _localRotation * (_localScale * local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // The recursion undoes the outermost ancestor first, the reverse of TransformPoint.
    glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    glm::vec3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    // A zero scale would divide by zero; 1e-8 stands in, so an offset of 2 becomes 2e8 and stays
    // finite.
    auto safe = [](float s) { return std::abs(s) < 1e-8f ? 1e-8f : s; };
    return unrotated / glm::vec3(safe(_localScale.x), safe(_localScale.y), safe(_localScale.z));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 forward = target - Position();
    // A target at the transform's own position gives no direction, so the rotation is left alone.
    if (glm::length(forward) < 1e-6f) return;
    forward = glm::normalize(forward);
    // An up vector nearly parallel to the view direction cannot fix the roll; looking straight up
    // with the default up uses +Z instead.
    glm::vec3 up = std::abs(glm::dot(forward, glm::normalize(worldUp))) > 0.999f ? glm::vec3(0, 0, 1) : worldUp;
    // quatLookAtLH turns +Z towards the direction, which is our forward axis.
    SetRotation(glm::quatLookAtLH(forward, up));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent || parent == this) return;
    // Refuses a parent from this transform's own subtree, which would close the chain into a loop.
    if (parent && parent->IsChildOf(*this)) return;
    // World values and the active state must be read before the link changes, while they still
    // reflect the old parent.
    glm::vec3 worldPosition = Position();
    glm::quat worldRotation = Rotation();
    glm::vec3 worldScale = LossyScale();
    bool wasActive = _entity->IsActiveInHierarchy();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        // Divides per axis: world scale 6 under a parent scale of 3 becomes local 2.
        _localScale = worldScale / parentScale;
    }
    Changed();
    _entity->OnHierarchyChanged(wasActive);
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->GetEntity().Name() == name) return child;
    }
    return nullptr;
}

Transform* Transform::Root() {
    Transform* node = this;
    while (node->_parent) node = node->_parent;
    return node;
}

// A transform counts as a child of itself, since the walk starts at this node.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
