#include "game/common/settings/SettingsPanelBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/haptics/ButtonVibration.h"
#include "game/common/haptics/VibrationService.h"
#include "game/common/settings/SoundSwitch.h"

namespace game {

namespace {

engine::RectTransform& AddRect(engine::Entity& entity, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                               glm::vec2 position, glm::vec2 size) {
    auto& rect = entity.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.Pivot = pivot;
    rect.AnchoredPosition = position;
    rect.SizeDelta = size;
    return rect;
}

engine::Text& AddText(engine::Entity& entity, float fontSize, engine::TextAlign align, const SettingsPanelStyle& style) {
    auto& text = entity.AddComponent<engine::Text>();
    text.FontSize = fontSize;
    text.Align = align;
    text.Colour = style.TextColour;
    return text;
}

// One row under the title: the label on the left, the switch button on the right.
template <typename Switch>
Switch& AddRow(engine::Scene& scene, engine::Entity& panel, int row, const char* name, const char* key,
               const char* term, const SettingsPanelStyle& style) {
    const float top = -(style.Margin + style.TitleFontSize * 1.5f + row * style.RowHeight);
    engine::Entity& line = scene.CreateEntity(std::string(name) + "Row", &panel.GetTransform());
    AddRect(line, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, top}, {-2.0f * style.Margin, style.RowHeight});

    engine::Entity& labelEntity = scene.CreateEntity(std::string(name) + "Label", &line.GetTransform());
    AddRect(labelEntity, {0.0f, 0.0f}, {0.6f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::Text& label = AddText(labelEntity, style.LabelFontSize, engine::TextAlign::Left, style);

    engine::Entity& button = scene.CreateEntity(name, &line.GetTransform());
    AddRect(button, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, style.SwitchSize);
    auto& track = button.AddComponent<engine::Image>();
    track.Sprite = style.TrackSprite;
    button.AddComponent<engine::Button>();

    engine::Entity& knobEntity = scene.CreateEntity(std::string(name) + "Knob", &button.GetTransform());
    const float knobSide = style.SwitchSize.y - 2.0f * style.Switch.KnobInset;
    engine::RectTransform& knob = AddRect(knobEntity, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                          {knobSide, knobSide});
    auto& knobImage = knobEntity.AddComponent<engine::Image>();
    knobImage.Sprite = style.KnobSprite;
    knobImage.Colour = style.KnobColour;
    knobImage.RaycastTarget = false;

    // The switch flips before the click is heard and felt, so switching on answers at once.
    Switch& widget = button.AddComponent<Switch>();
    widget.Setup(key, track, knob, &label, term, style.Switch);
    button.AddComponent<ButtonVibration>().SetHapticTypes(engine::HapticPreset::Selection);
    return widget;
}

}  // namespace

SettingsPanel SettingsPanelBuilder::Build(engine::Entity& parent, const SettingsPanelStyle& style) {
    engine::Scene& scene = parent.GetScene();
    scene.BeginBatch();
    engine::Entity& root = scene.CreateEntity("SettingsPanel", &parent.GetTransform());
    AddRect(root, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), style.Size);
    auto& background = root.AddComponent<engine::Image>();
    background.Sprite = style.PanelSprite;
    background.Colour = style.PanelColour;

    engine::Entity& title = scene.CreateEntity("SettingsTitle", &root.GetTransform());
    AddRect(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -style.Margin},
            {-2.0f * style.Margin, style.TitleFontSize * 1.25f});
    GameSystems* systems = GameSystems::Of(scene.GetWorld());
    AddText(title, style.TitleFontSize, engine::TextAlign::Center, style).Value =
        systems ? systems->GetLocalization().Translate("Settings") : "Settings";

    SettingsPanel panel;
    panel.Root = &root;
    panel.Sound = &AddRow<SoundSwitch>(scene, root, 0, "SoundSwitch", AudioSourceManager::kSoundEnabledKey, "Sound", style);
    panel.Vibration = &AddRow<PreferenceSwitch>(scene, root, 1, "VibrationSwitch", VibrationService::kVibrationEnabledKey,
                                                "Vibration", style);
    scene.EndBatch();
    return panel;
}

}  // namespace game
