/*
 * Builds the skin row from factory widgets and passes the pieces to a SkinProgression through its
 * Parts. The visible widgets sit under one panel, which starts hidden, while the component lives
 * on an entity beside that panel under the same content. The caller gets the component with its
 * parts set, and still has to supply its services and the payout through Construct and
 * SetLevelCompleteRewards.
 */
#include "game/progression/completion/SkinProgressionUi.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/LevelCompleteRewards.h"
#include "game/progression/completion/SkinProgression.h"
#include "game/progression/shop/ShopService.h"
#include "game/progression/shop/SkinIconView.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"

namespace game {

namespace {

engine::Image& Picture(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                       const glm::vec4& colour, const std::string& sprite) {
    engine::Image& image = *factory.Panel(parent, name, placement, colour, sprite).GetComponent<engine::Image>();
    // Keeps a plain picture from taking touches meant for what lies behind it.
    image.RaycastTarget = false;
    return image;
}

}  // namespace

SkinProgression& BuildSkinProgression(UiFactory& factory, engine::Entity& content) {
    const UiStyle& style = factory.Style();
    // Between the title and the multiplier bar.
    engine::Entity& panel = factory.Rect(content, "SkinProgressionPanel", UiPlacement::At({0.5f, 0.675f}, {860.0f, 180.0f}));
    UIScale& panelPop = factory.AddScale(panel);
    Picture(factory, panel, "SkinProgressionBack", UiPlacement::Fill(), style.PanelColour, "RoundedRect");
    engine::Entity& iconEntity = factory.Rect(panel, "SkinProgressionIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20.0f, 0}, {150.0f, 150.0f}});
    auto& icon = iconEntity.AddComponent<SkinIconView>();
    icon.Size = {140.0f, 140.0f};
    factory.Label(panel, "SkinProgressionTitle", "Next skin", {{0, 0.5f}, {1, 1}, {0, 0.5f}, {200.0f, 0}, {-420.0f, 0}},
                  style.SmallFontSize, style.TitleColour);
    // Stretched over the panel's lower half, so the last pair is added to the stretched size: 860
    // - 330 gives a width of 530, and 90 - 30 a height of 60. Starting at 200, the bar ends at
    // 730, just where the 110 wide percent label begins. A change to one of these numbers needs
    // the others checked.
    const UiPlacement bar{{0, 0}, {1, 0.5f}, {0, 0.5f}, {200.0f, 0}, {-330.0f, -30.0f}};
    Picture(factory, panel, "SkinProgressionBar", bar, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f), "RoundedRect");
    // Shares the bar's placement, so a fill amount of 1 covers the bar exactly.
    engine::Image& fill = Picture(factory, panel, "SkinProgressionFill", bar, style.ButtonColour, "RoundedRect");
    fill.Fill = engine::FillMethod::Horizontal;
    fill.FillAmount = 0.0f;
    engine::Entity& percent = factory.Label(panel, "SkinProgressionPercent", "0%",
                                            {{1, 0}, {1, 0.5f}, {1, 0.5f}, {-20.0f, 0}, {110.0f, 0}}, style.BodyFontSize,
                                            style.TextColour);
    engine::Entity& newSkin = factory.Label(panel, "SkinProgressionNewSkin", "New skin!",
                                            {{1, 0.5f}, {1, 1}, {1, 0.5f}, {-20.0f, 0}, {380.0f, 0}}, style.BodyFontSize,
                                            style.TitleColour);
    // A scale of its own, because the label pops later than the panel, once the bar is full.
    UIScale& newSkinPop = factory.AddScale(newSkin);
    panel.SetActive(false);

    // On its own entity: the panel it hides must not stop its sequences.
    SkinProgression& progression =
        factory.GetScene().CreateEntity("SkinProgression", &content.GetTransform()).AddComponent<SkinProgression>();
    SkinProgression::Parts parts;
    parts.Panel = &panel;
    parts.PanelUIScale = &panelPop;
    parts.Icon = &icon;
    parts.Fill = &fill;
    parts.PercentText = percent.GetComponent<engine::Text>();
    parts.NewSkinLabel = &newSkin;
    parts.NewSkinUIScale = &newSkinPop;
    progression.SetParts(parts);
    return progression;
}

}  // namespace game
