/*
 * Checks where the UI layout puts elements in window pixels, with expected rectangles worked out
 * by hand. Tests change a transform, the canvas or the screen size, call ui.Layout() and then read
 * WindowRect or the element list, since the rectangles reflect the last layout. Anchored positions
 * count y upwards in canvas units, while window rectangles count y downwards from the top edge in
 * pixels, so the two have opposite signs in y.
 */
#include "UiFixture.h"

#include "engine/ui/UiQuery.h"

#include <vector>

namespace engine {
namespace {

class LayoutTest : public UiFixture {};

// One screen shape with the rectangles expected on it. Insets and sizes are in canvas units and
// grow with the scale factor: on 1440x2560 it is 1440 / 1080 = 1.333, so a 50 unit inset becomes
// 66.667 pixels.
struct ScreenCase {
    const char* name;
    glm::vec2 screen;
    float match;
    UiRect panel;  // stretched with 50 and 100 unit insets
    UiRect bottomButton;  // 400x200, 100 units above the bottom edge, centred
    UiRect cornerBadge;  // 100x100, 20 units in from the top-right corner
};

TEST_F(LayoutTest, AnchorsStretchAndPinAcrossScreenShapes) {
    Entity& canvas = MakeCanvas();
    Entity& panel = MakeElement(canvas, "Panel");
    panel.GetComponent<RectTransform>()->Stretch();
    // On a stretched element SizeDelta is added to the parent's size, so negative values shrink
    // it: 100 less in width leaves 50 on either side, 200 less in height leaves 100 above and
    // below.
    panel.GetComponent<RectTransform>()->SizeDelta = {-100, -200};
    RectTransform& button = *MakeElement(canvas, "Button", {400, 200}, {0, 100}).GetComponent<RectTransform>();
    button.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // With anchor and pivot both on the bottom edge, the position (0, 100) is the gap below the
    // button, whatever its height.
    button.Pivot = {0.5f, 0.0f};
    RectTransform& badge = *MakeElement(canvas, "Badge", {100, 100}, {-20, -20}).GetComponent<RectTransform>();
    badge.SetAnchors({1, 1}, {1, 1});
    badge.Pivot = {1, 1};

    const std::vector<ScreenCase> cases = {
        {"reference portrait", {1080, 1920}, 0.0f, {{50, 100}, {1030, 1820}}, {{340, 1620}, {740, 1820}},
         {{960, 20}, {1060, 120}}},
        {"larger portrait", {1440, 2560}, 0.0f, {{66.667f, 133.333f}, {1373.333f, 2426.667f}},
         {{453.333f, 2160}, {986.667f, 2426.667f}}, {{1280, 26.667f}, {1413.333f, 160}}},
        {"landscape matching height", {1920, 1080}, 1.0f, {{28.125f, 56.25f}, {1891.875f, 1023.75f}},
         {{847.5f, 911.25f}, {1072.5f, 1023.75f}}, {{1852.5f, 11.25f}, {1908.75f, 67.5f}}},
        {"landscape matching width", {1920, 1080}, 0.0f, {{88.889f, 177.778f}, {1831.111f, 902.222f}},
         {{604.444f, 546.667f}, {1315.556f, 902.222f}}, {{1706.667f, 35.556f}, {1884.444f, 213.333f}}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui.SetScreenSize(c.screen);
        // 0 scales by width and 1 by height. On 1920x1080 that is 1920 / 1080 = 1.778 against 1080
        // / 1920 = 0.5625, which is why the two landscape cases differ so much.
        canvas.GetComponent<Canvas>()->MatchWidthOrHeight = c.match;
        ui.Layout();
        ExpectRectNear(panel.GetComponent<RectTransform>()->WindowRect(), c.panel);
        ExpectRectNear(button.WindowRect(), c.bottomButton);
        ExpectRectNear(badge.WindowRect(), c.cornerBadge);
    }
}

TEST_F(LayoutTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    // A canvas without an entity is enough here, as the factor depends only on its own fields and
    // the screen size passed in.
    Canvas canvas;
    struct Case {
        CanvasScaleMode mode;
        float match;
        glm::vec2 screen;
        float expected;
    };
    const std::vector<Case> cases = {
        {CanvasScaleMode::ScaleWithScreenSize, 0.0f, {2160, 1920}, 2.0f},
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, {2160, 1920}, 1.0f},
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, {2160, 1920}, 1.41421f},
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, {0, 0}, 1.0f},
        {CanvasScaleMode::ConstantPixelSize, 0.0f, {2160, 1920}, 1.0f},
    };
    for (const Case& c : cases) {
        canvas.ScaleMode = c.mode;
        canvas.MatchWidthOrHeight = c.match;
        // 2160x1920 gives 2 for the width and 1 for the height. Halfway in log space is 2^0.5 =
        // 1.41421, where a plain average would give 1.5. A screen of zero size yields 1 instead of
        // taking the logarithm of zero.
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.expected, 1e-4f);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheParentsPivotScaleAndTurn) {
    Entity& canvas = MakeCanvas();
    // 400x400 panel whose pivot is its bottom-left corner, at (100, 200) from the canvas's bottom-left.
    Entity& panel = MakeElement(canvas, "Panel", {400, 400}, {100, 200});
    RectTransform& panelRect = *panel.GetComponent<RectTransform>();
    panelRect.SetAnchors({0, 0}, {0, 0});
    panelRect.Pivot = {0, 0};
    Entity& child = MakeElement(panel, "Child", {100, 50}, {50, 0});  // right of the panel's centre
    Entity& filler = scene.CreateEntity("Filler", &panel.GetTransform());
    Image& fill = filler.AddComponent<Image>();

    ui.Layout();
    // The bottom edge lies 200 above the screen's bottom, at 1920 - 200 = 1720, and the top 400
    // higher, at 1320.
    ExpectRectNear(panelRect.WindowRect(), {{100, 1320}, {500, 1720}});
    // The panel's centre is at (300, 1520); 50 to the right gives (350, 1520), with a 100x50 box
    // around it.
    ExpectRectNear(child.GetComponent<RectTransform>()->WindowRect(), {{300, 1495}, {400, 1545}});
    // Without a RectTransform an element fills its parent.
    ExpectRectNear(fill.WindowRect(), panelRect.WindowRect());

    panel.GetTransform().SetLocalScale(glm::vec3(0.5f));
    ui.Layout();
    // Shrinks towards its pivot, and takes its children along.
    ExpectRectNear(panelRect.WindowRect(), {{100, 1520}, {300, 1720}});
    // The panel's centre is now (200, 1620). Offset and size are halved as well: 25 to the right,
    // and a box of 50x25.
    ExpectRectNear(child.GetComponent<RectTransform>()->WindowRect(), {{200, 1607.5f}, {250, 1632.5f}});

    // Back to full size first, so that the turn is checked alone.
    panel.GetTransform().SetLocalScale(glm::vec3(1.0f));
    panel.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    ui.Layout();
    // A quarter turn counter-clockwise about the bottom-left corner: the panel now extends to the left.
    ExpectRectNear(panelRect.WindowRect(), {{-300, 1320}, {100, 1720}}, 0.1f);
    EXPECT_NEAR(child.GetComponent<RectTransform>()->Box().RotationDegrees(), 90.0f, 1e-3f);
}

