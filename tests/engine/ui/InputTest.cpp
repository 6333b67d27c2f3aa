/*
 * Sends pointer events through a real UiSystem and checks which button takes them, which callbacks
 * run and in what order, and what is handed on to the fallback. Tests build canvases and buttons
 * with the fixture, drive them with Send or UiQuery, and compare records: log for the callbacks of
 * a recorded button, fallback for the phases the UI did not keep. The returned bool shows the same
 * from the caller's side: true when the UI kept the event, false when it did not.
 */
#include "UiFixture.h"

#include "engine/ui/UiQuery.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Phase = UiPointerEvent::Phase;

// On the reference screen a centred element's centre is the screen's centre.
constexpr glm::vec2 kCentre{540, 960};

class InputTest : public UiFixture {
protected:
    void SetUp() override {
        // Only the phase is kept, so tests can compare which events fell through and in what
        // order, but not their position or pointer id.
        ui.SetFallback([this](const UiPointerEvent& event) { fallback.push_back(event.phase); });
    }

    // Records the button's callbacks by name.
    void Record(Button& button) {
        // The entries carry no button name, so two recorded buttons in one test could not be told
        // apart in the log.
        button.OnPress.AddListener([this] { log.push_back("press"); });
        button.OnRelease.AddListener([this] { log.push_back("release"); });
        button.OnEnter.AddListener([this] { log.push_back("enter"); });
        button.OnLeave.AddListener([this] { log.push_back("leave"); });
        button.OnClick.AddListener([this] { log.push_back("click"); });
    }

    std::vector<std::string> log;
    std::vector<Phase> fallback;
};

TEST_F(InputTest, ReleaseOverTheButtonClicksAndReleaseElsewhereDoesNot) {
    Entity& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Play");
    Record(button);

    EXPECT_TRUE(Send(Phase::Down, kCentre));
    EXPECT_TRUE(button.IsPressed());
    // The default button is 200x100 around the centre and covers x 440 to 640 and y 910 to 1010,
    // so a release at (630, 1000) is near its corner but still a click.
    EXPECT_TRUE(Send(Phase::Up, kCentre + glm::vec2(90, 40)));
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));

    log.clear();
    Send(Phase::Down, kCentre);
    Send(Phase::Move, {100, 100});
    EXPECT_FALSE(button.IsPressed());
    // A held button still owns the pointer after it slid off; it is pressed only while the pointer
    // is also over it. That is why coming back logs "enter" and not a second "press".
    EXPECT_TRUE(button.IsHeld());
    Send(Phase::Move, kCentre);
    Send(Phase::Move, {100, 100});
    EXPECT_TRUE(Send(Phase::Up, {100, 100}));
    EXPECT_EQ(log, (std::vector<std::string>{"press", "leave", "enter", "leave", "release"}));
    EXPECT_TRUE(fallback.empty()) << "a press that began on a button stays with the UI";
}

struct UnpressableCase {
    const char* name;
    // Changes one thing that keeps the button from being pressed; it runs after the canvas, panel
    // and button are fully built.
    std::function<void(Entity& canvas, Button& button, CanvasGroup& group)> spoil;
};

TEST_F(InputTest, ButtonsThatCannotBePressedLetThePressFallThrough) {
    const std::vector<UnpressableCase> cases = {
        {"not interactable", [](Entity&, Button& b, CanvasGroup&) { b.Interactable = false; }},
        {"inactive", [](Entity&, Button& b, CanvasGroup&) { b.GetEntity().SetActive(false); }},
        {"button disabled", [](Entity&, Button& b, CanvasGroup&) { b.SetEnabled(false); }},
        {"group not interactable", [](Entity&, Button&, CanvasGroup& g) { g.Interactable = false; }},
        {"group lets presses through", [](Entity&, Button&, CanvasGroup& g) { g.BlocksRaycasts = false; }},
        {"canvas disabled", [](Entity& c, Button&, CanvasGroup&) { c.GetComponent<Canvas>()->SetEnabled(false); }},
        {"input receiver off",
         [](Entity& c, Button&, CanvasGroup&) { c.GetComponent<UiRaycaster>()->SetEnabled(false); }},
    };
    // Every case gets its own canvas with a button inside a grouped panel, so the change can be
    // made on the button, its group or its canvas.
    for (const UnpressableCase& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& canvas = MakeCanvas();
        Entity& panel = MakeElement(canvas, "Panel", {400, 400});
        CanvasGroup& group = panel.AddComponent<CanvasGroup>();
        Button& button = MakeButton(panel, "Button");
        int clicks = 0;
        button.OnClick.AddListener([&] { ++clicks; });
        c.spoil(canvas, button, group);
        // The fixture's record is shared by all the cases, so phases left by the previous one must
        // go first.
        fallback.clear();

        EXPECT_FALSE(Send(Phase::Down, kCentre));
        // The pointer belongs to the fallback once its Down fell through, so the Move and Up that
        // follow go there too, though both are over the button.
        EXPECT_FALSE(Send(Phase::Move, kCentre + glm::vec2(5, 0)));
        EXPECT_FALSE(Send(Phase::Up, kCentre));
        EXPECT_EQ(fallback, (std::vector<Phase>{Phase::Down, Phase::Move, Phase::Up}));
        // Click called from code obeys the same conditions as a pointer: it returns false and runs
        // no listener.
        EXPECT_FALSE(button.Click());
        EXPECT_EQ(clicks, 0);
        // The old canvas has to be gone before the next case, or its elements would still lie at
        // the same centre; the tick lets the destruction take effect.
        canvas.Destroy();
        world.Tick(1.0f / 60);
    }
}

