/*
 * Builds the loading overlay in code: a canvas root with a LoadingCanvas and, below it, the logo
 * screen and the curtain screen, with sizes, colours and timings taken from UiStyle. Each screen's
 * builder makes its entities through UiFactory, copies the timings into the component, collects
 * pointers to the pieces in a Parts struct and hands them over with SetParts. Build then gives
 * both screens to the LoadingCanvas, which links itself back to them in its OnCreated.
 */
#include "game/ui/loading/LoadingCanvasBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/loading/GameLoadingScreen.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "game/ui/loading/LoadingCanvas.h"

#include <array>

namespace game {

namespace {

// The decoration colours of the curtain sets, one set shown per load.
constexpr std::array<glm::vec4, 4> kDecorationColours{
    glm::vec4(1.0f, 0.8f, 0.25f, 1.0f), glm::vec4(0.95f, 0.95f, 0.95f, 1.0f),
    glm::vec4(0.3f, 0.85f, 0.5f, 1.0f), glm::vec4(0.45f, 0.7f, 1.0f, 1.0f)};

// For entities that are known to have a RectTransform, since the result is dereferenced without a
// check.
engine::RectTransform& RectOf(engine::Entity& entity) { return *entity.GetComponent<engine::RectTransform>(); }

}  // namespace

void LoadingCanvasBuilder::Register(engine::Templates& templates) {
    templates.RegisterTemplate(kTemplateKey, [](engine::Scene& scene, engine::Transform* parent) -> engine::Entity& {
        // The style is loaded inside the lambda, so it is read at each build of the template and
        // not once at registration.
        return Build(scene, parent, UiStyle::LoadDefault());
    });
}

engine::Entity& LoadingCanvasBuilder::Build(engine::Scene& scene, engine::Transform* parent, const UiStyle& style) {
    UiFactory factory(scene, style);
    engine::Entity& root = factory.ScreenRoot("LoadingCanvas", style.Loading.SortOrder, parent);
    // LoadingCanvas looks this component up in its OnCreated and switches BlocksRaycasts on it.
    // Without it that half of the touch blocking is skipped.
    root.AddComponent<engine::CanvasGroup>();
    auto& loadingCanvas = root.AddComponent<LoadingCanvas>();
    root.SetActive(true);
    GameLoadingScreen& gameLoadingScreen = BuildGameLoadingScreen(root, style);
    // The logo screen is built in a statement of its own before this one, which fixes the order of
    // the two children under the root.
    loadingCanvas.SetScreens(gameLoadingScreen, BuildLevelTransitionScreen(root, style));
    return root;
}

GameLoadingScreen& LoadingCanvasBuilder::BuildGameLoadingScreen(engine::Entity& root, const UiStyle& style) {
    UiFactory factory(root.GetScene(), style);
    const LoadingStyle& look = style.Loading;
    engine::Entity& screen = factory.Rect(root, "GameLoadingScreen", UiPlacement::Fill());
    UIFade& fade = factory.AddFade(screen);
    fade.FadeDuration = look.LogoFadeDuration;
    auto& loadingScreen = screen.AddComponent<GameLoadingScreen>();
    // Overrides the component's own default, so the style decides the pace of the dots.
    loadingScreen.DotSeconds = look.DotSeconds;
    factory.Panel(screen, "Background", UiPlacement::Fill(), look.Background, "");

    engine::Entity& logoGlobal = factory.Label(screen, "LogoGlobal", "BRIMWARDEN",
                                               UiPlacement::At({0.5f, 0.62f}, {960.0f, 220.0f}),
                                               style.TitleFontSize * 1.3f, look.Logo);
    // Both logos have the same place and size, and GameLoadingScreen::OnCreated leaves just
    // LogoGlobal active. The font is larger than a title's: 104 * 1.3 = 135.2 units with the
    // default style.
    engine::Entity& logoCN = factory.Label(screen, "LogoCN", "BRIMWARDEN", UiPlacement::At({0.5f, 0.62f}, {960.0f, 220.0f}),
                                           style.TitleFontSize * 1.3f, look.Logo);

    engine::Entity& bar = factory.Panel(screen, "ProgressBar", UiPlacement::At({0.5f, 0.3f}, {720.0f, 56.0f}), look.Bar);
    engine::Entity& filling = factory.Panel(bar, "ProgressBarFilling", UiPlacement::Fill(6.0f), look.BarFill);
    auto* fill = filling.GetComponent<engine::Image>();
    // Horizontal filling lets OnFrame show progress by writing FillAmount alone: at 0.25 a quarter
    // of the width is drawn, and the rectangle itself keeps its size.
    fill->Fill = engine::FillMethod::Horizontal;
    fill->FillAmount = 0.0f;
    // The text given here is the bare term; TextSequence replaces it with the translation when a
    // load starts. The label shares the bar's anchor and is offset upwards by 100 units, so both
    // keep their distance on other screen heights.
    engine::Entity& text = factory.Label(screen, "LoadingText", GameLoadingScreen::kLoadingTerm,
                                         UiPlacement::At({0.5f, 0.3f}, {720.0f, 90.0f}, {0.0f, 100.0f}),
                                         style.BodyFontSize, style.TextColour);

    GameLoadingScreen::Parts parts;
    parts.Fade = &fade;
    parts.LogoGlobal = &logoGlobal;
    parts.LogoCN = &logoCN;
    parts.ProgressBar = &bar;
    parts.ProgressBarFilling = fill;
    parts.LoadingText = text.GetComponent<engine::Text>();
    loadingScreen.SetParts(parts);
    return loadingScreen;
}

LevelTransitionScreen& LoadingCanvasBuilder::BuildLevelTransitionScreen(engine::Entity& root, const UiStyle& style) {
    UiFactory factory(root.GetScene(), style);
    const LoadingStyle& look = style.Loading;
    engine::Entity& screen = factory.Rect(root, "LevelTransitionScreen", UiPlacement::Fill());
    auto& transition = screen.AddComponent<LevelTransitionScreen>();
    transition.ShowDuration = look.ShowDuration;
    transition.HideDuration = look.HideDuration;
    // These are the goals of Show. With the default -200 for both curtains their edges meet 200
    // units below the middle of the screen.
    transition.UpperCurtainPosY = look.UpperCurtainPosY;
    transition.DownCurtainPosY = look.DownCurtainPosY;

    engine::Entity& background = factory.Panel(screen, "BackgroundFade", UiPlacement::Fill(), look.Background, "");
    // Both curtains hang under this one rect, so scaling it zooms them together with their
    // decorations. The background stays outside it and only fades.
    engine::Entity& curtains = factory.Rect(screen, "CurtainsParent", UiPlacement::Fill());
    // Each curtain is a screen tall and hangs from the middle: the upper one by its lower edge, the
    // lower one by its upper edge, so its anchored y is where that edge is.
    UiPlacement upperPlace{{0.0f, 0.5f}, {1.0f, 1.5f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    // With this placement y = 0 puts the upper edge on the middle of the screen, and on a screen
    // 1920 units tall y = -960 puts it on the bottom edge, where the curtain is out of sight.
    UiPlacement downPlace{{0.0f, -0.5f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    engine::Entity& upper = factory.Panel(curtains, "UpperCurtain", upperPlace, look.Curtain, "");
    engine::Entity& down = factory.Panel(curtains, "DownCurtain", downPlace, look.Curtain, "");

    LevelTransitionScreen::Parts parts;
    // Each round adds one piece to each of the three lists, so one index stands for a matching set
    // when ShowDecorations picks it. With zero sets the lists stay empty and Show skips the pick.
    for (int set = 0; set < look.DecorationSets; ++set) {
        // The colours repeat when there are more sets than colours: set 3 takes the last of the
        // four, set 4 takes the first again.
        const glm::vec4 colour = kDecorationColours[static_cast<size_t>(set) % kDecorationColours.size()];
        const std::string suffix = std::to_string(set);
        // A strip along the curtain's lower edge, raised by 24 units and 28 high. It is 120 units
        // narrower than the curtain, so 960 wide on a 1080 screen. As a child of the curtain it
        // moves with it.
        parts.Upper.push_back(&factory.Panel(upper, "UpperDecoration" + suffix,
                                             {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {-120.0f, 28.0f}},
                                             colour));
        // The mirror image of the upper strip: 24 units below the lower curtain's upper edge, so
        // the two strips frame the seam when the curtains are closed.
        parts.Down.push_back(&factory.Panel(down, "DownDecoration" + suffix,
                                            {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f}, {-120.0f, 28.0f}},
                                            colour));
        // Anchored to the middle of the lower curtain's upper edge, so it sits at the seam and
        // travels down with that curtain.
        parts.Middle.push_back(&factory.Panel(down, "MiddleDecoration" + suffix,
                                              UiPlacement::At({0.5f, 1.0f}, {180.0f, 180.0f}), colour, "Circle"));
    }
    parts.UpperCurtain = &RectOf(upper);
    parts.DownCurtain = &RectOf(down);
    parts.CurtainsParent = &RectOf(curtains);
    parts.BackgroundFade = background.GetComponent<engine::Image>();
    parts.TransitionScreen = &RectOf(screen);
    // SetParts copies the lists into references of its own, so it has to come after the loop has
    // filled them.
    transition.SetParts(parts);
    return transition;
}

}  // namespace game
