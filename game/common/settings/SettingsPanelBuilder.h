#pragma once

#include "game/common/settings/PreferenceSwitch.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Entity;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace game {

class ChoiceSwitch;
class SoundSwitch;

// How the settings widget looks; sizes in canvas units of the 1080 x 1920 reference screen.
struct SettingsPanelStyle {
    float Width = 860.0f;
    glm::vec4 PanelColour{0.13f, 0.15f, 0.22f, 0.94f};
    std::string PanelSprite = "RoundedRect";
    glm::vec4 TextColour{1.0f};
    float TitleFontSize = 84.0f;
    float LabelFontSize = 60.0f;
    float Margin = 48.0f;
    float RowHeight = 150.0f;
    glm::vec2 SwitchSize{240.0f, 120.0f};
    glm::vec2 ChoiceSize{300.0f, 120.0f};
    glm::vec4 ChoiceColour{0.25f, 0.4f, 0.8f, 1.0f};
    float ButtonHeight = 130.0f;
    glm::vec4 ButtonColour{0.25f, 0.4f, 0.8f, 1.0f};
    std::string TrackSprite = "RoundedRect";
    std::string KnobSprite = "Circle";
    glm::vec4 KnobColour{1.0f};
    PreferenceSwitch::Look Switch;
};

// The widgets a builder made.
struct SettingsPanel {
    engine::Entity* Root = nullptr;
    engine::Text* Title = nullptr;
    SoundSwitch* Sound = nullptr;
    PreferenceSwitch* Vibration = nullptr;
    ChoiceSwitch* Language = nullptr;
};

// Makes the settings widget under a screen's entity: a "SettingsPanel" panel, centred in its parent,
// with the "Settings" title and rows added top to bottom; the panel grows with every row. A row is
// a label with a control on the right (an on/off switch, a choice that steps through its values),
// or a line of buttons. Switches click with the button sound and a selection haptic; labels are
// translated and follow the current language.
//
//   SettingsPanelBuilder builder(parent);
//   builder.AddStandardRows();                      // Sound, Vibration, Language
//   builder.AddButtonRow({{"HomeButton", "Home", onHome}, {"ResumeButton", "Resume", onResume}});
class SettingsPanelBuilder {
public:
    struct ButtonSpec {
        std::string Name;
        std::string Term;
        std::function<void()> OnClick;
    };

    explicit SettingsPanelBuilder(engine::Entity& parent, const SettingsPanelStyle& style = {});

    // Sound (music and effects), Vibration and Language.
    void AddStandardRows();
    // An on/off row kept in an int preference.
    template <typename Switch = PreferenceSwitch>
    Switch& AddSwitchRow(const std::string& name, const char* key, const char* term);
    // A row whose button shows a value and steps to the next one.
    ChoiceSwitch& AddChoiceRow(const std::string& name, const char* term, std::function<std::string()> valueText,
                               std::function<void()> advance);
    // The language row: the current language by its translated name; a click shows the next one at once.
    ChoiceSwitch& AddLanguageRow();
    // A line of buttons sharing the row's width.
    std::vector<engine::Button*> AddButtonRow(const std::vector<ButtonSpec>& buttons);

    const SettingsPanel& Panel() const { return _panel; }
    const SettingsPanelStyle& Style() const { return _style; }

    // The standard panel (AddStandardRows).
    static SettingsPanel Build(engine::Entity& parent, const SettingsPanelStyle& style = {});

private:
    // The next row's entity, placed under the previous one; the panel grows to hold it.
    engine::Entity& NewRow(const std::string& name, float height);
    engine::Text& RowLabel(engine::Entity& row, const std::string& name);

    engine::Scene& _scene;
    SettingsPanelStyle _style;
    SettingsPanel _panel;
    engine::RectTransform* _rootRect = nullptr;
    float _contentHeight = 0.0f;
};

}  // namespace game