// Both buttons cover the same pixels, so only the drawing order can decide. The canvas's SortOrder
// is compared first, and sibling order settles it within one canvas.
TEST_F(InputTest, SortOrderAndSiblingOrderDecideWhoTakesThePress) {
    Entity& low = MakeCanvas("Low", 0);
    Entity& high = MakeCanvas("High", 5);
    Button& under = MakeButton(low, "Under");
    Button& over = MakeButton(high, "Over");
    std::string clicked;
    under.OnClick.AddListener([&] { clicked = "under"; });
    over.OnClick.AddListener([&] { clicked = "over"; });

    UiQuery::Tap(ui, kCentre);
    EXPECT_EQ(clicked, "over");
    // Written straight to the field between two taps: with -1 against 0 the canvas "High" now lies
    // below "Low", and the next tap already follows the new order.
    high.GetComponent<Canvas>()->SortOrder = -1;
    UiQuery::Tap(ui, kCentre);
    EXPECT_EQ(clicked, "under");

    // In one canvas, the later sibling is drawn on top and takes the press.
    Button& later = MakeButton(low, "Later");
    later.OnClick.AddListener([&] { clicked = "later"; });
    UiQuery::Tap(ui, kCentre);
    EXPECT_EQ(clicked, "later");
}

// The shade and the label are made after the button in the same canvas, so both lie on top of it.
// The shade stops the tap, while the label, though as large as the screen, does not.
TEST_F(InputTest, ARaycastTargetBlocksThePressUnlessItsGroupLetsItThrough) {
    Entity& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button");
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    Entity& shade = MakeElement(canvas, "Shade");
    shade.GetComponent<RectTransform>()->Stretch();
    shade.AddComponent<Image>().Colour = {0, 0, 0, 0.5f};
    CanvasGroup& shadeGroup = shade.AddComponent<CanvasGroup>();
    Text& label = MakeElement(canvas, "Label", {1080, 1920}).AddComponent<Text>();
    label.Value = "Over everything";

    EXPECT_TRUE(UiQuery::Tap(ui, {10, 10})) << "the shade covers the screen";
    EXPECT_TRUE(UiQuery::Tap(ui, kCentre));
    EXPECT_EQ(clicks, 0);
    // A blocked tap is still kept by the UI, even where no button lies under the pointer.
    EXPECT_TRUE(fallback.empty());

    shadeGroup.BlocksRaycasts = false;
    EXPECT_TRUE(UiQuery::Tap(ui, kCentre));
    EXPECT_EQ(clicks, 1) << "texts do not catch presses by default";
    // With the shade let through, nothing catches presses at (10, 10), so the Down and the Up of
    // the tap both reach the fallback.
    EXPECT_FALSE(UiQuery::Tap(ui, {10, 10}));
    EXPECT_EQ(fallback, (std::vector<Phase>{Phase::Down, Phase::Up}));
}

