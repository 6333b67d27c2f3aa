#include "engine/core/Object.h"

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so index 0 always reads as empty
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

Registry& Table() {
    static Registry registry;
    return registry;
}

}  // namespace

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
    if (slot.generation == 0) slot.generation = 1;
    ++table.live;
    return ObjectId{index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Registry& table = Table();
    if (id.index >= table.slots.size()) return;
    Slot& slot = table.slots[id.index];
    if (slot.generation != id.generation || !slot.object) return;
    slot.object = nullptr;
    table.freeSlots.push_back(id.index);
    --table.live;
}

Object* ObjectRegistry::Find(ObjectId id) {
    Registry& table = Table();
    if (id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return Table().live; }

Object::Object() : _id(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(_id); }

}  // namespace engine
