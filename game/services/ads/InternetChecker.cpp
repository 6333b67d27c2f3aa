/*
 * Keeps one probe at a time and turns its answer into a connectivity flag. Each physics step first
 * collects a finished probe, then starts the next one if the cooldown has passed.
 */
#include "game/services/ads/InternetChecker.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/services/ads/HttpProbe.h"
#include "game/services/ads/OfflineNetworkProbe.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

void InternetChecker::Construct(VexaroContext& context) {
    _address = context.Build().InternetProbeAddress;
    _timeoutSeconds = context.Build().InternetProbeTimeoutSeconds;
    _realProbe = !context.Headless() || context.Build().HeadlessInternetProbe;
}

void InternetChecker::OnPhysicsStep() {
    counter += GetTime().DeltaTime();
    if (_probe && _probe->Done()) {
        _isInternetAvilable = _probe->Succeeded();
        _probe.reset();
    }
    // The counter also runs during a probe: with a 5 s cooldown, a probe that ends after 6 s is
    // followed by a new one in the same step.
    if (!_probe && counter >= coldownTime) {
        StartProbe();
        counter = 0.0f;
    }
}

void InternetChecker::StartProbe() {
    if (!_realProbe) {
        _probe = std::make_unique<OfflineNetworkProbe>();
        return;
    }
    if (_address.empty()) {
        // Without an address this is reached again after each cooldown, so the flag keeps the
        // warning to one.
        if (!_missingAddressLogged) {
            _missingAddressLogged = true;
            engine::Log::Warning("[Vexaro SDK] No internet probe address is set; the network counts as missing");
        }
        return;
    }
    _probe = std::make_unique<HttpProbe>(_address, _timeoutSeconds);
}

void InternetChecker::WaitForProbe() {
    if (_probe) _probe->Wait();
}

void InternetChecker::OnDestroyed() { _probe.reset(); }

}  // namespace game
