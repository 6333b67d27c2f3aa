/*
 * Checks the red flashes and blinks that show damage on characters and barrels, as seen in the
 * colour a renderer currently has. CountFlashes drives the clock: it lets the test act at chosen
 * times, steps a frame, and counts the changes to red. Characters are given their renderers
 * explicitly, while the barrel effect finds the one on its own entity.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/level/DamageEffectBarrel.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "tests/game/gameplay/level/LevelObjectsWorld.h"

#include <gtest/gtest.h>

namespace game::testing_level_objects {
namespace {

// The green channel tells the two colours apart: 0.8 for skin and 0 for red.
constexpr glm::vec4 kSkin{0.9f, 0.8f, 0.7f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

class DamageEffectTest : public LevelObjectsWorld {
protected:
    engine::MeshRenderer& Renderer(engine::Entity& parent, const glm::vec4& colour) {
        engine::Entity& limb = GameScene().CreateEntity("Limb", &parent.GetTransform());
        return limb.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box(glm::vec3(0.3f)),
                                                       engine::Material::Create(colour, "Skin"));
    }
    // A character of two limbs and its flash.
    DamageEffectCharacter& Character() {
        engine::Entity& root = GameScene().CreateEntity("Character", &Level().GetTransform());
        first = &Renderer(root, kSkin);
        second = &Renderer(root, kSkin);
        DamageEffectCharacter& flash = root.AddComponent<DamageEffectCharacter>();
        flash.SetRenderers({first, second});
        return flash;
    }
    // Counts the flashes a renderer shows: each time it turns red after not being red.
    int CountFlashes(const engine::MeshRenderer& renderer, double seconds, const std::function<void(double)>& atTime) {
        int flashes = 0;
        bool red = false;
        for (double t = 0.0; t < seconds; t += kFrame) {
            // Called before the step, so a flash started at time t can already show in that frame.
            atTime(t);
            Step();
            // Below 0.3 green counts as red, so a colour that fades need not reach pure red to be
            // noticed.
            const bool nowRed = renderer.CurrentColour().g < 0.3f;
            // Adds 1 only on the change to red; the frames that stay red add nothing.
            flashes += nowRed && !red;
            red = nowRed;
        }
        return flashes;
    }

    // Both are null until Character() has run.
    engine::MeshRenderer* first = nullptr;
    engine::MeshRenderer* second = nullptr;
};

TEST_F(DamageEffectTest, ACharacterHitTwiceWithinAFlashFlashesOnce) {
    DamageEffectCharacter& flash = Character();
    EXPECT_EQ(flash.OriginColor(), kSkin);
    EXPECT_FLOAT_EQ(flash.FlashSeconds(), 0.3f);
    const int flashes = CountFlashes(*first, 1.0, [&](double t) {
        // The time is a running sum of frames, so it is compared with a small tolerance. The
        // second hit comes ten frames after the first, while the flash is still running.
        if (std::abs(t - 0.0) < 1e-6 || std::abs(t - 10 * kFrame) < 1e-6) flash.Play();
    });
    EXPECT_EQ(flashes, 1);
    EXPECT_FALSE(flash.IsDamageEffectPlay());
    EXPECT_EQ(first->CurrentColour(), kSkin);
    EXPECT_EQ(second->CurrentColour(), kSkin);
    // The flash must colour the renderer alone; a changed material would tint whatever else shares
    // it.
    EXPECT_EQ(first->SharedMaterial()->BaseColour, kSkin) << "the shared material never changes";

    // Hit again after the flash: a second one.
    EXPECT_EQ(CountFlashes(*second, 0.5, [&](double t) { if (t == 0.0) flash.Play(); }), 1);
}

TEST_F(DamageEffectTest, ABlinkReplacesARunningFlashAndBlinksItsCountOverItsDuration) {
    DamageEffectCharacter& flash = Character();
    flash.Play();
    Step();
    const int blinks = CountFlashes(*first, 3.2, [&](double t) {
        if (t == 0.0) {
            // Returns how long the blinking lasts: three blinks in 3 seconds, which the 3.2
            // seconds of watching cover.
            EXPECT_FLOAT_EQ(flash.Play(3, 3.0f), 3.0f);
        }
        // The window is half a frame to either side, so it picks a single frame near 0.2 seconds.
        if (std::abs(t - 0.2) < kFrame / 2) flash.Play();  // ignored: the blink runs
    });
    EXPECT_EQ(blinks, 3);
    EXPECT_FALSE(flash.IsDamageEffectPlay());
}

TEST_F(DamageEffectTest, AColourChangeReachesItsColourAfterItsWholeDuration) {
    engine::Entity& root = GameScene().CreateEntity("Object", &Level().GetTransform());
    engine::MeshRenderer& renderer = Renderer(root, kSkin);
    DamageEffectBarrel& effect = root.AddComponent<DamageEffectBarrel>();
    // The colour change is a sequence that has to be started on the effect. After 1.0 of 1.5
    // seconds a third of the way is left, so green is about 0.8 / 3 = 0.27, inside the limits
    // below.
    effect.StartSequence(effect.SkinnedMeshRendererColorLerp(renderer, kRed, 1.5f));
    Run(1.0);
    EXPECT_GT(renderer.CurrentColour().g, 0.2f);
    EXPECT_LT(renderer.CurrentColour().g, 0.4f);
    Run(0.55);
    // Compared exactly: the last step has to set the target colour itself and not stop just short
    // of it.
    EXPECT_EQ(renderer.CurrentColour(), kRed);
}

TEST_F(DamageEffectTest, ABarrelBlinksItsTicksOverItsDuration) {
    engine::Entity& root = GameScene().CreateEntity("Barrel", &Level().GetTransform());
    engine::MeshRenderer& renderer = root.AddComponent<engine::MeshRenderer>(
        engine::MeshShape::Cylinder(0.3f, 1.0f), engine::Material::Create(kSkin, "Barrel"));
    DamageEffectBarrel& blink = root.AddComponent<DamageEffectBarrel>();
    // No SetRenderers call here: the effect picks up the renderer, which was added to the entity
    // before it.
    EXPECT_EQ(blink.MeshRenderer(), &renderer);
    EXPECT_EQ(blink.OriginColor(), kSkin);
    EXPECT_EQ(CountFlashes(renderer, 3.3, [&](double t) { if (t == 0.0) blink.Play(); }), 3);
}

}  // namespace
}  // namespace game::testing_level_objects
