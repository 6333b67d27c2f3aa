/*
 * Asks the save manager each frame for a failure to report; when there is one, writes the reason
 * into a label and starts a sequence that shows the panel for kShownSeconds. The component lives
 * on the root and only the child panel is switched on and off, so hiding the notice does not stop
 * the polling.
 */
#include "game/ui/SaveFailureNotice.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"

namespace game {

SaveFailureNotice& SaveFailureNotice::Build(engine::Scene& scene) {
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = scene.CreateEntity("SaveFailureNotice");
    root.AddComponent<engine::Canvas>().SortOrder = kSortOrder;
    root.AddComponent<engine::RectTransform>();
    SaveFailureNotice& notice = root.AddComponent<SaveFailureNotice>();
    engine::Entity& panel = factory.Panel(root, "SaveFailurePanel", UiPlacement::At({0.5f, 0.9f}, {1000.0f, 150.0f}),
                                          {0.1f, 0.1f, 0.1f, 0.85f});
    engine::Entity& label = factory.Label(panel, "SaveFailureText", "", UiPlacement::At({0.5f, 0.5f}, {960.0f, 130.0f}),
                                          40.0f, {1.0f, 0.85f, 0.3f, 1.0f});
    notice._panel = panel;
    notice._text = label.GetComponent<engine::Text>();
    panel.SetActive(false);
    return notice;
}

void SaveFailureNotice::OnFrame() {
    // Searched for again on each frame while the Ref is empty, so a save manager that appears
    // later is still picked up.
    if (!_saveManager) _saveManager = GetWorld().FindFirstOfType<GameSaveManager>(true);
    GameSaveManager* saveManager = _saveManager.Get();
    if (!saveManager) return;
    if (auto reason = saveManager->TakeFailureToTell()) OnSaveFailed(*reason);
}

void SaveFailureNotice::OnSaveFailed(const std::string& reason) {
    // Without the label there is nothing to tell the player with, so neither the log line nor the
    // panel follows.
    if (!_text) return;
    engine::Log::Warning("told the player that progress can't be saved: {}", reason);
    _text->Value = "Progress can't be saved: " + reason;
    StartSequence(ShowSequence());
}

engine::Sequence SaveFailureNotice::ShowSequence() {
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(true);
    // Real time keeps the notice from hanging on screen while the game's clock stands still, as
    // under the pause menu. The panel is fetched anew afterwards because it may be destroyed
    // during the wait.
    co_await engine::WaitRealtime(kShownSeconds);
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(false);
}

bool SaveFailureNotice::IsShown() const { return _panel && _panel->IsActiveInHierarchy(); }

// Still returns the last message after the notice has hidden, since only the panel is switched off
// and the text is kept.
std::string SaveFailureNotice::Message() const { return _text ? _text->Value : std::string(); }

}  // namespace game
