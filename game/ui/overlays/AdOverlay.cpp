/*
 * Puts the mediation SDK's current ad on screen and passes the close press back to the SDK. Build
 * lays out a hidden panel, Construct takes the SDK from the context, and OnCreated registers the
 * overlay as its presenter. From then on OnAdOpened and OnAdClosed switch the panel, while OnFrame
 * redraws the countdown and note. The overlay keeps no copy of the ad's state: Refresh asks the
 * SDK for the playback each time.
 */
#include "game/ui/overlays/AdOverlay.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/services/ads/sdk/IAdMediationSdk.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"
#include "game/ui/overlays/OverlayCanvas.h"

#include <cmath>

namespace game {

namespace {

const glm::vec4 kAdBackground{0.05f, 0.06f, 0.1f, 1.0f};
const glm::vec4 kAdPicture{0.22f, 0.3f, 0.5f, 1.0f};

}  // namespace

AdOverlay& AdOverlay::Build(engine::Scene& scene) {
    // Loaded on the first call and kept for later ones, so a second build reuses the same look.
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = OverlayCanvas(scene, "AdOverlay", kSortOrder, style);
    scene.BeginBatch();
    AdOverlay& overlay = root.AddComponent<AdOverlay>();
    engine::Entity& panel = factory.Panel(root, "AdScreen", UiPlacement::Fill(), kAdBackground, "");
    factory.Panel(panel, "AdPicture", UiPlacement::At({0.5f, 0.55f}, {900.0f, 900.0f}), kAdPicture);
    overlay._title = factory.Label(panel, "AdTitle", "Advertisement", UiPlacement::At({0.5f, 0.62f}, {860.0f, 140.0f}),
                                   style.HeaderFontSize, style.TitleColour)
                         .GetComponent<engine::Text>();
    overlay._countdown = factory.Label(panel, "AdCountdown", "", UiPlacement::At({0.5f, 0.48f}, {600.0f, 220.0f}),
                                       style.TitleFontSize * 1.6f, style.TextColour)
                             .GetComponent<engine::Text>();
    overlay._note = factory.Label(panel, "AdNote", "", UiPlacement::At({0.5f, 0.25f}, {960.0f, 120.0f}),
                                  style.BodyFontSize, style.TextColour)
                        .GetComponent<engine::Text>();
    // The button's callback holds a Ref and tests it, so a press that comes after the overlay is
    // gone does nothing.
    engine::Ref<AdOverlay> self(overlay);
    factory.TextButton(panel, "AdCloseButton", "Close",
                       UiPlacement{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-style.Margin, -style.Margin - 60.0f},
                                   {300.0f, 130.0f}},
                       style.SecondaryButtonColour,
                       [self] {
                           if (self) self->CloseAd();
                       },
                       style.BodyFontSize);
    overlay._panel = panel;
    // The panel is switched off, not the root that carries the component, so hiding the window
    // leaves the component's own entity active.
    panel.SetActive(false);
    scene.EndBatch();
    return overlay;
}

void AdOverlay::Construct(VexaroContext& context) { _sdk = &context.AdMediation(); }

// Construct has to run before this: with no SDK set, the overlay returns here without registering.
void AdOverlay::OnCreated() {
    if (!_sdk) return;
    _sdk->SetPresenter(this);
    // An ad already on screen (shown before the overlay existed) is drawn from now on.
    if (const AdPlayback* playback = _sdk->ShowingAd()) OnAdOpened(*playback);
}

void AdOverlay::OnDestroyed() {
    // Takes the pointer to this component back out of the SDK, which would otherwise be left with
    // a dangling presenter.
    if (_sdk) _sdk->SetPresenter(nullptr);
}

void AdOverlay::OnAdOpened(const AdPlayback& playback) {
    if (engine::Text* title = _title.Get()) {
        title->Value = UiFactory::Translate(GetWorld(), "Advertisement") + " - " + playback.Info.NetworkName;
    }
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(true);
    // Fills the countdown and note at once, so the panel doesn't open with the texts of the ad
    // before it.
    Refresh();
}

void AdOverlay::OnAdClosed(const AdPlayback&) {
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(false);
}

bool AdOverlay::IsShowing() const { return _panel && _panel->ActiveSelf(); }

// Leaves the panel as it is; hiding it is the work of OnAdClosed.
void AdOverlay::CloseAd() {
    if (_sdk) _sdk->CloseShowingAd();
}

void AdOverlay::OnFrame() {
    if (IsShowing()) Refresh();
}

void AdOverlay::Refresh() {
    const AdPlayback* playback = _sdk ? _sdk->ShowingAd() : nullptr;
    if (!playback) return;
    if (engine::Text* countdown = _countdown.Get()) {
        // Rounds up, so 2.3 seconds left reads "3" and 0.4 still reads "1"; a finished ad shows no
        // number.
        countdown->Value = playback->Finished() ? std::string() : std::to_string(static_cast<int>(std::ceil(playback->Remaining())));
    }
    if (engine::Text* note = _note.Get()) {
        const bool rewarded = playback->Info.Format == AdFormat::Rewarded;
        const char* term = !rewarded ? "" : playback->RewardGranted ? "Reward earned!" : "Watch to the end for your reward";
        note->Value = UiFactory::Translate(GetWorld(), term);
    }
}

std::string AdOverlay::CountdownText() const { return _countdown ? _countdown->Value : std::string(); }

std::string AdOverlay::NoteText() const { return _note ? _note->Value : std::string(); }

}  // namespace game
