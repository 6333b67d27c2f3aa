#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>

#include <glm/vec4.hpp>

namespace engine {
class Image;
}

namespace game {

// Three key pictures for the chest mini-game: gold while a key is left, grey once it is used.
// Keys are used from the last one held back to the first.
class KeyIcons : public engine::Component {
public:
    static constexpr int kSlots = 3;

    glm::vec4 KeyGold{1.0f, 0.82f, 0.25f, 1.0f};
    glm::vec4 KeyGray{0.45f, 0.45f, 0.5f, 1.0f};

    void SetImages(engine::Image& first, engine::Image& second, engine::Image& third);

    int NumberOfKeys() const { return _numberOfKeys; }
    // Greys the slot of the current count and counts one key less; with none left, nothing.
    void UseTheKey();
    // Three keys, all gold.
    void RestoreKeys();
    bool IsGold(int slot) const;

private:
    std::array<engine::Ref<engine::Image>, kSlots> _keys;
    int _numberOfKeys = kSlots;
};

}  // namespace game
