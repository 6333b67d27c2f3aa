/*
 * Lays out the settings panel from the top down, with _contentHeight as the running cursor that
 * NewRow moves and the panel's height follows. Each kind of row takes its entity from NewRow, puts
 * a button on it through RowButton, then adds the widget or listener and the click feedback. Rows
 * are made inside a scene batch so that a switch has its Setup values before its OnCreated runs.
 * The pointers to the standard widgets are gathered in _panel.
 */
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
#include "game/common/settings/ChoiceSwitch.h"
#include "game/common/settings/LanguageSetting.h"
#include "game/common/settings/SoundSwitch.h"

namespace game {

namespace {

// Where the two anchors differ on an axis, size is added to the stretched span, so a negative
// value makes a margin; where they are equal, it is the size itself.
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

// A button entity on the right end of a row (or filling its slot).
engine::Entity& RowButton(engine::Scene& scene, engine::Entity& row, const std::string& name, glm::vec2 anchorMin,
                          glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 size, const std::string& sprite,
                          const glm::vec4& colour) {
    engine::Entity& button = scene.CreateEntity(name, &row.GetTransform());
    AddRect(button, anchorMin, anchorMax, pivot, {0.0f, 0.0f}, size);
    auto& image = button.AddComponent<engine::Image>();
    image.Sprite = sprite;
    image.Colour = colour;
    button.AddComponent<engine::Button>();
    return button;
}

// The click's sound and selection haptic come after the row's own listener, so a switch turned on
// answers at once and one turned off stays silent.
void AddClickFeedback(engine::Entity& button) {
    button.AddComponent<ButtonVibration>().SetHapticTypes(engine::HapticPreset::Selection);
}

std::string Translated(engine::World& world, const std::string& term) {
    GameSystems* systems = GameSystems::Of(world);
    return systems ? systems->GetLocalization().Translate(term) : term;
}

}  // namespace

// The style is copied into the builder because the default argument is a temporary that doesn't
// outlive the constructor call.
SettingsPanelBuilder::SettingsPanelBuilder(engine::Entity& parent, const SettingsPanelStyle& style)
    : _scene(parent.GetScene()), _style(style) {
    engine::Entity& root = _scene.CreateEntity("SettingsPanel", &parent.GetTransform());
    // The cursor starts below the title: 48 + 84 * 1.5 = 174 units by default. The root adds a
    // bottom margin, so an empty panel is 222 high.
    _contentHeight = _style.Margin + _style.TitleFontSize * 1.5f;
    _rootRect = &AddRect(root, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f),
                         {_style.Width, _contentHeight + _style.Margin});
    auto& background = root.AddComponent<engine::Image>();
    background.Sprite = _style.PanelSprite;
    background.Colour = _style.PanelColour;

    engine::Entity& title = _scene.CreateEntity("SettingsTitle", &root.GetTransform());
    // Stretched across the top with a margin on both sides: 860 - 96 = 764 units wide and 84 *
    // 1.25 = 105 high by default. It ends at 153, which leaves 21 units above the first row.
    AddRect(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -_style.Margin},
            {-2.0f * _style.Margin, _style.TitleFontSize * 1.25f});
    _panel.Root = &root;
    _panel.Title = &AddText(title, _style.TitleFontSize, engine::TextAlign::Center, _style);
    _panel.Title->Value = Translated(_scene.GetWorld(), "Settings");
}

engine::Entity& SettingsPanelBuilder::NewRow(const std::string& name, float height) {
    engine::Entity& row = _scene.CreateEntity(name + "Row", &_panel.Root->GetTransform());
    // Hangs the row from the panel's top edge at the cursor, which must be read before it moves.
    // By default the first row sits at -174 and the second at -324.
    AddRect(row, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -_contentHeight}, {-2.0f * _style.Margin, height});
    _contentHeight += height;
    // Keeps one margin under the last row: three standard rows give 174 + 450 + 48 = 672.
    _rootRect->SizeDelta.y = _contentHeight + _style.Margin;
    return row;
}

