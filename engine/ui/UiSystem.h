#pragma once

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiPointerEvent.h"

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Button;
class Canvas;
class Entity;
class Graphic;
class World;

// Lays out the active canvases of a world, routes pointers to their buttons and builds the frame's
// draw list. Layout and the draw list are made in the render phase (add this system before the
// renderer); a press is routed against a fresh layout. Headless, it lays out and routes without
// building a draw list.
//
// A press goes to the top-most raycast target under it: canvases by sort order, then later in the
// hierarchy above earlier (later siblings on top). A target under a button that is not interactable
// is passed over, as if it were not there. A press that hits nothing, and the moves and release of
// that pointer, go to the fallback (the game's joystick); a press that hits a target is the UI's.
class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world, bool buildDrawList = true);

    // The window's size in pixels; set from the window, or by hand when headless.
    void SetScreenSize(const glm::vec2& pixels);
    glm::vec2 ScreenSize() const { return _screen; }

    void OnRender(World& world) override;
    void Layout();
    const UiDrawList& DrawList() const { return _drawList; }
    // The draw list of the last layout.
    void BuildDrawList(UiDrawList& list) const;

    // Returns whether the UI took the event; events it does not take go to the fallback.
    bool HandlePointer(const UiPointerEvent& event);
    void SetFallback(std::function<void(const UiPointerEvent&)> fallback) { _fallback = std::move(fallback); }

    struct Hit {
        Graphic* graphic = nullptr;  // null: nothing of the UI is there
        Button* button = nullptr;  // the button that takes the press, if any
    };
    // What a press at this pixel would hit, by the last layout.
    Hit Raycast(const glm::vec2& pixel) const;

    // The graphics of the last layout, bottom first.
    struct Element {
        Ref<Graphic> graphic;
        bool catchesPresses = false;  // on a canvas that takes presses, under no group letting them through
    };
    const std::vector<Element>& Elements() const { return _elements; }

    // The sprite keys images may name; an unknown key is drawn as a plain quad and logged once.
    SpriteCatalog& Sprites() { return _sprites; }
    const SpriteCatalog& Sprites() const { return _sprites; }
    // The unknown keys met while building draw lists.
    const std::set<std::string>& UnknownSprites() const { return _unknownSprites; }

private:
    struct Group {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    struct Pointer {
        bool toUi = false;
        Ref<Button> button;
    };

    void LayoutCanvas(Canvas& canvas);
    void Visit(Entity& entity, const UiBox& parent, Group group, bool takesInput, bool isRoot);
    bool IsOver(const Button& button, const glm::vec2& pixel) const;
    void Forward(const UiPointerEvent& event);

    World& _world;
    bool _buildDrawList;
    glm::vec2 _screen{1080.0f, 1920.0f};
    std::vector<Canvas*> _allCanvases;  // as of the world's structure version below
    uint64_t _canvasesVersion = 0;
    std::vector<Element> _elements;
    UiDrawList _drawList;
    SpriteCatalog _sprites;
    mutable std::set<std::string> _unknownSprites;
    std::function<void(const UiPointerEvent&)> _fallback;
    std::unordered_map<int, Pointer> _pointers;
};

}  // namespace engine
