#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

// Lookup base of single-instance components of the services layer. Never creates an instance:
// when the cached one is missing or destroyed it searches the loaded scenes again.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance(const engine::World& world) {
        if (!_instance) _instance = world.FindFirstOfType<T>();
        return _instance.Get();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game
