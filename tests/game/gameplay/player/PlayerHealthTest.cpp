/*
 * Drives the hero's health through its controller and follows each change to the places that show
 * it: the bar's slider and opacity, the body's flash, the vignette, the event log and the game
 * state. Health and state are read right after a call, while flashes and fades need frames to run
 * first. Most of the tests start the level before they hurt or heal the hero, since healing counts
 * only during gameplay.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/haptics/Vignette.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "tests/game/gameplay/player/HeroRun.h"

namespace game::testing_player {
namespace {

class PlayerHealthTest : public HeroRun {
protected:
    float BarAlpha() { return Health().HealthBar()->Group()->Alpha; }
};

TEST_F(PlayerHealthTest, DamageEqualToTheHealthLeftFailsTheLevelAndLaterHitsDoNothing) {
    StartLevel();
    ASSERT_EQ(Health().CurrentHealth(), 100.0f);
    Health().ApplyDamage(30.0f);
    EXPECT_EQ(Health().CurrentHealth(), 70.0f);
    EXPECT_EQ(Health().HealthBar()->Slider.Value, 70.0f);
    EXPECT_EQ(events->Count(EventName::PlayerApplyDamage), 1);
    EXPECT_EQ(State()->CurrentGameState(), GameState::Gameplay);

    Health().ApplyDamage(70.0f);
    // 100 - 30 - 70 is exactly 0, the edge where a comparison with the wrong strictness would keep
    // the hero alive.
    EXPECT_EQ(State()->CurrentGameState(), GameState::LevelFailed) << "0 left is dead, not alive";
    EXPECT_EQ(events->Count(EventName::LevelFail), 1);
    Health().ApplyDamage(10.0f);
    EXPECT_EQ(Health().CurrentHealth(), 0.0f);
    // Only the hits of 30 and 70 are counted; the one after death raises no event and can't fail
    // the level again.
    EXPECT_EQ(events->Count(EventName::PlayerApplyDamage), 2);
    EXPECT_EQ(events->Count(EventName::LevelFail), 1);
}

TEST_F(PlayerHealthTest, AHitFlashesTheBodyAndEveryLimbGetsItsOwnColourBack) {
    StartLevel();
    std::vector<engine::MeshRenderer*> body;
    for (engine::MeshRenderer* renderer : Hero().GetComponentsInChildren<engine::MeshRenderer>()) {
        // rfind with position 0 can match only at the start, so this is a prefix test that leaves
        // out the other renderers under the hero.
        if (renderer->GetEntity().Name().rfind("Form_", 0) == 0) body.push_back(renderer);
    }
    // Every limb's look and every piece the form wears.
    ASSERT_EQ(body.size(), 11u + HeroSettings::Default().BodyForms.front().Extras.size()) << "the body form worn";
    Health().ApplyDamage(5.0f);
    Seconds(0.15);
    for (engine::MeshRenderer* limb : body) EXPECT_GT(limb->CurrentColour().r, 0.9f) << "red at the height of the flash";
    Seconds(0.3);
    for (engine::MeshRenderer* limb : body) {
        // The limb is compared with its own material's colour, so restoring one shared colour to
        // the whole body would fail.
        EXPECT_LT(glm::distance(limb->CurrentColour(), limb->MaterialColour()), 1e-3f) << limb->GetEntity().GetTransform().Parent()->GetEntity().Name();
    }
}

TEST_F(PlayerHealthTest, MedKitsHealUpToTheMaximumOnlyDuringGameplay) {
    Vignette* found = World().FindFirstOfType<Vignette>(true);
    ASSERT_NE(found, nullptr) << "the gameplay screen has its vignette";
    Vignette& vignette = *found;
    StartLevel();
    Health().ApplyDamage(60.0f);
    Health().ApplyHealth(25.0f);
    EXPECT_EQ(Health().CurrentHealth(), 65.0f);
    EXPECT_TRUE(vignette.IsHealEffectPlay());
    Health().ApplyHealth(100.0f);
    EXPECT_EQ(Health().CurrentHealth(), 100.0f);
    EXPECT_EQ(Health().HealthBar()->Slider.Value, 100.0f);

    Health().ApplyDamage(40.0f);
    State()->SetGameState(GameState::LevelComplete);
    // Lets the flash of the earlier healing run out, so that the one seen below must come from the
    // new call.
    Seconds(1.5);
    ASSERT_FALSE(vignette.IsHealEffectPlay());
    Health().ApplyHealth(25.0f);
    EXPECT_EQ(Health().CurrentHealth(), 60.0f) << "no healing once the level is over";
    EXPECT_TRUE(vignette.IsHealEffectPlay()) << "the flash plays all the same";
}

TEST_F(PlayerHealthTest, AReviveRefillsHealthAndTheBarFadesBackIn) {
    EXPECT_EQ(BarAlpha(), 0.0f) << "hidden in the main menu";
    StartLevel();
    Seconds(0.3);
    EXPECT_GT(BarAlpha(), 0.4f);
    // 0.3 s into a fade of 0.5 s is about 0.6, inside both bounds; by 0.6 s the fade is over.
    EXPECT_LT(BarAlpha(), 0.8f) << "fading in over half a second";
    Seconds(0.3);
    EXPECT_EQ(BarAlpha(), 1.0f);

    Health().ApplyDamage(150.0f);
    ASSERT_EQ(State()->CurrentGameState(), GameState::LevelFailed);
    Seconds(0.6);
    EXPECT_EQ(BarAlpha(), 0.0f);

    // Going back from the failed level to gameplay is the revive; health is full before another
    // frame runs.
    State()->SetGameState(GameState::Gameplay);
    EXPECT_EQ(Health().CurrentHealth(), 100.0f);
    EXPECT_EQ(Health().HealthBar()->Slider.MaxValue, 100.0f);
    Seconds(0.6);
    EXPECT_EQ(BarAlpha(), 1.0f);
}

TEST_F(PlayerHealthTest, TheMaximumIsTheBaseTimesTheStoredHealthBoost) {
    engine::Preferences& prefs = GameSystems::Of(World())->Prefs();
    prefs.SetFloat("HealthBoost", 1.25f);
    EventManager::Raise(EventName::HealthUpgrade);
    EXPECT_EQ(Health().MaxHealth(), 125.0f);
    // No upgrade event follows this change, so the start of the level has to read the boost again.
    // Multiplying the earlier 125 would give 162.5 instead of 130.
    prefs.SetFloat("HealthBoost", 1.3f);
    StartLevel();
    EXPECT_FLOAT_EQ(Health().MaxHealth(), 130.0f) << "the base times the new boost, not both boosts";
    EXPECT_FLOAT_EQ(Health().CurrentHealth(), 130.0f);
    EXPECT_EQ(Health().HealthBar()->Slider.MaxValue, 130.0f);
    prefs.SetFloat("HealthBoost", 1.025f);
    EventManager::Raise(EventName::HealthUpgrade);
    EXPECT_EQ(Health().HealthBar()->Slider.MaxValue, 102.0f) << "102.5 shows as the even neighbour";
}

}  // namespace
}  // namespace game::testing_player
