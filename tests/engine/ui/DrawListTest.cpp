/*
 * Checks the draw list that the UI system builds each frame: which items are in it, in what order,
 * and with what rectangles, colours and fills. Tests build canvases and elements, tick the world
 * once so that the list is made anew, and then read it without any renderer. Colours combine the
 * image's own colour with group alpha and button tint, and rectangles are in screen pixels. The
 * last test runs the system without a draw list to show that layout and input do not depend on it.
 */
#include "UiFixture.h"

#include "engine/ui/UiTweens.h"

#include <vector>

namespace engine {
namespace {

class DrawListTest : public UiFixture {
protected:
    // A change to an element shows up in the list after a tick, so each call runs one frame first.
    const UiDrawList& Frame() {
        world.Tick(1.0f / 60);
        return ui.DrawList();
    }

    // The pointers lead into the system's own list, so read them before the next tick. Every call
    // ticks the world again.
    std::vector<const UiQuad*> Quads() {
        std::vector<const UiQuad*> quads;
        for (const UiDrawItem& item : Frame().items) {
            if (item.kind == UiDrawItem::Kind::Quad) quads.push_back(&item.quad);
        }
        return quads;
    }
};

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownTheHierarchy) {
    Entity& canvas = MakeCanvas();
    Entity& outer = MakeElement(canvas, "Outer", {800, 800});
    outer.AddComponent<CanvasGroup>().Alpha = 0.5f;
    Entity& inner = MakeElement(outer, "Inner", {400, 400});
    inner.AddComponent<CanvasGroup>().Alpha = 0.5f;
    Entity& ignored = MakeElement(inner, "Ignored", {200, 200});
    CanvasGroup& off = ignored.AddComponent<CanvasGroup>();
    off.Alpha = 0.0f;
    // A disabled group has no say. If it counted, its alpha of 0 would hide the image below it.
    off.SetEnabled(false);
    Image& deep = ignored.AddComponent<Image>();
    deep.Colour = {1.0f, 0.5f, 0.25f, 0.8f};
    Image& plain = MakeElement(canvas, "Plain").AddComponent<Image>();
    plain.Colour = {0, 1, 0, 1};

    const std::vector<const UiQuad*> quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    // Both enabled groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. The red,
    // green and blue parts stay as they were.
    EXPECT_NEAR(quads[0]->colour.a, 0.2f, 1e-5f);
    EXPECT_EQ(glm::vec3(quads[0]->colour), glm::vec3(1.0f, 0.5f, 0.25f));
    EXPECT_EQ(quads[1]->colour, glm::vec4(0, 1, 0, 1));

    outer.GetComponent<CanvasGroup>()->Alpha = 0.0f;
    // The image outside the faded group is the one quad left.
    EXPECT_EQ(Quads().size(), 1u) << "fully faded out: nothing to draw";
}

TEST_F(DrawListTest, ItemsComeInPixelsInCanvasThenHierarchyOrder) {
    // The screen is 4/3 of the 1080 by 1920 size that the elements are laid out for, so pixel
    // sizes differ from layout sizes and a missing scale would show.
    ui.SetScreenSize({1440, 2560});
    // The canvas with the higher order is created first, so drawing in order of creation would put
    // it at the wrong end of the list.
    Entity& top = MakeCanvas("Top", 3);
    Entity& bottom = MakeCanvas("Bottom", 1);
    Image& front = MakeElement(top, "Front", {300, 150}).AddComponent<Image>();
    front.Sprite = "RoundedRect";
    Entity& back = MakeElement(bottom, "Back", {1080, 1920});
    back.AddComponent<Image>();
    Text& label = MakeElement(back, "Label", {600, 100}, {0, 500}).AddComponent<Text>();
    label.Value = "Level 3";
    label.FontSize = 48.0f;
    label.Align = TextAlign::Left;

    const UiDrawList& list = Frame();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(list.items[0].quad.max, glm::vec2(1440, 2560)) << "the bottom canvas's full-screen image first";
    ASSERT_EQ(list.items[1].kind, UiDrawItem::Kind::Text);
    const UiText& text = list.items[1].text;
    EXPECT_EQ(text.text, "Level 3");
    // Font sizes scale with the canvas as well: 48 * 4/3 = 64.
    EXPECT_NEAR(text.fontSize, 64.0f, 1e-3f);
    EXPECT_EQ(text.align, TextAlign::Left);
    // 600 by 100 becomes 800 by 133.3. The offset of 500 points up and becomes 666.7 pixels, so
    // the centre is at y = 1280 - 666.7 = 613.3, with 66.7 on either side.
    ExpectRectNear({text.min, text.max}, {{320, 546.667f}, {1120, 680}});
    const UiQuad& quad = list.items[2].quad;
    EXPECT_EQ(quad.sprite, "RoundedRect");
    // 300 by 150 becomes 400 by 200 around the screen centre 720, 1280.
    ExpectRectNear({quad.min, quad.max}, {{520, 1180}, {920, 1380}});
}

TEST_F(DrawListTest, FillMethodAndAmountReachTheRenderer) {
    Entity& canvas = MakeCanvas();
    struct Case {
        FillMethod method;
        float amount;
        bool drawn;
        float drawnAmount;
    };
    // An amount above 1 is clamped, and an image filled to 0 is left out of the list. With
    // FillMethod::None the amount does not matter, so the image is drawn even at 0.
    const std::vector<Case> cases = {
        {FillMethod::Radial360, 0.3f, true, 0.3f},
        {FillMethod::Horizontal, 1.5f, true, 1.0f},
        {FillMethod::Vertical, 0.0f, false, 0.0f},
        {FillMethod::None, 0.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        Image& image = MakeElement(canvas, "Bar").AddComponent<Image>();
        image.Fill = c.method;
        image.FillAmount = c.amount;
        const std::vector<const UiQuad*> quads = Quads();
        ASSERT_EQ(quads.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(quads[0]->fillMethod, c.method);
            EXPECT_FLOAT_EQ(quads[0]->fillAmount, c.drawnAmount);
        }
        image.GetEntity().Destroy();
        // Lets the destroyed image leave the scene, so that the next case counts just its own
        // quad.
        world.Tick(1.0f / 60);
    }
}

TEST_F(DrawListTest, ButtonsDarkenWhilePressedAndGreyOutWhenDisabled) {
    Entity& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Button");
    // With a white image the quad's colour is the tint itself, which allows an exact comparison.
    button.GetComponent<Image>()->Colour = {1, 1, 1, 1};
    EXPECT_EQ(Quads()[0]->colour, button.NormalTint);
    ui.HandlePointer({UiPointerEvent::Phase::Down, 0, {540, 960}});
    EXPECT_EQ(Quads()[0]->colour, button.PressedTint);
    // Ends the press first, so that the last check sees the disabled tint on a button that is not
    // held.
    ui.HandlePointer({UiPointerEvent::Phase::Up, 0, {540, 960}});
    button.Interactable = false;
    EXPECT_EQ(Quads()[0]->colour, button.DisabledTint);
}

TEST_F(DrawListTest, ScaledAwayOrTurnedElementsAreDrawnAccordingly) {
    Entity& canvas = MakeCanvas();
    Entity& popped = MakeElement(canvas, "Popped", {200, 200});
    popped.AddComponent<Image>();
    popped.GetTransform().SetLocalScale(glm::vec3(0.0f));
    // An element scaled to nothing gives no quad, not an empty one.
    EXPECT_TRUE(Quads().empty());

    popped.GetTransform().SetLocalScale(glm::vec3(1.0f));
    popped.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    const std::vector<const UiQuad*> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0]->rotationDegrees, 30.0f, 1e-3f);
    // The rectangle is that of the unturned element, 200 by 200 around 540, 960. The turn is
    // passed on separately as an angle.
    ExpectRectNear({quads[0]->min, quads[0]->max}, {{440, 860}, {640, 1060}});
}

