#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace game {

// The small menu that Escape opens over a windowed game: the game stands still while it is open,
// with the sound and vibration switches and a button back to the game.
class PauseMenu : public engine::Component {
public:
    static constexpr int kSortOrder = 900;

    // Builds the menu, closed, as a top-level object of the scene.
    static PauseMenu& Build(engine::Scene& scene);

    bool IsOpen() const { return _open; }
    void Open();
    void Close();
    void Toggle() { _open ? Close() : Open(); }

private:
    void SetPanel(engine::Entity& panel) { _panel = panel; }

    engine::Ref<engine::Entity> _panel;
    bool _open = false;
};

}  // namespace game
