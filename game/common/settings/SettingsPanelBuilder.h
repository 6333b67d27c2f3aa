#pragma once

#include "game/common/settings/PreferenceSwitch.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Entity;
}

namespace game {

class SoundSwitch;

// How the settings widget looks; sizes in canvas units of the 1080 x 1920 reference screen.
struct SettingsPanelStyle {
    glm::vec2 Size{860.0f, 560.0f};
    glm::vec4 PanelColour{0.13f, 0.15f, 0.22f, 0.94f};
    std::string PanelSprite = "RoundedRect";
    glm::vec4 TextColour{1.0f};
    float TitleFontSize = 84.0f;
    float LabelFontSize = 60.0f;
    float Margin = 48.0f;
    float RowHeight = 150.0f;
    glm::vec2 SwitchSize{240.0f, 120.0f};
    std::string TrackSprite = "RoundedRect";
    std::string KnobSprite = "Circle";
    glm::vec4 KnobColour{1.0f};
    PreferenceSwitch::Look Switch;
};

// The widgets one Build made.
struct SettingsPanel {
    engine::Entity* Root = nullptr;
    SoundSwitch* Sound = nullptr;
    PreferenceSwitch* Vibration = nullptr;
};

// Makes the settings widget under a screen's entity: a "SettingsPanel" panel, centred in its parent,
// with the "Settings" title and two rows, each a label and a switch button: "SoundSwitch" for the
// sound preference (music and effects) and "VibrationSwitch" for the vibration preference. Each
// switch clicks with the button sound and a selection haptic. Labels are translated.
class SettingsPanelBuilder {
public:
    static SettingsPanel Build(engine::Entity& parent, const SettingsPanelStyle& style = {});
};

}  // namespace game
