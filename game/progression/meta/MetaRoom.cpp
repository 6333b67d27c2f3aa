/*
 * Switches a room between closed and selected and reports how much of its furniture is built. The
 * room's own collider and the colliders of its select buttons are enabled in opposition, so a tap
 * hits either the whole room or a single piece. Select and Deselect mirror each other, and a step
 * added to one usually needs its reverse in the other.
 */
#include "game/progression/meta/MetaRoom.h"

#include "engine/physics/Collider.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/progression/meta/MetaRoomFurniture.h"
#include "game/progression/meta/MetaRoomFurnitureSelectButton.h"

namespace game {

namespace {

void SetLayerInSubtree(engine::Entity& entity, int layer) {
    entity.SetLayer(layer);
    for (engine::Transform* child : entity.GetTransform().Children()) SetLayerInSubtree(child->GetEntity(), layer);
}

}  // namespace

// Builds a new list on each call, in the stored order and without references that no longer
// resolve, so callers need no null checks.
std::vector<MetaRoomFurniture*> MetaRoom::Furniture() const {
    std::vector<MetaRoomFurniture*> pieces;
    for (const auto& piece : _metaRoomFurniture) {
        if (MetaRoomFurniture* alive = piece.Get()) pieces.push_back(alive);
    }
    return pieces;
}

// A room without pieces counts as not built, which keeps the room after it closed in
// MetaManager::CanSelectRoom.
bool MetaRoom::HasBuiltFurniture() const {
    for (const MetaRoomFurniture* piece : Furniture()) {
        if (piece->IsBuilt()) return true;
    }
    return false;
}

int MetaRoom::NotBuiltCount() const {
    int count = 0;
    for (const MetaRoomFurniture* piece : Furniture()) count += piece->IsBuilt() ? 0 : 1;
    return count;
}

void MetaRoom::SetLocked(bool locked) {
    if (engine::Entity* indicator = _lockedIndicator.Get()) indicator->SetActive(locked);
}

bool MetaRoom::IsLockedIndicatorShown() const {
    const engine::Entity* indicator = _lockedIndicator.Get();
    return indicator && indicator->ActiveSelf();
}

void MetaRoom::SetLayerInChildren(int layer) {
    // Starts at the children, so the layer of the room's own entity is left as it is.
    for (engine::Transform* child : GetTransform().Children()) SetLayerInSubtree(child->GetEntity(), layer);
}

void MetaRoom::Select() {
    _selected = true;
    SetLayerInChildren(PhysicsLayers::MetaSelectedRoom);
    // Left on, the room's collider could take the taps meant for the buttons inside it.
    if (engine::Collider* collider = TapCollider()) collider->SetEnabled(false);
    for (MetaRoomFurniture* piece : Furniture()) {
        piece->ShowSelectButton();
        for (MetaRoomFurnitureSelectButton* button : piece->GetEntity().GetComponentsInChildren<MetaRoomFurnitureSelectButton>(true)) {
            if (engine::Collider* tap = button->TapCollider()) tap->SetEnabled(true);
        }
    }
}

void MetaRoom::Deselect() {
    _selected = false;
    SetLayerInChildren(PhysicsLayers::Default);
    if (engine::Collider* collider = TapCollider()) collider->SetEnabled(true);
    for (MetaRoomFurniture* piece : Furniture()) {
        piece->HideSelectButton();
        for (MetaRoomFurnitureSelectButton* button : piece->GetEntity().GetComponentsInChildren<MetaRoomFurnitureSelectButton>(true)) {
            // The collider goes off at once while the button still shrinks for
            // kSelectButtonSeconds, so a vanishing button can no longer be tapped.
            if (engine::Collider* tap = button->TapCollider()) tap->SetEnabled(false);
        }
    }
}

}  // namespace game
