#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/ui/framework/ResolutionConfig.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class BaseMenuScreen;
class UIAnimationSequence;
class UIFade;
class UIScale;

// Builds the game scene's user interface by code, in the content's look: the facade and its
// play-area input, every screen it switches between, the tutorial hint and the meta room's light.
// The screens lay out on a 1080 x 1920 portrait reference and hold to any aspect by their anchors.
class GameUiBuilder {
public:
    GameUiBuilder(engine::Scene& scene, const UiStyle& style);

    void Build();

private:
    // A screen's root with its component, its content (faded in and out by the open and close
    // steps) and, for a modal screen, a dimmed background that takes every touch.
    template <typename Screen>
    Screen& NewScreen(const std::string& name, engine::Entity*& content, bool modal);
    // A modal panel screen: title, and one button whose click runs `onClick` on the screen.
    template <typename Screen>
    Screen& PanelScreen(const std::string& name, const std::string& buttonName,
                        std::function<void(Screen&)> onClick);
    // The standard open and close steps: the content fades, the popping widgets pop.
    void AddSteps(UIAnimationSequence& steps, UIFade& fade, const std::vector<UIScale*>& pops);

    // The elements along the top edge move down on screens with a notch (ResolutionConfig).
    void KeepClearOfTheNotch(engine::Entity& topElement);

    void BuildConstantScreen();
    void BuildMainMenuScreen();
    void BuildProgressRow(engine::Entity& parent);
    void BuildGameplayScreen();
    void BuildTutorialCanvas();
    void BuildFlowScreens();
    void BuildInfluenceRewardPopup();
    void BuildStoreReviewPopup();
    void BuildCrossPromoCard();

    engine::Scene& _scene;
    const UiStyle& _style;
    UiFactory _factory;
    std::shared_ptr<const ResolutionConfig> _resolutionConfig;
    engine::Entity* _root = nullptr;
};

// Builds the game scene's user interface in the look of content/ui/UiStyle.json.
void BuildGameUi(engine::Scene& scene);

}  // namespace game
