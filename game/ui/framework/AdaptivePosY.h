#pragma once

#include "engine/core/Component.h"
#include "game/ui/framework/ResolutionConfig.h"

#include <memory>

namespace game {

// Moves its element up or down by the offset the resolution config gives the current screen size,
// once, when created.
class AdaptivePosY : public engine::Component {
public:
    explicit AdaptivePosY(std::shared_ptr<const ResolutionConfig> resolutionConfig)
        : _resolutionConfig(std::move(resolutionConfig)) {}

    void OnCreated() override;

private:
    std::shared_ptr<const ResolutionConfig> _resolutionConfig;
};

}  // namespace game
