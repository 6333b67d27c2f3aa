/*
 * Builds a canvas with a dimmed panel of settings rows and buttons, and runs it in two modes that
 * differ in title, labels and button layout. Build makes everything once and leaves the panel
 * inactive; Open stores the mode, has ShowMode rewrite the texts, flushes the save and then
 * activates the panel, while Close only hides it. The component sits on the root, not on the
 * panel, so hiding the panel does not deactivate the component itself.
 */
#include "game/ui/PauseMenu.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"
#include "game/services/purchase/PurchaseController.h"

namespace game {

namespace {

// Gives null for a null button as well as for one without a text, so ShowMode can skip either with
// a single check.
engine::Text* LabelOf(engine::Button* button) {
    return button ? button->GetEntity().GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

PauseMenu& PauseMenu::Build(engine::Scene& scene) {
    // Loaded on the first Build and reused by later ones, whichever scene they build into.
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = scene.CreateEntity("PauseMenu");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SortOrder = kSortOrder;
    canvas.ScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas.ReferenceResolution = style.ReferenceResolution;
    canvas.MatchWidthOrHeight = style.MatchWidthOrHeight;
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::UiRaycaster>();
    PauseMenu& menu = root.AddComponent<PauseMenu>();

    engine::Entity& panel = factory.Dim(root, "PausePanel");
    SettingsPanelStyle look;
    look.ButtonColour = style.ButtonColour;
    look.ChoiceColour = style.SecondaryButtonColour;
    SettingsPanelBuilder builder(panel, look);
    BuildRows(builder, menu);
    // _settings holds its SettingsPanel by value, so it is taken only once BuildRows has added the
    // rows.
    menu._settings = builder.Panel();
    menu._panel = panel;
    panel.SetActive(false);
    return menu;
}

void PauseMenu::BuildRows(SettingsPanelBuilder& builder, PauseMenu& menu) {
    builder.AddStandardRows();
    // On a slow device the low quality draws the same scene with cheaper shadows.
    builder.AddSwitchRow("QualitySwitch", GameSystems::kHighQualityKey, "High quality");
    // The handlers check this Ref, so a click that arrives after the menu is destroyed is ignored.
    engine::Ref<PauseMenu> self(menu);
    const std::vector<engine::Button*> buttons = builder.AddButtonRow({
        {"HomeButton", "Home", [self] { if (self) self->GoHome(); }},
        {"ResumeButton", "Resume", [self] { if (self) self->Close(); }},
    });
    // The buttons come back in the order they were listed, so a new entry before or between these
    // two shifts the indices.
    menu._home = buttons[0];
    menu._resume = buttons[1];
    // The store's earlier purchases come back on a new device or after a reinstall.
    menu._restore = builder.AddButtonRow({{"RestorePurchasesButton", "Restore purchases", [] {
        if (PurchaseController* controller = PurchaseController::Instance()) controller->RestorePurchase();
    }}})[0];
}

void PauseMenu::Construct(ContentLoader& contentLoader, GameStateManager& gameStateManager) {
    _contentLoader = &contentLoader;
    _gameStateManager = &gameStateManager;
}

void PauseMenu::OnCreated() {
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        // The labels are plain strings written by ShowMode, so a new language needs it to run
        // again. This refreshes a closed menu too, in the mode it last had (Pause before the first
        // Open).
        _languageListener = systems->GetLocalization().SubscribeLanguageChanged([this](const std::string&) { ShowMode(); });
    }
}

void PauseMenu::OnDestroyed() {
    // The listener captures a raw this and must not outlive the component. The token is still 0
    // when there was no GameSystems to subscribe to.
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageListener) {
        systems->GetLocalization().Unsubscribe(_languageListener);
    }
}

void PauseMenu::Open(Mode mode) {
    _open = true;
    _mode = mode;
    // The texts change before the panel appears, so it never comes up with the other mode's
    // labels. Calling Open on an open menu just switches its mode.
    ShowMode();
    // A paused game may be closed from outside without another frame: keep the progress now.
    if (auto* saveManager = GetWorld().FindFirstOfType<GameSaveManager>(true)) saveManager->Flush();
    if (_panel) _panel->SetActive(true);
}

void PauseMenu::Close() {
    _open = false;
    if (_panel) _panel->SetActive(false);
}

void PauseMenu::Toggle() {
    if (_open) {
        Close();
        return;
    }
    // Any state but Gameplay, the shop included, gives the settings mode, and so does a menu not
    // yet given its GameStateManager.
    const bool playing = _gameStateManager && _gameStateManager->CurrentGameState() == GameState::Gameplay;
    Open(playing ? Mode::Pause : Mode::Settings);
}

void PauseMenu::GoHome() {
    Close();
    // The level counter has not moved: the same level loads and its main menu opens.
    if (_contentLoader) _contentLoader->LoadNextLevel();
}

void PauseMenu::ShowMode() {
    const bool paused = _mode == Mode::Pause;
    const engine::World& world = GetWorld();
    if (_settings.Title) _settings.Title->Value = UiFactory::Translate(world, paused ? "Paused" : "Settings");
    // Only the label differs: the button calls Close() in both modes.
    if (engine::Text* resume = LabelOf(_resume.Get())) resume->Value = UiFactory::Translate(world, paused ? "Resume" : "Close");
    if (engine::Text* home = LabelOf(_home.Get())) home->Value = UiFactory::Translate(world, "Home");
    if (engine::Text* restore = LabelOf(_restore.Get())) restore->Value = UiFactory::Translate(world, "Restore purchases");
    // Without Home the one button takes the whole row.
    if (engine::Button* home = _home.Get()) home->GetEntity().SetActive(paused);
    if (engine::Button* resume = _resume.Get()) {
        auto* rect = resume->GetEntity().GetComponent<engine::RectTransform>();
        // The horizontal anchors are fractions of the parent's width. In Pause mode the button
        // spans 0.5 to 1.0, the right half beside Home; in Settings it spans 0.25 to 0.75, equally
        // wide but centred.
        rect->SetAnchors({paused ? 0.5f : 0.25f, 1.0f}, {paused ? 1.0f : 0.75f, 1.0f});
    }
}

}  // namespace game
