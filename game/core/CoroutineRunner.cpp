#include "game/core/CoroutineRunner.h"

#include "engine/core/World.h"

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
