/*
 * Tests the small interface widgets one by one: fades, scale pops, popups, button feedback,
 * floating text, resolution offsets and the two configuration files behind them. Widgets are built
 * inside a scene batch, configured, and start when the batch ends; time is then advanced by hand
 * and the value compared with the point the tween should have reached. Several tests set the time
 * scale to 0 to tell widgets on unscaled time from those on scaled time. The configuration tests
 * check that errors name the exact field and that a missing file falls back to defaults.
 */
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/framework/AdaptivePosY.h"
#include "game/ui/framework/ButtonAnimationController.h"
#include "game/ui/framework/ButtonFloatingText.h"
#include "game/ui/framework/Popup.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiStyle.h"
#include "tests/game/ui/UiTestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace game::testing_ui {
namespace {

constexpr double kFrame = UiTestWorld::kFrame;

// Linear by default so that a value halfway through can be worked out by hand. The 0.4 s duration
// is the basis of the run times in the fade tests.
UIFade& MakeFade(UiTestWorld& ui, engine::Ease ease = engine::Ease::Linear) {
    ui.scene.BeginBatch();
    engine::Entity& entity = ui.scene.CreateEntity("Faded");
    entity.AddComponent<engine::CanvasGroup>();
    UIFade& fade = entity.AddComponent<UIFade>();
    fade.FadeEase = ease;
    fade.FadeDuration = 0.4f;
    ui.scene.EndBatch();
    return fade;
}

// The fields are set before the batch ends because the widget applies ScaleFrom when it starts:
// the tests expect a scale of 0.2 straight after this call, without a frame having run.
UIScale& MakeScale(UiTestWorld& ui) {
    ui.scene.BeginBatch();
    engine::Entity& entity = ui.scene.CreateEntity("Popped");
    UIScale& scale = entity.AddComponent<UIScale>();
    scale.UseThisTransform = true;
    scale.ScaleFrom = glm::vec3(0.2f);
    scale.ScaleEase = engine::Ease::Linear;
    scale.ScaleDuration = 0.4f;
    ui.scene.EndBatch();
    return scale;
}

float Alpha(const UIFade& fade) { return fade.Group()->Alpha; }
float ScaleX(const UIScale& scale) { return scale.GetTransform().LocalScale().x; }

TEST(UIFadeTest, StartsAtFadeFromFadesInOverItsDurationAndOutInHalf) {
    UiTestWorld ui;
    UIFade& fade = MakeFade(ui);
    EXPECT_EQ(Alpha(fade), 0.0f);
    fade.Play();
    ui.Run(0.2);
    // Half of 0.4 s on a linear ease gives 0.5. One frame moves the alpha by about 0.04, so the
    // tolerance allows for being one frame off.
    EXPECT_NEAR(Alpha(fade), 0.5f, 0.05f);
    // The extra frame makes sure the tween has passed its end despite rounding. The same margin is
    // used throughout these tests.
    ui.Run(0.2 + kFrame);
    EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
    fade.Hide();
    // Hiding takes 0.2 s, half of FadeDuration, so 0.1 s is again the middle.
    ui.Run(0.1);
    EXPECT_NEAR(Alpha(fade), 0.5f, 0.05f);
    ui.Run(0.1 + kFrame);
    EXPECT_FLOAT_EQ(Alpha(fade), 0.0f);
}

TEST(UIFadeTest, PlayDuringAFadeFirstJumpsThatFadeToItsEnd) {
    UiTestWorld ui;
    UIFade& fade = MakeFade(ui);
    // Jumps to full alpha so that the hide has something to fade. After 0.05 of its 0.2 s the
    // alpha is near 0.75, and the ASSERT confirms that Play really interrupts a running fade.
    fade.ResetTo();
    fade.Hide();
    ui.Run(0.05);
    ASSERT_GT(Alpha(fade), 0.1f);
    fade.Play();
    // Play ends the running hide at its target of 0 before fading in. UIScale treats the same
    // situation differently and drops its hide where it is.
    EXPECT_FLOAT_EQ(Alpha(fade), 0.0f) << "the hide ended where it was going";
    ui.Run(0.4 + kFrame);
    EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
}

TEST(UIFadeTest, RunsOnUnscaledTimeAndResetsAtOnce) {
    UiTestWorld ui;
    // OutBack overshoots its target on the way, so this also checks that the fade settles on
    // exactly 1.
    UIFade& fade = MakeFade(ui, engine::Ease::OutBack);
    ui.world.GetTime().SetTimeScale(0.0f);
    fade.Play();
    ui.Run(0.4 + kFrame);
    EXPECT_FLOAT_EQ(Alpha(fade), 1.0f) << "fades play while the game is paused";
    fade.Hide();
    // No frame runs between Hide and ResetTo. The hide would need 0.2 s, so after the 0.3 s below
    // a surviving tween would have brought the alpha to 0.
    fade.ResetTo();
    ui.Run(0.3);
    EXPECT_FLOAT_EQ(Alpha(fade), 1.0f) << "a reset stops the running fade";
    fade.ResetFrom();
    EXPECT_FLOAT_EQ(Alpha(fade), 0.0f);
}

TEST(UIScaleTest, HideThenPlayStartsAgainFromScaleFrom) {
    UiTestWorld ui;
    UIScale& scale = MakeScale(ui);
    EXPECT_FLOAT_EQ(ScaleX(scale), 0.2f) << "created at its start scale";
    EXPECT_FALSE(scale.IsActive());

    scale.Play();
    EXPECT_TRUE(scale.IsActive());
    ui.Run(0.4 + kFrame);
    EXPECT_FLOAT_EQ(ScaleX(scale), 1.0f);

    scale.Hide();
    // IsActive follows the last Play or Hide call, not the visible size: it is already false while
    // the widget is still shrinking.
    EXPECT_FALSE(scale.IsActive());
    ui.Run(0.1);
    // Both bounds together prove that the hide is under way, so the Play that follows hits a
    // running tween.
    ASSERT_LT(ScaleX(scale), 1.0f);
    ASSERT_GT(ScaleX(scale), 0.0f);
    scale.Play();
    EXPECT_FLOAT_EQ(ScaleX(scale), 0.2f) << "the hide is dropped, not finished";
    ui.Run(0.2);
    // Halfway from 0.2 to 1 is 0.6. Had Play continued from the half-hidden scale, the value here
    // would be different.
    EXPECT_NEAR(ScaleX(scale), 0.6f, 0.05f);
    ui.Run(0.2 + kFrame);
    EXPECT_FLOAT_EQ(ScaleX(scale), 1.0f);
}

TEST(UIScaleTest, HideShrinksToNothingInHalfTheDurationEvenWhilePaused) {
    UiTestWorld ui;
    UIScale& scale = MakeScale(ui);
    ui.world.GetTime().SetTimeScale(0.0f);
    scale.Play();
    ui.Run(0.4 + kFrame);
    scale.Hide();
    ui.Run(0.2 + kFrame);
    // Hide goes to 0, not back to ScaleFrom. ResetToDefault then puts the scale at 0.2, so the two
    // calls leave the widget in different states.
    EXPECT_FLOAT_EQ(ScaleX(scale), 0.0f);
    scale.ResetToDefault();
    EXPECT_FLOAT_EQ(ScaleX(scale), 0.2f);
}

TEST(PopupTest, ShowBlocksTouchesAndPlaysItsStepsHideAndResetLetThemThrough) {
    UiTestWorld ui;
    StepLog log;
    ui.scene.BeginBatch();
    engine::Entity& root = ui.scene.CreateEntity("Popup");
    auto& steps = root.AddComponent<UIAnimationSequence>();
    steps.AddOpenStep(0.0f, [&log] { log.calls.push_back("open"); });
    steps.AddCloseStep(0.0f, [&log] { log.calls.push_back("close"); });
    Popup& popup = root.AddComponent<Popup>();
    engine::Entity& background = ui.scene.CreateEntity("Background", &root.GetTransform());
    auto& group = background.AddComponent<engine::CanvasGroup>();
    UIFade& fade = background.AddComponent<UIFade>();
    engine::Entity& panel = ui.scene.CreateEntity("Panel", &root.GetTransform());
    UIScale& scale = panel.AddComponent<UIScale>();
    scale.UseThisTransform = true;
    // The popup gets its parts before the batch ends, because it resets them when it is first
    // enabled.
    popup.SetParts(group, fade, &scale);
    ui.scene.EndBatch();
    EXPECT_FALSE(popup.IsBlocking()) << "reset when first enabled";

    popup.Show();
    EXPECT_TRUE(popup.IsBlocking());
    // Started here so that fade and scale have moved away from their start values, giving the
    // later Reset something to undo.
    fade.Play();
    scale.Play();
    ui.Run(0.5);
    popup.Hide();
    EXPECT_FALSE(popup.IsBlocking());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"open", "close"}));

    // Blocking was already off after Hide, so it is switched on by hand to show that Reset clears
    // it too.
    popup.BlocksRaycasts(true);
    popup.Reset();
    EXPECT_FALSE(popup.IsBlocking());
    // No frame has run since Hide, so the start alpha and the zero scale come from Reset itself
    // and not from a tween reaching its end.
    EXPECT_FLOAT_EQ(group.Alpha, fade.FadeFrom);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.0f);
}

