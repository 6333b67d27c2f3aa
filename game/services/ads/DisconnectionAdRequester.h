#pragma once

#include "engine/core/Component.h"

namespace game {

class IMediationAdManager;
class InternetChecker;

// Asks for fresh ads once when the network comes back after it was seen missing.
class DisconnectionAdRequester : public engine::Component {
public:
    void OnCreated() override;
    void OnPhysicsStep() override;

    bool IsAdWasRequestedAfterDisconnect() const { return _isAdWasRequestedAfterDisconnect; }
    bool IsInternetAvailable() const;

private:
    InternetChecker* internetChecker = nullptr;
    IMediationAdManager* currentMediationAdManager = nullptr;
    bool _isAdWasRequestedAfterDisconnect = true;
    bool isConnectAfterDisconnect = false;
};

}  // namespace game
