#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Identity of a live object: a slot index and the generation of that slot. A slot is reused after
// its object is gone, with a new generation, so an old id never names the new object.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

// The table of live objects behind every handle. Find is inline: every handle's check is one.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Find(ObjectId id) {
        const std::vector<Slot>& slots = Table().slots;
        if (id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t LiveCount() { return Table().live; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    struct Registry {
        std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so index 0 always reads as empty
        std::vector<uint32_t> freeSlots;
        size_t live = 0;
    };
    static Registry& Table() {
        static Registry registry;
        return registry;
    }
};

// Base of everything that handles can name: entities and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    // True from the moment destruction was asked for (destruction itself waits for the frame's end).
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }

private:
    ObjectId _id;
    bool _destroyRequested = false;
};

// A checked handle: reads as empty once the object it names has been destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _pointer(object), _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}

    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (!_id.IsNull() && ObjectRegistry::Find(_id)) ? _pointer : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const {
        T* object = Get();
        assert(object && "Ref used after its object was destroyed");
        return object;
    }
    T& operator*() const { return *operator->(); }
    ObjectId Id() const { return _id; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* _pointer = nullptr;
    ObjectId _id;
};

}  // namespace engine