// A button filling a canvas on the 1080 x 1920 test screen.
struct PressableButton {
    // Both components belong to the entity in the test world's scene, so the pointers are valid
    // only as long as that world lives.
    engine::Button* button;
    ButtonAnimationController* feedback;
};

PressableButton MakeButton(UiTestWorld& ui) {
    ui.scene.BeginBatch();
    engine::Entity& canvas = ui.scene.CreateEntity("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::UiRaycaster>();
    engine::Entity& entity = ui.scene.CreateEntity("Button", &canvas.GetTransform());
    auto& rect = entity.AddComponent<engine::RectTransform>();
    rect.SizeDelta = {400.0f, 200.0f};
    entity.AddComponent<engine::Image>();
    auto& button = entity.AddComponent<engine::Button>();
    auto& feedback = entity.AddComponent<ButtonAnimationController>();
    ui.scene.EndBatch();
    // Lays out by hand because no frame has run yet, and pointer events need the button's
    // rectangle to find it.
    ui.ui.Layout();
    return {&button, &feedback};
}

TEST(ButtonAnimationControllerTest, ShrinksWhileHeldOverTheButtonAndGrowsBackOtherwise) {
    UiTestWorld ui;
    PressableButton b = MakeButton(ui);
    const auto scale = [&] { return b.button->GetTransform().LocalScale().x; };
    // The middle of the 1080 x 1920 screen, where the button sits. The other point is 860 away
    // vertically, far beyond a button 200 high.
    const glm::vec2 centre(540.0f, 960.0f);
    const glm::vec2 outside(540.0f, 100.0f);
    // Sends one event and then waits 0.15 s and a frame, so every scale check below sees a
    // finished animation.
    const auto pointer = [&](engine::UiPointerEvent::Phase phase, const glm::vec2& at) {
        ui.ui.HandlePointer({phase, 0, at});
        ui.Run(0.15 + kFrame);
    };

    pointer(engine::UiPointerEvent::Phase::Down, centre);
    EXPECT_TRUE(b.feedback->Pressed());
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    pointer(engine::UiPointerEvent::Phase::Move, outside);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Pressed and the shrunken look are separate: dragging off the button restores its size but
    // keeps the press, so coming back shrinks it again without a new Down.
    EXPECT_TRUE(b.feedback->Pressed()) << "leaving does not let go";
    pointer(engine::UiPointerEvent::Phase::Move, centre);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    pointer(engine::UiPointerEvent::Phase::Up, centre);
    EXPECT_FALSE(b.feedback->Pressed());
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    b.button->Interactable = false;
    EXPECT_FALSE(engine::UiQuery::Press(ui.ui, *b.button));
    // Longer than the feedback animation, so a shrink that had wrongly started would show.
    ui.Run(0.2);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "a button that cannot be pressed does not move";
}

TEST(ButtonFloatingTextTest, RisesFadingInThenFadesOutAndIgnoresShowsMeanwhile) {
    UiTestWorld ui;
    ui.scene.BeginBatch();
    engine::Entity& entity = ui.scene.CreateEntity("FloatingText");
    auto& rect = entity.AddComponent<engine::RectTransform>();
    rect.SizeDelta = {200.0f, 60.0f};
    auto& text = entity.AddComponent<engine::Text>();
    // A colour with unequal channels, so that the check on green shows the fade changes only the
    // alpha.
    text.Colour = {1.0f, 0.5f, 0.0f, 1.0f};
    auto& floating = entity.AddComponent<ButtonFloatingText>();
    floating.SlideOutYPosition = 120.0f;
    ui.scene.EndBatch();
    EXPECT_EQ(text.Colour.a, 0.0f) << "hidden until shown";

    floating.Show();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.y, -60.0f);
    // The rise from -60 to 120 and the fade in both finish within 0.25 s.
    ui.Run(0.25 + kFrame);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.y, 120.0f);
    EXPECT_FLOAT_EQ(text.Colour.a, 1.0f);
    EXPECT_FLOAT_EQ(text.Colour.g, 0.5f);
    floating.Show();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.y, 120.0f) << "a show while one runs is ignored";
    // Enough for the rest of the sequence, counted from the first Show. Had the second Show
    // restarted it, the text would not be gone yet.
    ui.Run(0.25 + 0.5 + kFrame);
    EXPECT_FLOAT_EQ(text.Colour.a, 0.0f);
    EXPECT_FALSE(floating.IsShowing());
}

