#pragma once

#include "engine/core/Component.h"
#include "game/services/ads/sdk/IAdPresenter.h"

#include <string>

namespace engine {
class Entity;
class Scene;
class Text;
}  // namespace engine

namespace game {

class IAdMediationSdk;
class VexaroContext;

// Shows the full-screen ads of the mediation SDK in a window: a screen naming the ad and its kind,
// the seconds left, and a close button. An ad stays after its end until the player closes it; a
// rewarded ad closed before its end pays nothing, which the overlay says while it plays.
class AdOverlay : public engine::Component, public IAdPresenter {
public:
    static constexpr int kSortOrder = 1000;

    // Builds the overlay, hidden, as a top-level object of the scene; it presents the ads once created.
    static AdOverlay& Build(engine::Scene& scene);

    void Construct(VexaroContext& context);
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnAdOpened(const AdPlayback& playback) override;
    void OnAdClosed(const AdPlayback& playback) override;
    bool ClosesWhenFinished() const override { return false; }

    bool IsShowing() const;
    // The close button: ends the ad now.
    void CloseAd();
    std::string CountdownText() const;
    std::string NoteText() const;

private:
    void Refresh();

    IAdMediationSdk* _sdk = nullptr;
    engine::Ref<engine::Entity> _panel;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Text> _note;
};

}  // namespace game
