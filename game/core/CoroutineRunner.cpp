/*
 * Makes the first runner the shared instance and lets it alone start the remote configuration.
 */
#include "game/core/CoroutineRunner.h"

#include "engine/core/World.h"
#include "game/services/config/RemoteConfigs.h"

namespace game {

engine::Ref<CoroutineRunner> CoroutineRunner::_instance;

void CoroutineRunner::OnCreated() {
    if (!_instance) {
        GetWorld().KeepAcrossScenes(GetEntity());
        _instance = this;
    } else if (_instance.Get() != this) {
        GetEntity().Destroy();
    }
}

}  // namespace game

namespace game {

void CoroutineRunner::OnEnabled() {
    // The flag prevents a second start when the runner is enabled again; a duplicate fails the
    // instance test.
    if (_remoteConfigStarted || _instance.Get() != this) return;
    _remoteConfigStarted = true;
    StartSequence(RemoteConfigs::InitializeSequence());
}

}  // namespace game
