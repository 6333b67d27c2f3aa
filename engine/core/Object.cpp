/*
 * Gives each object a slot in one shared table while it lives, so checking a handle costs an index
 * and a generation compare.
 */
#include "engine/core/Object.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    Registry& table = Table();
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    slot.object = object;
    slot.generation += 1;
    // Generation 0 marks a null id, so a counter that wraps around skips to 1.
    if (slot.generation == 0) slot.generation = 1;
    ++table.live;
    return ObjectId{index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Registry& table = Table();
    if (id.index >= table.slots.size()) return;
    Slot& slot = table.slots[id.index];
    // A stale or repeated id stops here, which keeps a slot from entering the free list twice.
    if (slot.generation != id.generation || !slot.object) return;
    slot.object = nullptr;
    table.freeSlots.push_back(id.index);
    --table.live;
}

Object::Object() : _id(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(_id); }

}  // namespace engine
