/*
 * Assembles UI entities in a scene from a shared style. The builders stack: Rect creates the
 * entity and applies its placement, Panel adds an image to it, and Dim and TextButton start from
 * Panel, with TextButton adding a Label as a child. AddFade and AddScale attach animation
 * components to an entity that exists already. The scene and style are held by reference, so both
 * must outlive the factory.
 */
#include "game/ui/framework/UiFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/base/GameSystems.h"
#include "game/ui/framework/LocalizedText.h"
#include "game/ui/framework/ButtonAnimationController.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

namespace game {

void UiPlacement::ApplyTo(engine::RectTransform& rect) const {
    // All five placement values are written, so nothing of the rect's earlier layout remains.
    // UiPlacement::Fill(8) for instance arrives as anchors 0 to 1 with a size of -16 on both axes,
    // which leaves 8 units free on each side.
    rect.SetAnchors(AnchorMin, AnchorMax);
    rect.Pivot = Pivot;
    rect.AnchoredPosition = Position;
    rect.SizeDelta = Size;
}

engine::Entity& UiFactory::ScreenRoot(const std::string& name, int sortOrder, engine::Transform* parent) {
    engine::Entity& root = _scene.CreateEntity(name, parent);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SortOrder = sortOrder;
    canvas.ScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas.ReferenceResolution = _style.ReferenceResolution;
    canvas.MatchWidthOrHeight = _style.MatchWidthOrHeight;
    root.AddComponent<engine::UiRaycaster>();
    // The root is handed back inactive, so the caller can build its children before the screen is
    // opened.
    root.SetActive(false);
    return root;
}

engine::Entity& UiFactory::Rect(engine::Entity& parent, const std::string& name, const UiPlacement& placement) {
    engine::Entity& entity = _scene.CreateEntity(name, &parent.GetTransform());
    placement.ApplyTo(entity.AddComponent<engine::RectTransform>());
    return entity;
}

engine::Entity& UiFactory::Panel(engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                                 const glm::vec4& colour, const std::string& sprite) {
    engine::Entity& entity = Rect(parent, name, placement);
    auto& image = entity.AddComponent<engine::Image>();
    image.Colour = colour;
    image.Sprite = sprite;
    return entity;
}

engine::Entity& UiFactory::Dim(engine::Entity& parent, const std::string& name) {
    // The empty sprite name overrides Panel's rounded default, giving a plain quad that reaches
    // the parent's edges.
    return Panel(parent, name, UiPlacement::Fill(), _style.DimColour, "");
}

engine::Entity& UiFactory::Label(engine::Entity& parent, const std::string& name, std::string_view textKey,
                                 const UiPlacement& placement, float fontSize, const glm::vec4& colour) {
    engine::Entity& entity = Rect(parent, name, placement);
    auto& text = entity.AddComponent<engine::Text>();
    text.Value = Translate(textKey);
    text.FontSize = fontSize;
    text.Colour = colour;
    text.OutlineColour = _style.TextOutlineColour;
    text.OutlineWidth = _style.TextOutlineWidth;
    text.ShadowOffset = _style.TextShadowOffset;
    // Only a known term gets the LocalizedText component; text written out literally keeps the
    // value set above. The key is copied into a string because the view may not outlive this call.
    if (IsTerm(_scene.GetWorld(), textKey)) entity.AddComponent<LocalizedText>().SetTerm(std::string(textKey));
    return entity;
}

engine::Entity& UiFactory::TextButton(engine::Entity& parent, const std::string& name, std::string_view labelKey,
                                      const UiPlacement& placement, const glm::vec4& colour,
                                      std::function<void()> onClick, float fontSize) {
    engine::Entity& entity = Panel(parent, name, placement, colour, _style.ButtonSprite);
    auto& button = entity.AddComponent<engine::Button>();
    // An empty function is skipped, so a button may be built without a listener and be given one
    // later through its OnClick.
    if (onClick) button.OnClick.AddListener(std::move(onClick));
    auto& feedback = entity.AddComponent<ButtonAnimationController>();
    feedback.AnimationDuration = _style.ButtonPressDuration;
    feedback.SetPressedScale(glm::vec3(_style.ButtonPressedScale));
    // The label is a child of the button's entity, inset by 8 units on each side. A font size of 0
    // or below selects the style's button size.
    Label(entity, name + "Label", labelKey, UiPlacement::Fill(8.0f), fontSize > 0.0f ? fontSize : _style.ButtonFontSize,
          _style.TextColour);
    return entity;
}

engine::Entity& UiFactory::Place(engine::Entity& parent, const std::string& name, const UiPlacement& placement) {
    // Nothing is drawn there until a feature puts its widget in, so a player sees no empty slot.
    return Rect(parent, name, placement);
}

UIFade& UiFactory::AddFade(engine::Entity& entity, float from, float to) {
    // The canvas group goes on before the fade because UIFade::OnCreated looks for it on the same
    // entity and logs an error when there is none.
    entity.AddComponent<engine::CanvasGroup>();
    auto& fade = entity.AddComponent<UIFade>();
    fade.FadeFrom = from;
    fade.FadeTo = to;
    fade.FadeDuration = _style.FadeDuration;
    return fade;
}

UIScale& UiFactory::AddScale(engine::Entity& entity) {
    auto& scale = entity.AddComponent<UIScale>();
    // Makes UIScale::OnCreated take this entity as its Content, so no separate target has to be
    // assigned.
    scale.UseThisTransform = true;
    scale.ScaleDuration = _style.ScaleDuration;
    return scale;
}

bool UiFactory::IsTerm(const engine::World& world, std::string_view key) {
    GameSystems* systems = GameSystems::Of(world);
    // A world without game systems and an empty key both give false, so Label then shows the text
    // as it stands and adds no LocalizedText.
    return systems && !key.empty() && systems->GetLocalization().HasTerm(key);
}

std::string UiFactory::Translate(const engine::World& world, std::string_view key) {
    if (GameSystems* systems = GameSystems::Of(world)) {
        const engine::Localization& localization = systems->GetLocalization();
        // The term is checked first so that an unknown key falls through to the return below and
        // is shown as written.
        if (localization.HasTerm(key)) return localization.Translate(key);
    }
    return std::string(key);
}

}  // namespace game