TEST(ButtonFloatingTextTest, RunsOnScaledTime) {
    UiTestWorld ui;
    ui.scene.BeginBatch();
    engine::Entity& entity = ui.scene.CreateEntity("FloatingText");
    entity.AddComponent<engine::RectTransform>();
    auto& text = entity.AddComponent<engine::Text>();
    auto& floating = entity.AddComponent<ButtonFloatingText>();
    ui.scene.EndBatch();
    // With time stopped the text must neither appear nor finish, so it stays transparent yet
    // counts as showing after 2 s. UIFade and UIScale, in contrast, run on while the game is
    // paused.
    ui.world.GetTime().SetTimeScale(0.0f);
    floating.Show();
    ui.Run(2.0);
    EXPECT_EQ(text.Colour.a, 0.0f);
    EXPECT_TRUE(floating.IsShowing());
}

struct OffsetCase {
    glm::vec2 screen;
    float expectedY;
};

TEST(AdaptivePosYTest, TheFirstTupleWithinAPixelOfTheScreenMovesTheElement) {
    // Each tuple is width, height and offset. 1080 x 1920 is listed twice on purpose: the first
    // entry's 30 must win over 999.
    auto config = std::make_shared<ResolutionConfig>(std::vector<ResolutionPosYTuple>{
        {1125, 2436, -90}, {1080, 1920, 30}, {1080, 1920, 999}});
    // The element starts at y = 10, so the offset is added: 10 - 90 = -80. 1124 x 2437 is one
    // pixel off in both directions and still matches, while 1127 is two off in width and leaves y
    // at 10.
    const std::vector<OffsetCase> cases = {
        {{1125, 2436}, 10.0f - 90.0f},
        {{1124, 2437}, 10.0f - 90.0f},
        {{1080, 1920}, 10.0f + 30.0f},
        {{1127, 2436}, 10.0f},
        {{720, 1280}, 10.0f},
    };
    for (const OffsetCase& c : cases) {
        UiTestWorld ui;
        // The size is set before the element exists, as the offset is expected right after the
        // batch ends, without a frame.
        ui.ui.SetScreenSize(c.screen);
        ui.scene.BeginBatch();
        engine::Entity& entity = ui.scene.CreateEntity("Adaptive");
        entity.AddComponent<engine::RectTransform>().AnchoredPosition = {5.0f, 10.0f};
        entity.AddComponent<AdaptivePosY>(config);
        ui.scene.EndBatch();
        const auto& rect = *entity.GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect.AnchoredPosition.y, c.expectedY) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, 5.0f);
    }
}

