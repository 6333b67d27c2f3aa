#pragma once

#include "engine/core/Component.h"

namespace game {

// A host for timed sequences that must outlive the object that started them. The first runner
// made is the shared one and is kept across scene loads; later ones remove themselves.
class CoroutineRunner : public engine::Component {
public:
    static CoroutineRunner* Instance() { return _instance.Get(); }

    void OnCreated() override;
    void OnEnabled() override;

private:
    bool _remoteConfigStarted = false;
    static engine::Ref<CoroutineRunner> _instance;
};

}  // namespace game
