/*
 * Brings the services up from one root entity. OnCreated rejects a root that is nested, lacks
 * settings or duplicates a live one; the accepted root records itself in the static reference, is
 * kept across scenes and starts LoadingSequence. That sequence loads the player settings, then
 * waits for consent before it reports success. Construct has to run before OnCreated, which reads
 * the context.
 */
#include "game/services/vexaro/VexaroInternalBehaviour.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/attribution/AttributionService.h"
#include "game/services/vexaro/Settings.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

void VexaroInternalBehaviour::Construct(VexaroContext& context) { _context = &context; }

std::string VexaroInternalBehaviour::ColorTag(unsigned char red, unsigned char green, unsigned char blue,
                                              const std::string& text) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", red, green, blue, text);
}

void VexaroInternalBehaviour::OnCreated() {
    if (GetTransform().Parent() != nullptr) {
        engine::Log::Error("[Vexaro SDK] Vexaro prefab must be at the Root level.");
        return;
    }
    // A null context counts as missing settings, so past the check below LoadingSequence can use
    // both the context and the settings unchecked.
    _vexaroSettings = _context ? _context->SettingsAsset() : std::nullopt;
    if (!_vexaroSettings) {
        engine::Log::Error("[Vexaro SDK] Cannot find Vexaro settings file.");
        return;
    }
    // A second root, for instance from a scene loaded again, removes its whole entity and leaves
    // the first in charge.
    if (_instance && _instance.Get() != this) {
        GetEntity().Destroy();
        return;
    }
    _instance = this;
    GetWorld().KeepAcrossScenes(GetEntity());
    StartSequence(LoadingSequence());
}

engine::Sequence VexaroInternalBehaviour::LoadingSequence() {
    Settings::Load(*_vexaroSettings);
    IAdMediationSdk& mediation = _context->AdMediation();
    engine::Log::Info("[Vexaro SDK] MediationSdk.HasUserConsent:{}", mediation.HasUserConsent() ? "True" : "False");
    engine::Log::Info("[Vexaro SDK] MediationSdk.IsUserConsentSet:{}", mediation.IsUserConsentSet() ? "True" : "False");
    // The condition holds a reference to the mediation SDK, so the context must outlive this wait.
    co_await engine::WaitUntil([&mediation] { return mediation.IsUserConsentSet(); });
    engine::Log::Info("[Vexaro SDK] MediationSdk.IsUserConsentSet now is TRUE, init all SDKs");
    co_await NotificationsStep();
    engine::Log::Info("{}", ColorTag(0x00, 0xFF, 0x00, "[Vexaro SDK] VexaroSDK initialized!"));
}

// The notification service starts itself; this step only gives it its frame.
engine::Sequence VexaroInternalBehaviour::NotificationsStep() { co_await engine::NextFrame(); }

void VexaroInternalBehaviour::OnApplicationPause(bool paused) {
    // Only a resume of the accepted root goes on; a rejected one must not start a session too.
    if (paused || !_context || _instance.Get() != this) return;
    AttributionService::StartSession(*_context);
}

}  // namespace game
