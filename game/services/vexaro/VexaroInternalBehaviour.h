#pragma once

#include "engine/core/Component.h"
#include "game/services/vexaro/VexaroSettings.h"

#include <optional>

namespace game {

class VexaroContext;

// The services root: loads the settings asset, keeps one root alive across scenes, loads the
// services' player settings and waits for the user's consent (which the ad manager asks for), then
// reports that the services are up. Restarts the attribution session whenever the game is resumed.
class VexaroInternalBehaviour : public engine::Component {
public:
    void Construct(VexaroContext& context);
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;

    // The live root, or nothing.
    static VexaroInternalBehaviour* Instance() { return _instance.Get(); }
    const std::optional<VexaroSettings>& LoadedSettings() const { return _vexaroSettings; }

    static std::string ColorTag(unsigned char red, unsigned char green, unsigned char blue, const std::string& text);

private:
    engine::Sequence LoadingSequence();
    engine::Sequence NotificationsStep();

    static inline engine::Ref<VexaroInternalBehaviour> _instance;
    std::optional<VexaroSettings> _vexaroSettings;
    VexaroContext* _context = nullptr;
};

}  // namespace game
