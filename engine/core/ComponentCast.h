#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {

template <typename T>
struct ComponentCastTable {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;
    // By type slot: the byte offset from the Component to its T, kNotA, or kUnknown.
    static inline std::vector<std::ptrdiff_t> offsets;
};

}  // namespace detail

// The component as a T, or null: the answer of dynamic_cast, learnt once per concrete class and
// then read from a table. Finding components by type is the hottest lookup of a frame, and a
// dynamic_cast walks the class hierarchy comparing type names every time.
template <typename T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        using Table = detail::ComponentCastTable<std::remove_cv_t<T>>;
        const uint32_t slot = component->TypeSlot();
        if (slot >= Table::offsets.size()) Table::offsets.resize(slot + 1, Table::kUnknown);
        std::ptrdiff_t& offset = Table::offsets[slot];
        if (offset == Table::kUnknown) {
            auto* typed = dynamic_cast<std::remove_cv_t<T>*>(component);
            offset = typed ? reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component) : Table::kNotA;
        }
        if (offset == Table::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

template <typename T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
