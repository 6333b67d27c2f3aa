/*
 * Assembles the frame shared by modal screens and registers its open and close animations. The
 * caller names the screen class, gets the new component back, and receives the panel through the
 * reference parameter to fill with its own content.
 */
#pragma once

#include "engine/core/Entity.h"
#include "engine/tween/Ease.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"

#include <string>

namespace game {

// A modal screen: its root and component, a dimmed background, a panel that pops, its title, and
// the open and close steps.
template <typename Screen>
inline Screen& ModalScreen(UiFactory& factory, engine::Entity& uiRoot, const std::string& name,
                           const glm::vec2& panelSize, engine::Entity*& panel) {
    const ScreenStyle look = factory.Style().Screen(name);
    engine::Entity& root = factory.ScreenRoot(name, look.SortOrder, &uiRoot.GetTransform());
    Screen& screen = root.AddComponent<Screen>();
    auto& steps = root.AddComponent<UIAnimationSequence>();
    engine::Entity& content = factory.Rect(root, "Content", UiPlacement::Fill());
    factory.Dim(content, name + "Dim");
    // The fade sits on the content, the parent of both the dim and the panel, so they fade as one,
    // while the pop scales the panel alone.
    UIFade& fade = factory.AddFade(content);
    fade.FadeEase = engine::Ease::OutQuad;
    panel = &factory.Panel(content, name + "Panel", UiPlacement::At({0.5f, 0.5f}, panelSize), look.Colour);
    UIScale& pop = factory.AddScale(*panel);
    // The title keeps 40 units free on each side: a panel 900 wide gives it 820.
    factory.Label(*panel, name + "Title", look.Title, UiPlacement::TopCentre(60.0f, {panelSize.x - 80.0f, 140.0f}),
                  factory.Style().TitleFontSize, factory.Style().TitleColour);
    engine::Ref<UIFade> fadeRef(fade);
    engine::Ref<UIScale> popRef(pop);
    // Fade and pop share one step, so they start together.
    steps.AddOpenStep(0.0f, [fadeRef, popRef] {
        if (fadeRef) fadeRef->Play();
        if (popRef) popRef->Play();
    });
    steps.AddCloseStep(0.0f, [fadeRef, popRef] {
        if (fadeRef) fadeRef->Hide();
        if (popRef) popRef->Hide();
    });
    return screen;
}

}  // namespace game
