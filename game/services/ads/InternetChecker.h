#pragma once

#include "engine/core/Component.h"
#include "game/services/ads/INetworkProbe.h"

#include <memory>

namespace game {

class VexaroContext;

// Watches the network: every 5 s of physics time, when no probe is running, one plain HTTP GET of
// the configured probe address. The network counts as there when the last probe ended without error.
// Headless runs ask the offline twin instead (no network, never a connection) unless the build
// settings' headlessInternetProbe turns the real probe on.
class InternetChecker : public engine::Component {
public:
    void Construct(VexaroContext& context);
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    bool IsInternetAvilable() const { return _isInternetAvilable; }
    bool IsProbing() const { return static_cast<bool>(_probe); }
    // Blocks until a running probe has ended; its result is taken at the next physics step.
    void WaitForProbe();

    float coldownTime = 5.0f;

private:
    void StartProbe();

    std::string _address;
    double _timeoutSeconds = 5.0;
    bool _realProbe = true;
    bool _isInternetAvilable = false;
    bool _missingAddressLogged = false;
    std::unique_ptr<INetworkProbe> _probe;
    float counter = 0.0f;
};

}  // namespace game