TEST_F(DrawListTest, TweenedFadeShowsInTheFrame) {
    Entity& canvas = MakeCanvas();
    Entity& panel = MakeElement(canvas, "Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.Alpha = 0.0f;
    panel.AddComponent<Image>();
    // Unscaled time lets the fade play although the time scale is 0: 0.25 s of 0.5 s gives an
    // alpha of 0.5.
    UiTweens::DoFade(group, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    world.GetTime().SetTimeScale(0.0f);
    world.Advance(0.25);
    // Reads the list as the advance left it. Quads() would run one more frame and move the fade
    // on.
    ASSERT_EQ(ui.DrawList().items.size(), 1u);
    EXPECT_NEAR(ui.DrawList().items[0].quad.colour.a, 0.5f, 0.02f);
}

TEST(HeadlessUi, LaysOutAndRoutesWithoutDrawing) {
    World world;
    // The false turns off the building of the draw list, while layout and pointer routing still
    // work.
    UiSystem ui(world, false);
    world.AddSystem(ui);
    Scene& scene = world.CreateScene("Ui");
    Entity& canvas = scene.CreateEntity("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<UiRaycaster>();
    Entity& element = scene.CreateEntity("Button", &canvas.GetTransform());
    element.AddComponent<Image>();
    Button& button = element.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    // One frame has to run before any pointer is sent, since hits are found through the layout
    // that it works out.
    world.Tick(1.0f / 60);
    EXPECT_TRUE(ui.DrawList().items.empty());
    EXPECT_TRUE(element.GetComponent<Image>()->HasLayout());
    EXPECT_TRUE(ui.HandlePointer({UiPointerEvent::Phase::Down, 0, {5, 5}}));
    ui.HandlePointer({UiPointerEvent::Phase::Up, 0, {5, 5}});
    // The click comes from a press and a release on the same button, with nothing drawn.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