engine::Text& SettingsPanelBuilder::RowLabel(engine::Entity& row, const std::string& name) {
    engine::Entity& labelEntity = _scene.CreateEntity(name + "Label", &row.GetTransform());
    // The label takes the left 60% of the row, 458.4 of 764 units by default, which clears the
    // 300-unit choice button that starts at 464.
    AddRect(labelEntity, {0.0f, 0.0f}, {0.6f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return AddText(labelEntity, _style.LabelFontSize, engine::TextAlign::Left, _style);
}

template <typename Switch>
Switch& SettingsPanelBuilder::AddSwitchRow(const std::string& name, const char* key, const char* term) {
    // The widget is added before its Setup call, so the batch must stay open until Setup has run;
    // otherwise OnCreated would refresh with no key, track or knob.
    _scene.BeginBatch();
    engine::Entity& row = NewRow(name, _style.RowHeight);
    engine::Text& label = RowLabel(row, name);
    engine::Entity& button = RowButton(_scene, row, name, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, _style.SwitchSize,
                                       _style.TrackSprite, glm::vec4(1.0f));

    engine::Entity& knobEntity = _scene.CreateEntity(name + "Knob", &button.GetTransform());
    // The inset is taken off above and below: 120 - 2 * 10 = 100 units, so the gap is the same on
    // all sides of the knob at either end.
    const float knobSide = _style.SwitchSize.y - 2.0f * _style.Switch.KnobInset;
    // Starts at the left end; PreferenceSwitch::Refresh moves it to match the stored value.
    engine::RectTransform& knob =
        AddRect(knobEntity, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {knobSide, knobSide});
    auto& knobImage = knobEntity.AddComponent<engine::Image>();
    knobImage.Sprite = _style.KnobSprite;
    knobImage.Colour = _style.KnobColour;
    // The knob lies over the button and must not catch the press meant for it.
    knobImage.RaycastTarget = false;

    Switch& widget = button.AddComponent<Switch>();
    // The button's own image, added by RowButton, serves as the track that changes colour.
    widget.Setup(key, *button.GetComponent<engine::Image>(), knob, &label, term, _style.Switch);
    AddClickFeedback(button);
    _scene.EndBatch();
    return widget;
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here. A new switch type needs its own line.
template PreferenceSwitch& SettingsPanelBuilder::AddSwitchRow<PreferenceSwitch>(const std::string&, const char*,
                                                                                const char*);
template SoundSwitch& SettingsPanelBuilder::AddSwitchRow<SoundSwitch>(const std::string&, const char*, const char*);

ChoiceSwitch& SettingsPanelBuilder::AddChoiceRow(const std::string& name, const char* term,
                                                 std::function<std::string()> valueText, std::function<void()> advance) {
    _scene.BeginBatch();
    engine::Entity& row = NewRow(name, _style.RowHeight);
    engine::Text& label = RowLabel(row, name);
    engine::Entity& button = RowButton(_scene, row, name, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, _style.ChoiceSize,
                                       _style.TrackSprite, _style.ChoiceColour);
    engine::Entity& valueEntity = _scene.CreateEntity(name + "Value", &button.GetTransform());
    // Fills the button but for 16 units of width, 8 on each side since the pivot is centred.
    AddRect(valueEntity, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(-16.0f, 0.0f));
    engine::Text& value = AddText(valueEntity, _style.LabelFontSize * 0.85f, engine::TextAlign::Center, _style);
    ChoiceSwitch& widget = button.AddComponent<ChoiceSwitch>();
    widget.Setup(value, &label, term, std::move(valueText), std::move(advance));
    AddClickFeedback(button);
    _scene.EndBatch();
    return widget;
}

ChoiceSwitch& SettingsPanelBuilder::AddLanguageRow() {
    engine::World& world = _scene.GetWorld();
    // Both callbacks look the game systems up on each call and hold only the world, which must
    // outlive the row.
    auto valueText = [&world] {
        GameSystems* systems = GameSystems::Of(world);
        if (!systems) return std::string();
        const engine::Localization& localization = systems->GetLocalization();
        // The language's name is itself used as the term to translate.
        return localization.Translate(localization.CurrentLanguage());
    };
    auto advance = [&world] {
        if (GameSystems* systems = GameSystems::Of(world)) {
            engine::Localization& localization = systems->GetLocalization();
            // The result is ignored on purpose of the flow: a refused language stores nothing, and
            // the refresh after the click shows the current one again.
            LanguageSetting::Choose(localization, systems->Prefs(), LanguageSetting::Next(localization));
        }
    };
    return AddChoiceRow("LanguageSwitch", "Language", valueText, advance);
}

std::vector<engine::Button*> SettingsPanelBuilder::AddButtonRow(const std::vector<ButtonSpec>& buttons) {
    std::vector<engine::Button*> made;
    // Returns before NewRow, so an empty list adds no height; front() below also needs at least
    // one button.
    if (buttons.empty()) return made;
    _scene.BeginBatch();
    // The row is half a margin taller than its buttons, which hang from its top, so 24 units stay
    // free below them by default.
    engine::Entity& row = NewRow(buttons.front().Name, _style.ButtonHeight + _style.Margin * 0.5f);
    // Each button gets an equal slot: two buttons span 0 to 0.5 and 0.5 to 1 of the row.
    const float share = 1.0f / static_cast<float>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonSpec& spec = buttons[i];
        const float left = share * static_cast<float>(i);
        // Half a margin narrower than its slot and centred in it: with two buttons, 382 - 24 = 358
        // units each, with 24 between them and 12 at the outer ends.
        engine::Entity& button = RowButton(_scene, row, spec.Name, {left, 1.0f}, {left + share, 1.0f}, {0.5f, 1.0f},
                                           {-_style.Margin * 0.5f, _style.ButtonHeight}, "RoundedRect", _style.ButtonColour);
        engine::Entity& labelEntity = _scene.CreateEntity(spec.Name + "Label", &button.GetTransform());
        AddRect(labelEntity, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(-16.0f, 0.0f));
        AddText(labelEntity, _style.LabelFontSize, engine::TextAlign::Center, _style).Value =
            Translated(_scene.GetWorld(), spec.Term);
        auto* widget = button.GetComponent<engine::Button>();
        // Added before the click feedback, so the button's action is registered first; an empty
        // function gets no listener.
        if (spec.OnClick) widget->OnClick.AddListener(spec.OnClick);
        AddClickFeedback(button);
        made.push_back(widget);
    }
    _scene.EndBatch();
    return made;
}

void SettingsPanelBuilder::AddStandardRows() {
    _panel.Sound = &AddSwitchRow<SoundSwitch>("SoundSwitch", AudioSourceManager::kSoundEnabledKey, "Sound");
    _panel.Vibration = &AddSwitchRow<PreferenceSwitch>("VibrationSwitch", VibrationService::kVibrationEnabledKey, "Vibration");
    _panel.Language = &AddLanguageRow();
}

SettingsPanel SettingsPanelBuilder::Build(engine::Entity& parent, const SettingsPanelStyle& style) {
    SettingsPanelBuilder builder(parent, style);
    builder.AddStandardRows();
    // The panel struct is returned by value, as the builder ends here.
    return builder.Panel();
}

}  // namespace game
