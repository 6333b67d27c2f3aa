#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

#include <optional>

namespace game {

// The root of the meta house. The house stands far from the levels and is active only while the
// meta screen shows it; while shown, the scene's sky, ambient light and shadow reach are the
// house's own, and hiding it gives the level's back.
class MetaHouse : public engine::Component {
public:
    // The look of the house's scene; the sky mode, colours, ambient and shadow distance are used.
    engine::RenderSettings Look;

    void Show();
    void Hide();

private:
    std::optional<engine::RenderSettings> _levelLook;
};

}  // namespace game
