/*
 * Shows one short message at a time and hides it after a wait. Messages come from the ad manager's
 * signal, connected in OnStart, and from the save manager, which OnFrame polls. Both routes end in
 * ShowText, which replaces the text, shows the panel and restarts the wait.
 */
#include "game/ui/overlays/NoticeToast.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"
#include "game/ui/overlays/OverlayCanvas.h"

namespace game {

NoticeToast& NoticeToast::Build(engine::Scene& scene) {
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = OverlayCanvas(scene, "NoticeToast", kSortOrder, style);
    // OverlayCanvas adds a raycaster to the root it returns, so the dereference holds. Without
    // this removal the topmost canvas would still take part in input.
    root.DestroyComponent(*root.GetComponent<engine::UiRaycaster>());
    NoticeToast& toast = root.AddComponent<NoticeToast>();
    engine::Entity& panel = factory.Panel(
        root, "NoticePanel", UiPlacement{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 520.0f}, {960.0f, 150.0f}},
        style.PanelColour);
    toast._text = factory.Label(panel, "NoticeText", "", UiPlacement::Fill(20.0f), style.BodyFontSize, style.TextColour)
                      .GetComponent<engine::Text>();
    toast._panel = panel;
    panel.SetActive(false);
    return toast;
}

void NoticeToast::OnStart() {
    // The ad manager lives on the services root, made before any screen.
    if (AdsManager* ads = AdsManager::Instance()) {
        engine::Ref<NoticeToast> self(this);
        ads->OnRewardedVideoUnavailable.Connect(*this, [self](const std::string&) {
            if (self) self->Show(kNoVideoTerm);
        });
    }
}

void NoticeToast::OnFrame() {
    // Searches until a save manager turns up, then reuses the Ref; if that manager goes away the
    // search starts again.
    if (!_saveManager) _saveManager = GetWorld().FindFirstOfType<GameSaveManager>(true);
    GameSaveManager* saveManager = _saveManager.Get();
    if (!saveManager) return;
    if (auto reason = saveManager->TakeFailureToTell()) OnSaveFailed(*reason);
}

void NoticeToast::OnSaveFailed(const std::string& reason) {
    engine::Log::Warning("told the player that progress can't be saved: {}", reason);
    // The term is translated but the reason is appended as it came, as in "Progress can't be
    // saved: disk full".
    ShowText(UiFactory::Translate(GetWorld(), kSaveFailureTerm) + ": " + reason, kSaveFailureSeconds);
}

void NoticeToast::Show(std::string_view term) { ShowText(UiFactory::Translate(GetWorld(), term), kShowSeconds); }

void NoticeToast::ShowText(std::string text, double seconds) {
    if (engine::Text* label = _text.Get()) label->Value = std::move(text);
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(true);
    // Ends the wait of the message before. Otherwise a message shown at 0 s for 2 s would hide one
    // that replaced it at 1.5 s after just half a second.
    StopAllSequences();
    StartSequence(HideLater(seconds));
}

engine::Sequence NoticeToast::HideLater(double seconds) {
    co_await engine::WaitRealtime(seconds);
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(false);
}

bool NoticeToast::IsShowing() const { return _panel && _panel->ActiveSelf(); }

std::string NoticeToast::Message() const { return _text ? _text->Value : std::string(); }

}  // namespace game
