#pragma once

#include <string>

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {

struct UiStyle;

// The root of an overlay drawn over every screen: its own canvas on the 1080 x 1920 reference with
// an input receiver, at the given sort order.
engine::Entity& OverlayCanvas(engine::Scene& scene, const std::string& name, int sortOrder, const UiStyle& style);

}  // namespace game