// Pointer 1 begins on empty screen and pointer 2 on the button, with their events interleaved.
// Each stays with whoever took its own Down.
TEST_F(InputTest, PointersAreFollowedSeparately) {
    Entity& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button");
    Record(button);
    // A Move with no Down before it is not kept, yet it is not passed on either: the fallback list
    // below holds only the three phases of pointer 1.
    EXPECT_FALSE(Send(Phase::Move, {10, 10}, 3)) << "hovering with nothing held";
    EXPECT_FALSE(Send(Phase::Down, {10, 10}, 1));
    EXPECT_TRUE(Send(Phase::Down, kCentre, 2));
    EXPECT_FALSE(Send(Phase::Move, {20, 20}, 1));
    EXPECT_TRUE(Send(Phase::Up, kCentre, 2));
    EXPECT_FALSE(Send(Phase::Up, {20, 20}, 1));
    EXPECT_EQ(fallback, (std::vector<Phase>{Phase::Down, Phase::Move, Phase::Up}));
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(InputTest, AButtonGoneOrDisabledMidPressDoesNotClick) {
    Entity& canvas = MakeCanvas();
    Button& disabled = MakeButton(canvas, "Disabled");
    Record(disabled);
    Send(Phase::Down, kCentre);
    // Interactable is looked at again on release, so the button gets its "release" but no "click",
    // and the UI still keeps the Up.
    disabled.Interactable = false;
    EXPECT_TRUE(Send(Phase::Up, kCentre));
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));

    disabled.GetEntity().Destroy();
    Button& doomed = MakeButton(canvas, "Doomed");
    world.Tick(1.0f / 60);
    Send(Phase::Down, kCentre);
    // From here on doomed refers to a destroyed button, so the test goes only through Send. The
    // pointer stays with the UI until its Up, even with no button left to notify.
    doomed.GetEntity().Destroy();
    world.Tick(1.0f / 60);
    EXPECT_TRUE(Send(Phase::Move, kCentre));
    EXPECT_TRUE(Send(Phase::Up, kCentre));
}

TEST_F(InputTest, ListenersAreRemovedByTokenAndSkippedWhenTheirOwnerIsGone) {
    Entity& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button");
    Entity& owner = scene.CreateEntity("Owner");
    std::vector<std::string> calls;
    const UiEvent::Token first = button.OnClick.AddListener([&] { calls.push_back("first"); });
    // The owner's id ties this listener to the entity: once the owner is destroyed it is skipped,
    // with no need to remove it by token.
    button.OnClick.AddListener([&] { calls.push_back("owned"); }, owner.Id());
    // Clears the list while it is being run. The listeners of the current run are still called, so
    // "last" follows "clearing", and the clear shows from the next click on.
    button.OnClick.AddListener([&] {
        calls.push_back("clearing");
        button.OnClick.RemoveAllListeners();
    });
    button.OnClick.AddListener([&] { calls.push_back("last"); });

    EXPECT_TRUE(button.OnClick.RemoveListener(first));
    // A token works once; removing it again reports false.
    EXPECT_FALSE(button.OnClick.RemoveListener(first));
    owner.Destroy();
    world.Tick(1.0f / 60);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"clearing", "last"})) << "this run goes on after the clear";
    // Click reports that the button could be clicked, not that something listened, so it is true
    // with an empty list too.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls.size(), 2u);
}

// Positive y is up, so Play is centred at pixel y 660 and Shop at 1260. Cover spans x 340 to 740
// and y 1160 to 1360, and so hides all of Shop, which spans 440 to 640 and 1210 to 1310.
TEST_F(InputTest, QueriesListWhatAPlayerCouldPress) {
    Entity& menu = MakeCanvas("Menu");
    Button& play = MakeButton(menu, "Play", {200, 100}, {0, 300});
    Button& shop = MakeButton(menu, "Shop", {200, 100}, {0, -300});
    Button& locked = MakeButton(menu, "Locked", {200, 100}, {0, 600});
    locked.Interactable = false;
    Button& faded = MakeButton(menu, "Faded", {200, 100}, {0, -600});
    faded.GetComponent<Image>()->Colour.a = 0.0f;
    Button& offScreen = MakeButton(menu, "OffScreen", {200, 100}, {2000, 0});
    Entity& popup = MakeCanvas("Popup", 10);
    Entity& cover = MakeElement(popup, "Cover", {400, 200}, {0, -300});
    cover.AddComponent<Image>();
    MakeButton(popup, "Close", {100, 100}, {0, 0});
    (void)offScreen;

    ui.Layout();
    // The lookup by name ignores whether the button can be reached: it finds Shop although the
    // popup covers it.
    EXPECT_EQ(UiQuery::FindButton(world, "Shop"), &shop);
    EXPECT_EQ(UiQuery::FindButton(world, "Nothing"), nullptr);
    std::vector<std::string> names;
    for (Button* button : UiQuery::VisibleInteractableButtons(ui)) names.push_back(button->GetEntity().Name());
    // Locked is not interactable, Faded has an alpha of 0, and OffScreen has its centre at x 2540
    // on a screen 1080 wide.
    EXPECT_EQ(names, (std::vector<std::string>{"Play", "Close"})) << "shop is covered by the popup";

    int plays = 0;
    play.OnClick.AddListener([&] { ++plays; });
    EXPECT_TRUE(UiQuery::Press(ui, play));
    EXPECT_FALSE(UiQuery::Press(ui, shop));
    EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace engine
