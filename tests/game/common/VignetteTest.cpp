/*
 * The heal flash and the low health tint are tested by running the world and reading the alpha of
 * two full-screen images. A heal call starts a flash that rises for half a second and falls for
 * half a second, and further calls during it are ignored. The low health tint is faded out by the
 * level end events, which reach the vignette through EventManager. The images are built under a
 * screen entity by VignetteBuilder, whose layout is checked as well.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/haptics/Vignette.h"
#include "game/common/haptics/VignetteBuilder.h"
#include "tests/game/common/CommonFixture.h"

namespace game {
namespace {

class VignetteTest : public CommonFixture {
protected:
    // The screen is declared before the vignette, so it is initialised first and can be passed to
    // the builder.
    VignetteTest() : screen(scene.CreateEntity("GameplayScreen")), vignette(VignetteBuilder::Build(screen)) {
        screen.AddComponent<engine::Canvas>();
    }

    float HealAlpha() const { return vignette.VignetteImage()->Colour.a; }

    // Runs frame by frame and counts the flashes seen: each time the tint reaches full strength after
    // having been clear. With healAt, a second heal comes that many seconds in.
    int CountFlashes(double seconds, double healAt = -1.0) {
        int flashes = 0;
        // A flash is counted only on the way from clear (under 0.01) to full (over 0.99). The wide
        // gap between the limits keeps one flash from being counted on several frames near its
        // peak.
        bool clear = HealAlpha() < 0.01f;
        const double start = world.GetTime().RealTime();
        bool healed = false;
        while (world.GetTime().RealTime() - start < seconds) {
            // The healed flag makes the second heal happen once, on the first frame at or after
            // healAt; a negative healAt turns it off.
            if (!healed && healAt >= 0.0 && world.GetTime().RealTime() - start >= healAt) {
                vignette.PlayHealEffect();
                healed = true;
            }
            // Steps of one sixtieth of a second, small enough for a frame to land close to the
            // peak.
            world.Tick(1.0f / 60.0f);
            if (clear && HealAlpha() > 0.99f) {
                ++flashes;
                clear = false;
            }
            if (HealAlpha() < 0.01f) clear = true;
        }
        return flashes;
    }

    engine::Entity& screen;
    Vignette& vignette;
};

TEST_F(VignetteTest, TwoMedKitsWithinASecondGiveOneGreenFlash) {
    vignette.PlayHealEffect();
    EXPECT_TRUE(vignette.IsHealEffectPlay());
    // Only red, green and blue are compared, because the alpha is what the flash animates.
    EXPECT_EQ(glm::vec3(vignette.VignetteImage()->Colour), glm::vec3(vignette.HealColor()));
    EXPECT_EQ(CountFlashes(1.3, 0.8), 1);
    // At 1.3 s the first flash, started at 0, is over. Had the heal at 0.8 s restarted it, it
    // would run until about 1.8 s and still be playing here.
    EXPECT_FALSE(vignette.IsHealEffectPlay());
    EXPECT_LT(HealAlpha(), 0.01f);

    // Once the flash is over the next med kit flashes again.
    vignette.PlayHealEffect();
    EXPECT_EQ(CountFlashes(1.2), 1);
}

TEST_F(VignetteTest, TheFlashRisesForHalfASecondAndFallsForHalfASecond) {
    vignette.PlayHealEffect();
    world.Advance(0.25);
    EXPECT_GT(HealAlpha(), 0.3f);
    EXPECT_LT(HealAlpha(), 0.95f);
    world.Advance(0.25);
    // The peak is at half a second; the tolerance allows for the peak falling between two frames.
    EXPECT_NEAR(HealAlpha(), 1.0f, 0.05f);
    world.Advance(0.25);
    EXPECT_GT(HealAlpha(), 0.05f);
    EXPECT_LT(HealAlpha(), 0.7f);
    EXPECT_TRUE(vignette.IsHealEffectPlay());
    // Brings the total to 1.05 s, just past the end, where the alpha has to be exactly zero.
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(HealAlpha(), 0.0f);
    EXPECT_FALSE(vignette.IsHealEffectPlay());
}

TEST_F(VignetteTest, TheLowHealthTintFadesOutWhenTheLevelEnds) {
    for (EventName end : {EventName::LevelComplete, EventName::LevelFail}) {
        engine::Image& lowHealth = *vignette.LowHealthImage();
        // The first round leaves the tint faded out, so it is set again before the second event.
        lowHealth.Colour = vignette.LowHealthColor();
        EventManager::Raise(end);
        world.Advance(0.1);
        // After 0.1 s the tint is partly gone, which rules out an instant cut; 0.2 s later it has
        // to be fully clear.
        EXPECT_GT(lowHealth.Colour.a, 0.2f) << ToString(end);
        EXPECT_LT(lowHealth.Colour.a, 0.8f) << ToString(end);
        world.Advance(0.2);
        EXPECT_FLOAT_EQ(lowHealth.Colour.a, 0.0f) << ToString(end);
        // Only the alpha fades. The colour stays, so the tint does not shift on its way out.
        EXPECT_EQ(glm::vec3(lowHealth.Colour), glm::vec3(vignette.LowHealthColor())) << ToString(end);
    }
}

TEST_F(VignetteTest, TheDamageAndLowHealthEffectsAreSwitchedOff) {
    // Copies, not references, so the later comparison is with the values from before the calls.
    const glm::vec4 heal = vignette.VignetteImage()->Colour;
    const glm::vec4 lowHealth = vignette.LowHealthImage()->Colour;
    // Full, low and zero health, so no level of health brings the effect on.
    for (float health : {1.0f, 0.2f, 0.0f}) vignette.PlayLowHealthEffect(health);
    vignette.PlayDamageEffect();
    world.Advance(0.5);
    EXPECT_EQ(vignette.VignetteImage()->Colour, heal);
    EXPECT_EQ(vignette.LowHealthImage()->Colour, lowHealth);
    EXPECT_FALSE(vignette.IsDamageEffectPlay());
    EXPECT_FALSE(vignette.LowHealthImage()->GetEntity().ActiveSelf());
}

TEST_F(VignetteTest, TheBuilderFillsTheScreenWithTintsThatLetPressesThrough) {
    engine::Entity& root = vignette.GetEntity();
    EXPECT_EQ(root.Name(), "Vignette");
    EXPECT_EQ(root.GetTransform().Parent(), &screen.GetTransform());
    for (engine::Image* image : {vignette.VignetteImage(), vignette.LowHealthImage()}) {
        ASSERT_NE(image, nullptr);
        // The images cover the whole screen, so as raycast targets they would take the presses
        // meant for the buttons beneath.
        EXPECT_FALSE(image->RaycastTarget) << image->GetEntity().Name();
        EXPECT_EQ(image->Sprite, VignetteBuilder::kSprite);
        const auto* rect = image->GetEntity().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Anchors from 0 to 1 on both axes tie the image to the edges of its parent, whatever the
        // screen size.
        EXPECT_EQ(rect->AnchorMin, glm::vec2(0.0f));
        EXPECT_EQ(rect->AnchorMax, glm::vec2(1.0f));
    }
    EXPECT_EQ(vignette.VignetteImage()->GetEntity().Name(), "HealVignette");
    EXPECT_FLOAT_EQ(vignette.VignetteImage()->Colour.a, 0.0f);
    EXPECT_EQ(vignette.LowHealthImage()->Colour, vignette.LowHealthColor());
}

TEST_F(VignetteTest, ALevelEndAfterTheVignetteIsGoneIsHarmless) {
    vignette.GetEntity().Destroy();
    // Lets a frame pass so the destruction is carried out before the event is raised.
    world.Advance(0.1);
    EXPECT_NO_THROW(EventManager::Raise(EventName::LevelComplete));
    // A handler left behind would refer to a destroyed component. LevelComplete is raised and
    // LevelFail is counted, so both events the vignette listens to are covered.
    EXPECT_EQ(EventManager::HandlerCount(EventName::LevelFail), 0u);
}

}  // namespace
}  // namespace game
