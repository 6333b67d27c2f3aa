/*
 * Holds back the attribution session until the mediation SDK reports that consent is set, then
 * starts it with the build's token and environment.
 */
#include "game/services/attribution/AttributionService.h"

#include "engine/log/Log.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

void AttributionService::OnStart() {
    if (_context) StartSequence(StartAfterConsent());
}

engine::Sequence AttributionService::StartAfterConsent() {
    IAdMediationSdk& mediation = _context->AdMediation();
    co_await engine::WaitUntil([&mediation] { return mediation.IsUserConsentSet(); });
    StartSession(*_context);
}

void AttributionService::StartSession(VexaroContext& context) {
    try {
        // Start throws std::invalid_argument for an empty app token; caught here, it does not
        // break the sequence that waited for consent.
        context.Attribution().Start({context.Build().AttributionAppToken, context.Build().AttributionEnvironment});
    } catch (const std::exception& error) {
        engine::Log::Error("[Vexaro SDK] Attribution cannot start: {}", error.what());
    }
}

}  // namespace game
