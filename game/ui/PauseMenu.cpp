#include "game/ui/PauseMenu.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/common/settings/SettingsPanelBuilder.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"

namespace game {

PauseMenu& PauseMenu::Build(engine::Scene& scene) {
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = scene.CreateEntity("PauseMenu");
    root.AddComponent<engine::Canvas>().SortOrder = kSortOrder;
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::UiRaycaster>();
    PauseMenu& menu = root.AddComponent<PauseMenu>();

    engine::Entity& panel = factory.Dim(root, "PausePanel");
    factory.Label(panel, "PauseTitle", "Paused", UiPlacement::At({0.5f, 0.75f}, {900.0f, 160.0f}), style.HeaderFontSize,
                  style.TitleColour);
    engine::Entity& settings = factory.Rect(panel, "PauseSettings", UiPlacement::At({0.5f, 0.52f}, {860.0f, 560.0f}));
    SettingsPanelBuilder::Build(settings);
    factory.TextButton(panel, "ResumeButton", "Resume", UiPlacement::At({0.5f, 0.27f}, {560.0f, 170.0f}),
                       style.ButtonColour, [&menu] { menu.Close(); });
    menu.SetPanel(panel);
    panel.SetActive(false);
    return menu;
}

void PauseMenu::Open() {
    _open = true;
    if (_panel) _panel->SetActive(true);
}

void PauseMenu::Close() {
    _open = false;
    if (_panel) _panel->SetActive(false);
}

}  // namespace game