TEST_F(LayoutTest, PivotCanBePlacedOnAPixel) {
    ui.SetScreenSize({1440, 2560});
    Entity& canvas = MakeCanvas();
    Entity& panel = MakeElement(canvas, "Panel", {500, 500}, {0, 0});
    panel.GetTransform().SetLocalScale(glm::vec3(2.0f));
    RectTransform& icon = *MakeElement(panel, "Icon", {50, 50}).GetComponent<RectTransform>();
    ui.Layout();
    // The target is 420 pixels left of and 880 above the panel's centre at (720, 1280). One unit
    // of the panel is 1.333 * 2 = 2.667 pixels, which gives (-157.5, 330).
    const glm::vec2 flyTo = icon.AnchoredPositionFor({300, 400});
    EXPECT_NEAR(glm::length(flyTo - glm::vec2(-157.5f, 330.0f)), 0.0f, 0.01f) << "in the doubled parent's units";
    icon.SetPivotInWindow({300, 400});
    EXPECT_NEAR(glm::length(icon.PivotInWindow() - glm::vec2(300, 400)), 0.0f, 0.01f);
    ui.Layout();
    // Checked before and after a layout: the pivot moves at once, and the next layout must not put
    // it back.
    EXPECT_NEAR(glm::length(icon.PivotInWindow() - glm::vec2(300, 400)), 0.0f, 0.01f);
}

TEST_F(LayoutTest, InactiveAndDisabledCanvasesAreNotLaidOut) {
    Entity& shown = MakeCanvas("Shown");
    Entity& hidden = MakeCanvas("Hidden");
    Entity& nested = MakeElement(shown, "Nested");
    nested.AddComponent<Canvas>();
    Image& inNested = MakeElement(nested, "InNested").AddComponent<Image>();
    Image& visible = MakeElement(shown, "Visible").AddComponent<Image>();
    MakeElement(hidden, "Invisible").AddComponent<Image>();

    hidden.SetActive(false);
    nested.GetComponent<Canvas>()->SetEnabled(false);
    ui.Layout();
    // Only images count here: MakeElement adds no graphic, so "Nested" itself gives no entry. The
    // assertion stops the test before the index below could run past an empty list.
    ASSERT_EQ(ui.Elements().size(), 1u);
    EXPECT_EQ(ui.Elements()[0].graphic.Get(), &visible);

    nested.GetComponent<Canvas>()->SetEnabled(true);
    ui.Layout();
    EXPECT_EQ(ui.Elements().size(), 2u) << "a nested canvas draws with its outer canvas";
    EXPECT_TRUE(inNested.HasLayout());
}

}  // namespace
}  // namespace engine
