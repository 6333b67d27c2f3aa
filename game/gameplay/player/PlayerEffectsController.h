#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace game {

// The character's rage look (particle systems and a cape, shown while rage mode lasts) and its
// confetti burst, which plays when the level is won.
class PlayerEffectsController : public engine::Component {
public:
    void SetEffects(std::vector<engine::Ref<engine::ParticleSystem>> rageModeFX, engine::Entity* cape,
                    engine::ParticleSystem* confettiFX);

    void ShowRageEffects();
    void HideRageEffects();
    void PlayConfettiFX();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _rageModeFX;
    engine::Ref<engine::Entity> _cape;
    engine::Ref<engine::ParticleSystem> _confettiFX;
};

}  // namespace game