// A refused document and the full path of the field at fault. Shared by the two configuration
// tests below, which compare the path for equality, so array indices and nesting count.
struct BadConfigCase {
    const char* json;
    const char* field;
};

TEST(ResolutionConfigTest, ReadsTheShippedFileAndNamesTheFieldOfABadOne) {
    EXPECT_FALSE(ResolutionConfig::LoadDefault().Tuples().empty());
    const std::vector<BadConfigCase> cases = {
        {R"({"resolutionPosYTuples": [{"width": 1080, "height": 1920}]})", "resolutionPosYTuples[0].posY"},
        {R"({"resolutionPosYTuples": [{"width": -1, "height": 1920, "posY": 1}]})", "resolutionPosYTuples[0].width"},
        {R"({"resolutionPosYTuples": [{"width": 1, "height": 1, "posY": 1, "extra": 2}]})",
         "resolutionPosYTuples[0].extra"},
        {R"({"tuples": []})", "tuples"},
    };
    for (const BadConfigCase& c : cases) {
        const auto document = nlohmann::ordered_json::parse(c.json);
        try {
            ResolutionConfig::Read(engine::ContentNode(document, "ResolutionConfig.json"));
            // Non-fatal, so one wrongly accepted document does not keep the remaining cases from
            // being tried.
            ADD_FAILURE() << c.json;
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "ResolutionConfig.json");
            EXPECT_EQ(error.Field(), c.field) << c.json;
        }
    }
    // Load tolerates a file that is not there, whereas Read throws on bad content.
    EXPECT_TRUE(ResolutionConfig::Load("/nonexistent/ResolutionConfig.json").Tuples().empty())
        << "a missing file means no offsets";
}

