#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/persistence/MetaFurnitureState.h"

#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace game {

class GameSaveManager;
class MetaManager;
class MetaRoom;

// One piece of furniture of a meta room. It is built in a base look (paid with blocks) or a
// premium look (blocks and a rewarded video); once a look was paid, switching back to it is free.
// Its build state lives in the save; whether each look was ever paid lives in the preferences,
// under keys made of its entity's name and its id. A state change moves the income per minute by
// the piece's coins per minute (c): +c for the base look, +2c for the premium one.
class MetaRoomFurniture : public engine::Component {
public:
    enum class FurnitureType { BaseFurniture = 0, PremiumFurniture = 1 };

    // The select button's icon bounce when a piece that is not built is chosen, in seconds.
    static constexpr float kIconBounceScale = 1.25f;
    static constexpr float kIconBounceSeconds = 0.15f;
    static constexpr float kIconShrinkSeconds = 0.5f;

    // Set by the builder before the piece is created.
    int _id = 0;
    bool _scaleAllAxis = false;  // false: a look grows up from the floor, its width stays
    float _animationDuration = 1.0f;  // seconds a look takes to grow in
    engine::Ease _easeShow = engine::Ease::OutBounce;
    engine::Ref<engine::Entity> _baseFurnitureParent;
    std::vector<engine::Ref<engine::Entity>> _baseFurnitureObjects;
    engine::Ref<engine::Entity> _premiumFurnitureParent;
    std::vector<engine::Ref<engine::Entity>> _premiumFurnitureObjects;
    engine::Ref<engine::Entity> _selectButton;  // grows while the piece's room is selected
    engine::Ref<engine::Entity> _selectButtonIcon;  // shown on pieces that are not built
    float _selectButtonScale = 1.0f;  // the select button's size while shown

    void Construct(MetaManager& metaManager, GameSaveManager& gameSaveManager);
    // Takes the saved state, hides both looks and the select button.
    void OnCreated() override;

    int Id() const { return _id; }
    MetaFurnitureState GetMetaFurnitureState() const { return _metaFurnitureState; }
    bool IsBuilt() const { return _metaFurnitureState != MetaFurnitureState::NotBuilt; }
    // Whether the base or premium look was paid once.
    bool IsBaseFurnitureBuying() const;
    void SetBaseFurnitureBuying();
    bool IsPremiumFurnitureBuying() const;
    void SetPremiumFurnitureBuying();
    std::string BaseBuyingKey() const;
    std::string PremiumBuyingKey() const;

    // The look of the saved state at once: nothing, or the built look at full size.
    void ShowSavedLook();
    // Moves the income, writes the save and grows the new look in; changes that are not one of
    // NotBuilt->Base, NotBuilt->Premium, Base->Premium and Premium->Base are ignored.
    void SetMetaBuildingState(MetaFurnitureState state);

    // The select button grows in (its icon only on a piece that is not built) or shrinks away.
    void ShowSelectButton();
    void HideSelectButton();
    void BounceSelectIcon();
    void ShrinkSelectIcon();

    MetaRoom* Room() const;
    const std::vector<engine::Ref<engine::Entity>>& LookObjects(FurnitureType type) const;

private:
    engine::Preferences* Prefs() const;
    float CoinsIncomePerMin() const;
    void HideLooks();
    void ShowLook(FurnitureType type, bool animate);
    glm::vec3 HiddenScale() const;

    MetaManager* _metaManager = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
    MetaFurnitureState _metaFurnitureState = MetaFurnitureState::NotBuilt;
};

}  // namespace game
