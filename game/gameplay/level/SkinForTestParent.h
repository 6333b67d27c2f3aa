#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace game {

class GameSaveManager;
class SkinForTestUnit;

// A try-a-skin pickup in a level: it shows one locked skin (a weapon or a body form), which the
// player wears for the rest of the level on taking it and may keep for a video at the level's end.
// A skin the player already owns is swapped for a random locked one of the same type; with none
// left, or once a skin of its type is bought, the pickup goes.
class SkinForTestParent : public engine::Component {
public:
    // Seconds the taken pickup takes to shrink away.
    static constexpr float kShrinkSeconds = 0.3f;

    void Construct(GameSaveManager& gameSaveManager);
    void SetUnits(SkinForTestUnit& current, const std::vector<SkinForTestUnit*>& weaponUnits,
                  const std::vector<SkinForTestUnit*>& bodyUnits, engine::ParticleSystem* pickupFX);

    void OnCreated() override;
    void OnDestroyed() override;

    // Called by the player's pick-up trigger.
    void Pickup();
    bool IsPickedUp() const { return _pickedUp; }
    SkinForTestUnit* CurrentSkinForTestUnit() const;

private:
    void ChooseSkin();
    void Remove();
    void OnBuyNewWeapon();
    void OnBuyNewBody();

    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<SkinForTestUnit> _currentSkinForTestUnit;
    engine::Ref<engine::ParticleSystem> _pickupFX;
    std::vector<engine::Ref<SkinForTestUnit>> _allWeaponUnits;
    std::vector<engine::Ref<SkinForTestUnit>> _allBodyUnits;
    engine::Tween _shrink;
    bool _pickedUp = false;
};

}  // namespace game
