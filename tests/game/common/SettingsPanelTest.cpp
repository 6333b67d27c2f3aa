/*
 * The settings panel is built on a real canvas and its switches are pressed through the UI system,
 * so layout, hit testing and click handling all take part. Each press is followed through to its
 * effects: the stored preference, the look of the switch, the music, the click sound and the
 * haptic. A click gives its sound and its haptic according to the settings after the toggle, so a
 * switch that turns off its own channel is silent there and still noticed on the other.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"
#include "game/common/settings/SettingsPanelBuilder.h"
#include "game/common/settings/SoundSwitch.h"
#include "tests/game/common/CommonFixture.h"

namespace game {
namespace {

class SettingsPanelTest : public CommonFixture {
protected:
    // Members are initialised in the order of their declaration, so the audio manager is bound in
    // the scene and the canvas exists before the panel is built in the body.
    SettingsPanelTest() : audio(MakeAudio()) {
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::UiRaycaster>();
        panel = SettingsPanelBuilder::Build(canvas);
        // Forgets whatever was played while building, so the tests see only their own presses.
        Audio().ClearPlayedClips();
    }
    // A finger down and up on the middle of the switch, as the player would press it.
    void Press(PreferenceSwitch& widget) {
        engine::UiSystem& ui = systems->Ui();
        // The rectangle is read from the layout, so it has to be computed first, or the centre
        // could miss the switch.
        ui.Layout();
        const glm::vec2 centre = widget.GetEntity().GetComponent<engine::RectTransform>()->WindowRect().Center();
        // Both events use pointer 0 and the same point, which makes them one click and not a drag.
        ui.HandlePointer({engine::UiPointerEvent::Phase::Down, 0, centre});
        ui.HandlePointer({engine::UiPointerEvent::Phase::Up, 0, centre});
    }
    engine::Image& Track(PreferenceSwitch& widget) { return *widget.GetEntity().GetComponent<engine::Image>(); }
    engine::RectTransform& Knob(PreferenceSwitch& widget) {
        // Relies on the knob being the first child of the switch; a child placed before it in the
        // builder would break this lookup.
        return *widget.GetEntity().GetTransform().Children().front()->GetEntity().GetComponent<engine::RectTransform>();
    }
    // Goes up to the row that holds the switch and reads the row's first child, so the label has
    // to stay ahead of the switch in that row.
    std::string Label(PreferenceSwitch& widget) {
        engine::Entity& row = widget.GetEntity().GetTransform().Parent()->GetEntity();
        return row.GetTransform().Children().front()->GetEntity().GetComponent<engine::Text>()->Value;
    }

    AudioSourceManager& audio;
    engine::Entity& canvas = scene.CreateEntity("Canvas");
    SettingsPanel panel;
};

TEST_F(SettingsPanelTest, BothSwitchesStartOnForAFreshInstall) {
    ASSERT_NE(panel.Sound, nullptr);
    ASSERT_NE(panel.Vibration, nullptr);
    // The cast gives both elements the same pointer type, without which the type of the braced
    // list could not be deduced.
    for (PreferenceSwitch* widget : {static_cast<PreferenceSwitch*>(panel.Sound), panel.Vibration}) {
        EXPECT_TRUE(widget->IsOn()) << widget->Key();
        EXPECT_EQ(Track(*widget).Colour, PreferenceSwitch::Look().OnColour) << widget->Key();
        // The knob sits at the right end (anchor 1) when on and at the left end (anchor 0) when
        // off.
        EXPECT_EQ(Knob(*widget).AnchorMin.x, 1.0f) << widget->Key();
    }
    EXPECT_EQ(Label(*panel.Sound), "Sound");
    EXPECT_EQ(Label(*panel.Vibration), "Vibration");
}

TEST_F(SettingsPanelTest, TheSoundSwitchMutesEverythingAndBringsTheMusicBack) {
    audio.PlayMainMenuSound();
    world.Advance(1.1);
    Press(*panel.Sound);
    EXPECT_FALSE(panel.Sound->IsOn());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(systems->Prefs().GetInt(AudioSourceManager::kSoundEnabledKey, -1), 0);
    EXPECT_FALSE(systems->Prefs().HasUnsavedChanges()) << "saved at once";
    EXPECT_TRUE(audio.IsMusicPaused());
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    EXPECT_EQ(Track(*panel.Sound).Colour, PreferenceSwitch::Look().OffColour);
    EXPECT_EQ(Knob(*panel.Sound).AnchorMin.x, 0.0f);
    EXPECT_TRUE(Heard().empty()) << "switching the sound off is not heard";
    EXPECT_EQ(HapticsLog().Played(), std::vector<engine::HapticPreset>{engine::HapticPreset::Selection})
        << "but it is felt";

    Press(*panel.Sound);
    EXPECT_TRUE(panel.Sound->IsOn());
    // Exactly one click after two presses: the first press added none, and the second is heard
    // because the sound is on again by the time it plays.
    EXPECT_EQ(Heard(), std::vector<std::string>{"Click"});
    EXPECT_FALSE(audio.IsMusicPaused());
    world.Advance(1.05);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), AudioSourceManager::kBaseMusicVolume);
}

TEST_F(SettingsPanelTest, TheVibrationSwitchSilencesTheHaptics) {
    Press(*panel.Vibration);
    EXPECT_FALSE(panel.Vibration->IsOn());
    EXPECT_TRUE(HapticsLog().Played().empty()) << "switching off is not felt";
    VibrationService::LevelComplete();
    EXPECT_TRUE(HapticsLog().Played().empty());
    EXPECT_EQ(Heard(), std::vector<std::string>{"Click"}) << "the sound stays on";

    Press(*panel.Vibration);
    // The list was never cleared, so its single entry comes from this second press.
    EXPECT_EQ(HapticsLog().Played(), std::vector<engine::HapticPreset>{engine::HapticPreset::Selection});
}

TEST_F(SettingsPanelTest, TheSwitchesShowWhatIsStoredAndTheCurrentLanguage) {
    SetVibrationEnabled(false);
    // The preference was written directly and not by a press, so the switch has to be told to read
    // it again.
    panel.Vibration->Refresh();
    EXPECT_EQ(Track(*panel.Vibration).Colour, PreferenceSwitch::Look().OffColour);
    ASSERT_TRUE(systems->GetLocalization().SetLanguage("Spanish"));
    // The labels change on the panel already built, with no rebuild or refresh call in between.
    EXPECT_EQ(Label(*panel.Sound), "Sonido");
    EXPECT_EQ(Label(*panel.Vibration), "Vibración");
}

}  // namespace
}  // namespace game
