#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/ui/framework/UiPlacement.h"
#include "game/ui/framework/UiStyle.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Text;
class World;
}  // namespace engine

namespace game {

class UIFade;
class UIScale;

// Builds the common parts of the screens by code, in the look of a UiStyle: screen roots, panels,
// texts, buttons with press feedback, the empty places other features fill, fades and pops.
// Texts given as keys are translated when the game's tables know them and shown as written otherwise.
class UiFactory {
public:
    UiFactory(engine::Scene& scene, const UiStyle& style) : _scene(scene), _style(style) {}

    const UiStyle& Style() const { return _style; }
    engine::Scene& GetScene() const { return _scene; }

    // A screen's root: its own canvas (inactive until opened) with an input receiver.
    engine::Entity& ScreenRoot(const std::string& name, int sortOrder, engine::Transform* parent = nullptr);
    // An element with only a rect: a container.
    engine::Entity& Rect(engine::Entity& parent, const std::string& name, const UiPlacement& placement);
    // A coloured element; sprite "" is a plain quad.
    engine::Entity& Panel(engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                          const glm::vec4& colour, const std::string& sprite = "RoundedRect");
    // A full-screen dimmed background that catches every touch.
    engine::Entity& Dim(engine::Entity& parent, const std::string& name);
    engine::Entity& Label(engine::Entity& parent, const std::string& name, std::string_view textKey,
                          const UiPlacement& placement, float fontSize, const glm::vec4& colour);
    // A button with its label, press feedback and click listener; font size 0 is the style's.
    engine::Entity& TextButton(engine::Entity& parent, const std::string& name, std::string_view labelKey,
                               const UiPlacement& placement, const glm::vec4& colour, std::function<void()> onClick,
                               float fontSize = 0.0f);
    // A place for a widget another feature puts there: a named rect that draws nothing and lets
    // touches through, so an empty place is not seen.
    engine::Entity& Place(engine::Entity& parent, const std::string& name, const UiPlacement& placement);

    // A canvas group and a fade on the entity, with the style's duration.
    UIFade& AddFade(engine::Entity& entity, float from = 0.0f, float to = 1.0f);
    // A pop of the entity itself, with the style's duration.
    UIScale& AddScale(engine::Entity& entity);

    std::string Translate(std::string_view key) const { return Translate(_scene.GetWorld(), key); }
    // The text of a term in the current language, or the key itself when no table has it.
    static std::string Translate(const engine::World& world, std::string_view key);
    static bool IsTerm(const engine::World& world, std::string_view key);

private:
    engine::Scene& _scene;
    const UiStyle& _style;
};

}  // namespace game
