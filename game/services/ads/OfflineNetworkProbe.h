#pragma once

#include "game/services/ads/INetworkProbe.h"

namespace game {

// The headless twin of HttpProbe: answers "no network" at once and touches no network, so a
// seeded run without a window is the same on every machine.
class OfflineNetworkProbe : public INetworkProbe {
public:
    bool Done() const override { return true; }
    bool Succeeded() const override { return false; }
    void Wait() override {}
};

}  // namespace game
