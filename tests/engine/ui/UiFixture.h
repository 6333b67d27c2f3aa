/*
 * Gives UI tests a small world to build in and a way to send pointer events. Tests make a canvas
 * first, then hang elements or buttons under it, and either call ui.Layout() and compare
 * rectangles or pass events to the UI with Send.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {

// A world with a tween system and a UI system on a portrait phone screen, and builders for canvases
// and elements.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        world.AddSystem(tweens);
        world.AddSystem(ui);
    }

    // Without takesInput the canvas gets no UiRaycaster, the component through which its elements
    // receive presses.
    Entity& MakeCanvas(std::string name = "Canvas", int sortOrder = 0, bool takesInput = true) {
        Entity& entity = scene.CreateEntity(std::move(name));
        entity.AddComponent<Canvas>().SortOrder = sortOrder;
        if (takesInput) entity.AddComponent<UiRaycaster>();
        return entity;
    }

    // An element with a RectTransform at a fixed size, anchored at its parent's centre.
    Entity& MakeElement(Entity& parent, std::string name, glm::vec2 size = {100, 100}, glm::vec2 position = {0, 0}) {
        // The parent's transform makes the element its child, so position, scale and active state
        // follow the parent.
        Entity& entity = scene.CreateEntity(std::move(name), &parent.GetTransform());
        RectTransform& rect = entity.AddComponent<RectTransform>();
        rect.SizeDelta = size;
        rect.AnchoredPosition = position;
        return entity;
    }

    Button& MakeButton(Entity& parent, std::string name, glm::vec2 size = {200, 100}, glm::vec2 position = {0, 0}) {
        Entity& entity = MakeElement(parent, std::move(name), size, position);
        // The Image gives the button a graphic; tests reach it through the button's entity, for
        // example to change its colour.
        entity.AddComponent<Image>();
        return entity.AddComponent<Button>();
    }

    // Returns true when the UI kept the event. Pass different ids to act as several fingers at
    // once.
    bool Send(UiPointerEvent::Phase phase, glm::vec2 pixel, int id = 0) { return ui.HandlePointer({phase, id, pixel}); }

    TweenSystem tweens;
    World world;
    // Must stay below world, as must scene: members are initialised in the order they are
    // declared, and both are made from it.
    UiSystem ui{world};
    Scene& scene = world.CreateScene("Ui");
};

// The tolerance is in pixels and absorbs expected values rounded to three decimals, such as
// 66.667.
inline void ExpectRectNear(const UiRect& actual, const UiRect& expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

}  // namespace engine
