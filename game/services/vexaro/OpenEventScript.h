#pragma once

#include "engine/core/Component.h"

namespace game {

class VexaroContext;

// Reports the app-open event on every launch and the day-1 retention event on a launch 24 to 48
// hours after the first one, to the attribution SDK.
class OpenEventScript : public engine::Component {
public:
    static constexpr const char* kLaunchDateKey = "LaunchDate";

    void Construct(VexaroContext& context) { _context = &context; }
    void OnEnabled() override;

    static void RetentionEvent();

private:
    VexaroContext* _context = nullptr;
    bool _wasEnabled = false;
};

}  // namespace game