TEST(UiStyleTest, ReadsTheShippedLookAndNamesTheFieldOfABadOne) {
    const std::filesystem::path shipped = engine::ContentRoot::Path() / UiStyle::kDefaultFile;
    nlohmann::ordered_json document;
    std::string error;
    // Reads the file and calls UiStyle::Read itself, because UiStyle::Load would answer a missing
    // file with the built-in look and hide the problem.
    ASSERT_TRUE(engine::ReadJsonFile(shipped, document, error)) << error;
    const UiStyle style = UiStyle::Read(engine::ContentNode(document, "UiStyle.json"));
    EXPECT_EQ(style.Screen("LevelCompleteScreen").Title, "Level complete");
    EXPECT_GT(style.Screen("LoadingCanvas").SortOrder, 0) << "an unlisted screen gets the default look";

    // The cases include values out of range, arrays with the wrong number of elements and unknown
    // keys. Keys are matched by case, so "sortorder" is refused as unknown.
    const std::vector<BadConfigCase> cases = {
        {R"({"loading": {"hideDuration": 0}})", "loading.hideDuration"},
        {R"({"colours": {"text": [1, 1]}})", "colours.text"},
        {R"({"button": {"size": [600]}})", "button.size"},
        {R"({"screens": {"MainMenuScreen": {"sortorder": 3}}})", "screens.MainMenuScreen.sortorder"},
        {R"({"canvas": {"matchWidthOrHeight": 2}})", "canvas.matchWidthOrHeight"},
        {R"({"widget": {}})", "widget"},
    };
    for (const BadConfigCase& c : cases) {
        const auto bad = nlohmann::ordered_json::parse(c.json);
        try {
            UiStyle::Read(engine::ContentNode(bad, "UiStyle.json"));
            ADD_FAILURE() << c.json;
        } catch (const engine::ContentError& failure) {
            EXPECT_EQ(failure.Field(), c.field) << c.json;
        }
    }
    const UiStyle fallback = UiStyle::Load("/nonexistent/UiStyle.json");
    EXPECT_FLOAT_EQ(fallback.Loading.ShowDuration, 0.5f) << "a missing file gives the built-in look";
}

}  // namespace
}  // namespace game::testing_ui
