/*
 * Polls the network on each physics step and lets one ad request through per outage: an offline
 * step clears both flags, and the first online step after it sets them and calls RequestAllAds.
 */
#include "game/services/ads/DisconnectionAdRequester.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InternetChecker.h"

namespace game {

void DisconnectionAdRequester::OnCreated() {
    internetChecker = GetComponent<InternetChecker>();
    currentMediationAdManager = GetComponent<AdsManager>();
}

bool DisconnectionAdRequester::IsInternetAvailable() const {
    return internetChecker && internetChecker->IsInternetAvilable();
}

void DisconnectionAdRequester::OnPhysicsStep() {
    if (!IsInternetAvailable()) {
        isConnectAfterDisconnect = false;
        _isAdWasRequestedAfterDisconnect = false;
        return;
    }
    isConnectAfterDisconnect = true;
    // This flag starts out true, so a game launched online requests nothing here until a step has
    // found the network missing.
    if (_isAdWasRequestedAfterDisconnect) return;
    engine::Log::Info("Ads was requested after network connect");
    _isAdWasRequestedAfterDisconnect = true;
    if (currentMediationAdManager) currentMediationAdManager->RequestAllAds();
}

}  // namespace game
