#pragma once

#include "engine/core/Component.h"

namespace game {

class VexaroContext;

// Starts the attribution SDK once the user's consent is known, with the build's configuration.
class AttributionService : public engine::Component {
public:
    void Construct(VexaroContext& context) { _context = &context; }
    void OnStart() override;

    // Starts (or resumes) a session; a failure is logged and play goes on.
    static void StartSession(VexaroContext& context);

private:
    engine::Sequence StartAfterConsent();

    VexaroContext* _context = nullptr;
};

}  // namespace game
