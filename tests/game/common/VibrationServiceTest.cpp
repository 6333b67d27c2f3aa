/*
 * The vibration moments and the button component are tested against a haptics backend that only
 * records the presets it is asked to play. One table pairs each service function with its preset,
 * and both the calls and the expected list are made from it, so their order always agrees. The
 * sound and vibration preferences are switched separately to show that neither one affects the
 * other. The last tests click a button that carries a ButtonVibration and read both the clips and
 * the presets.
 */
#include "engine/ui/Button.h"
#include "game/common/haptics/ButtonVibration.h"
#include "tests/game/common/CommonFixture.h"

namespace game {
namespace {

using engine::HapticPreset;
using VibrationServiceTest = CommonFixture;

// Plain function pointers are enough because the service functions are static and take no
// arguments. They find the haptics through VibrationService::Bind, which the fixture calls.
const std::vector<std::pair<void (*)(), HapticPreset>>& Moments() {
    static const std::vector<std::pair<void (*)(), HapticPreset>> moments = {
        {&VibrationService::ButtonClick, HapticPreset::Selection},
        {&VibrationService::AddInCounter, HapticPreset::Selection},
        {&VibrationService::CollectSomething, HapticPreset::Selection},
        {&VibrationService::BoxDestroy, HapticPreset::SoftImpact},
        {&VibrationService::EnemyDead, HapticPreset::SoftImpact},
        {&VibrationService::BuySkin, HapticPreset::Success},
        {&VibrationService::OpenChestScreen, HapticPreset::Success},
        {&VibrationService::LevelComplete, HapticPreset::Success},
        {&VibrationService::LevelFail, HapticPreset::Failure},
        {&VibrationService::EndGameClick, HapticPreset::LightImpact},
        {&VibrationService::ApplyDamage, HapticPreset::HeavyImpact},
        {&VibrationService::SlowMoEffect, HapticPreset::Success},
        {&VibrationService::KeepMedKit, HapticPreset::HeavyImpact},
    };
    return moments;
}

// Keeps the order and the repeats of the table, so comparing with the log also catches a moment
// that plays twice or not at all.
std::vector<HapticPreset> Expected() {
    std::vector<HapticPreset> presets;
    for (const auto& moment : Moments()) presets.push_back(moment.second);
    return presets;
}

void PlayEveryMoment() {
    for (const auto& moment : Moments()) moment.first();
}

TEST_F(VibrationServiceTest, EachMomentPlaysItsPresetWhateverTheSoundSetting) {
    for (bool sound : {true, false}) {
        SetSoundEnabled(sound);
        // The log adds up across rounds; without this the second round would be compared with
        // both.
        HapticsLog().Clear();
        PlayEveryMoment();
        EXPECT_EQ(HapticsLog().Played(), Expected()) << "sound " << sound;
    }
}

TEST_F(VibrationServiceTest, TheVibrationSwitchAloneSilencesThem) {
    SetVibrationEnabled(false);
    PlayEveryMoment();
    EXPECT_TRUE(HapticsLog().Played().empty());
    // The same service works again without a new Bind, so the preference has to be read at each
    // call.
    SetVibrationEnabled(true);
    VibrationService::LevelFail();
    // A single entry also shows that the moments silenced earlier were not held back and played
    // later.
    EXPECT_EQ(HapticsLog().Played(), std::vector<HapticPreset>{HapticPreset::Failure});
}

TEST_F(VibrationServiceTest, UnboundItPlaysNothingAndTheButtonClickIsLogged) {
    // The fixture's destructor unbinds again after this test, so Unbind has to accept being called
    // twice.
    VibrationService::Unbind();
    testing_support::LogRecorder log;
    PlayEveryMoment();
    // The backend still exists and is still being read here; only the service's link to it is
    // gone.
    EXPECT_TRUE(HapticsLog().Played().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Button click vibration"));
}

class ButtonVibrationTest : public CommonFixture {
protected:
    // The manager has to be made and bound in the scene, since it is what plays the click heard in
    // these tests.
    ButtonVibrationTest() : audio(MakeAudio()) { Audio().ClearPlayedClips(); }

    engine::Button& MakeButton(HapticPreset preset) {
        engine::Entity& entity = scene.CreateEntity("Button");
        // Both components and the preset go on inside one batch, with the button first, because
        // ButtonVibration warns when its entity has no button.
        scene.BeginBatch();
        engine::Button& button = entity.AddComponent<engine::Button>();
        entity.AddComponent<ButtonVibration>().SetHapticTypes(preset);
        scene.EndBatch();
        return button;
    }

    AudioSourceManager& audio;
};

TEST_F(ButtonVibrationTest, AClickSoundsAndPlaysItsPresetWhichScreensMayChange) {
    engine::Button& button = MakeButton(HapticPreset::LightImpact);
    button.OnClick.Invoke();
    EXPECT_EQ(Heard(), std::vector<std::string>{"Click"});
    EXPECT_EQ(HapticsLog().Played(), std::vector<HapticPreset>{HapticPreset::LightImpact});

    // Changed after the button is in use, so the preset has to be looked up at each click and not
    // fixed when the component starts.
    button.GetEntity().GetComponent<ButtonVibration>()->SetHapticTypes(HapticPreset::Success);
    button.OnClick.Invoke();
    // The log still holds the first click, so only the last entry belongs to this one.
    EXPECT_EQ(HapticsLog().Played().back(), HapticPreset::Success);
}

TEST_F(ButtonVibrationTest, WithTheSoundOffAClickIsStillFelt) {
    SetSoundEnabled(false);
    // Drops any clip played so far, so an empty list can only speak for the click below.
    Audio().ClearPlayedClips();
    MakeButton(HapticPreset::HeavyImpact).OnClick.Invoke();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(HapticsLog().Played(), std::vector<HapticPreset>{HapticPreset::HeavyImpact});
}

TEST_F(ButtonVibrationTest, WithoutAButtonItWarnsAndDoesNothing) {
    testing_support::LogRecorder log;
    // Added outside a batch, and the warning is expected straight away, with no frame in between.
    scene.CreateEntity("Plain").AddComponent<ButtonVibration>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "needs a button"));
}

}  // namespace
}  // namespace game
