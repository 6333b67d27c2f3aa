#include "game/ui/overlays/NoticeToast.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"
#include "game/ui/overlays/OverlayCanvas.h"

namespace game {

NoticeToast& NoticeToast::Build(engine::Scene& scene) {
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = OverlayCanvas(scene, "NoticeToast", kSortOrder, style);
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

void NoticeToast::Show(std::string_view term) {
    if (engine::Text* text = _text.Get()) text->Value = UiFactory::Translate(GetWorld(), term);
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(true);
    StopAllSequences();
    StartSequence(HideLater());
}

engine::Sequence NoticeToast::HideLater() {
    co_await engine::WaitRealtime(kShowSeconds);
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(false);
}

bool NoticeToast::IsShowing() const { return _panel && _panel->ActiveSelf(); }

std::string NoticeToast::Message() const { return _text ? _text->Value : std::string(); }

}  // namespace game
