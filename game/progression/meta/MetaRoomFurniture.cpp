/*
 * Keeps one piece's state, visible look and share of the income in step. The state is loaded in
 * OnCreated, shown by ShowSavedLook and changed through SetMetaBuildingState, which works out the
 * income from the old and new state. Both ways of showing a look go through HideLooks first, so at
 * most one look is left standing. The select button and its icon are scaled separately: the button
 * follows the room's selection, the icon whether the piece is built.
 */
#include "game/progression/meta/MetaRoomFurniture.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/meta/MetaManager.h"
#include "game/progression/meta/MetaRoom.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

// Has to run before OnCreated, which uses the save manager without a null check.
void MetaRoomFurniture::Construct(MetaManager& metaManager, GameSaveManager& gameSaveManager) {
    _metaManager = &metaManager;
    _gameSaveManager = &gameSaveManager;
}

void MetaRoomFurniture::OnCreated() {
    try {
        // If the lookup throws std::invalid_argument, the member keeps its default, NotBuilt;
        // other exceptions pass through.
        _metaFurnitureState = _gameSaveManager->GetMetaDataSaveByID(_id)._metaFurnitureState;
    } catch (const std::invalid_argument& missing) {
        engine::Log::Error("{}: {}; the piece starts not built", GetEntity().Name(), missing.what());
    }
    // Both looks stay hidden, even for a built piece, until MetaManager::OnStart calls
    // ShowSavedLook.
    HideLooks();
    if (engine::Entity* button = _selectButton.Get()) button->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

engine::Preferences* MetaRoomFurniture::Prefs() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems ? &systems->Prefs() : nullptr;
}

std::string MetaRoomFurniture::BaseBuyingKey() const {
    // An entity named "Sofa" with id 3 gives "Sofa_IsBaseFurnitureBuying_3". Renaming the entity
    // or changing the id leads to a new key that reads 0, and the look counts as not paid.
    return fmt::format("{}_IsBaseFurnitureBuying_{}", GetEntity().Name(), _id);
}

std::string MetaRoomFurniture::PremiumBuyingKey() const {
    return fmt::format("{}_IsPremiumFurnitureBuying_{}", GetEntity().Name(), _id);
}

bool MetaRoomFurniture::IsBaseFurnitureBuying() const {
    const engine::Preferences* prefs = Prefs();
    return prefs && prefs->GetInt(BaseBuyingKey(), 0) == 1;
}

void MetaRoomFurniture::SetBaseFurnitureBuying() {
    if (engine::Preferences* prefs = Prefs()) prefs->SetInt(BaseBuyingKey(), 1);
}

bool MetaRoomFurniture::IsPremiumFurnitureBuying() const {
    const engine::Preferences* prefs = Prefs();
    return prefs && prefs->GetInt(PremiumBuyingKey(), 0) == 1;
}

void MetaRoomFurniture::SetPremiumFurnitureBuying() {
    if (engine::Preferences* prefs = Prefs()) prefs->SetInt(PremiumBuyingKey(), 1);
}

float MetaRoomFurniture::CoinsIncomePerMin() const {
    const MetaConfig::BuildingSettings* settings = _gameSaveManager->GetMetaConfig().GetBuildingSettingsByID(_id);
    // A piece without configuration yields 0, so its state can still change but the income does
    // not move.
    return settings ? settings->CoinsIncomePerMin : 0.0f;
}

MetaRoom* MetaRoomFurniture::Room() const { return GetEntity().GetComponentInParent<MetaRoom>(); }

const std::vector<engine::Ref<engine::Entity>>& MetaRoomFurniture::LookObjects(FurnitureType type) const {
    return type == FurnitureType::BaseFurniture ? _baseFurnitureObjects : _premiumFurnitureObjects;
}

// With _scaleAllAxis off only the height is flattened, so the look rises at its full width and
// depth.
glm::vec3 MetaRoomFurniture::HiddenScale() const { return _scaleAllAxis ? glm::vec3(0.0f) : glm::vec3(1.0f, 0.0f, 1.0f); }

void MetaRoomFurniture::HideLooks() {
    for (FurnitureType type : {FurnitureType::BaseFurniture, FurnitureType::PremiumFurniture}) {
        for (const auto& object : LookObjects(type)) {
            if (engine::Entity* part = object.Get()) {
                // A grow-in still running would go on writing the scale and bring the hidden part
                // back.
                engine::Tweens::KillAll(*part);
                part->GetTransform().SetLocalScale(HiddenScale());
            }
        }
    }
    if (engine::Entity* parent = _baseFurnitureParent.Get()) parent->SetActive(false);
    if (engine::Entity* parent = _premiumFurnitureParent.Get()) parent->SetActive(false);
}

void MetaRoomFurniture::ShowLook(FurnitureType type, bool animate) {
    // Besides removing the other look, this sets the parts to HiddenScale, which is where the
    // animated growth below starts.
    HideLooks();
    engine::Entity* parent =
        (type == FurnitureType::BaseFurniture ? _baseFurnitureParent : _premiumFurnitureParent).Get();
    if (parent) parent->SetActive(true);
    for (const auto& object : LookObjects(type)) {
        engine::Entity* part = object.Get();
        if (!part) continue;
        if (!animate) {
            part->GetTransform().SetLocalScale(glm::vec3(1.0f));
            continue;
        }
        engine::Tweens::DoScale(part->GetTransform(), glm::vec3(1.0f), _animationDuration).SetEase(_easeShow);
    }
}

void MetaRoomFurniture::ShowSavedLook() {
    switch (_metaFurnitureState) {
        case MetaFurnitureState::NotBuilt: HideLooks(); break;
        case MetaFurnitureState::BaseBuilding: ShowLook(FurnitureType::BaseFurniture, false); break;
        case MetaFurnitureState::PremiumBuilding: ShowLook(FurnitureType::PremiumFurniture, false); break;
    }
}

// With c = 5, building the base look adds 5 and the premium one 10. Going from base to premium
// takes 5 and adds 10, a net +5; going back takes 10 and adds 5, a net -5. The income thus always
// follows the look that stands, whatever was paid before.
void MetaRoomFurniture::SetMetaBuildingState(MetaFurnitureState state) {
    const float c = CoinsIncomePerMin();
    const MetaFurnitureState old = _metaFurnitureState;
    using State = MetaFurnitureState;
    if (old == State::NotBuilt && state == State::BaseBuilding) {
        _metaManager->AddIncomePerMinute(c);
    } else if (old == State::NotBuilt && state == State::PremiumBuilding) {
        _metaManager->AddIncomePerMinute(2.0f * c);
    } else if (old == State::BaseBuilding && state == State::PremiumBuilding) {
        // SetIncomePerMinute clamps at 0 after each call, so two steps can differ from one. With a
        // stored income of 1 and c = 3, taking 3 gives 0 and adding 6 gives 6, where a single +3
        // would give 4.
        _metaManager->AddIncomePerMinute(-c);
        _metaManager->AddIncomePerMinute(2.0f * c);
    } else if (old == State::PremiumBuilding && state == State::BaseBuilding) {
        _metaManager->AddIncomePerMinute(-2.0f * c);
        _metaManager->AddIncomePerMinute(c);
    } else {
        // Reached when the state stays the same or would return to NotBuilt; leaving here avoids a
        // needless save and a replayed animation.
        return;
    }
    _gameSaveManager->SetMetaBuildingState(_id, state);
    // IsBuilt reads this member, so it must be set before MetaManager refreshes the padlocks.
    _metaFurnitureState = state;
    ShowLook(state == State::BaseBuilding ? FurnitureType::BaseFurniture : FurnitureType::PremiumFurniture, true);
}

void MetaRoomFurniture::ShowSelectButton() {
    if (engine::Entity* icon = _selectButtonIcon.Get()) {
        engine::Tweens::KillAll(*icon);
        // The icon takes its final size at once, because the button it belongs to does the
        // growing. Ending its tweens first stops an unfinished bounce or shrink from overriding
        // that size.
        icon->GetTransform().SetLocalScale(glm::vec3(IsBuilt() ? 0.0f : 1.0f));
    }
    if (engine::Entity* button = _selectButton.Get()) {
        engine::Tweens::KillAll(*button);
        engine::Tweens::DoScale(button->GetTransform(), glm::vec3(_selectButtonScale), MetaManager::kSelectButtonSeconds)
            .SetUpdate(true);
    }
}

void MetaRoomFurniture::HideSelectButton() {
    if (engine::Entity* button = _selectButton.Get()) {
        engine::Tweens::KillAll(*button);
        engine::Tweens::DoScale(button->GetTransform(), glm::vec3(0.0f), MetaManager::kSelectButtonSeconds).SetUpdate(true);
    }
}

void MetaRoomFurniture::BounceSelectIcon() {
    engine::Entity* icon = _selectButtonIcon.Get();
    // The icon of a built piece is scaled to 0, and the bounce would end by leaving it at 1,
    // visible again.
    if (!icon || IsBuilt()) return;
    engine::Tweens::KillAll(*icon);
    // The second half starts only when the first completes, and the icon may be gone by then, so
    // the callback holds a reference it can test. The whole bounce takes 2 * 0.15 = 0.3 s.
    engine::Ref<engine::Entity> iconRef(*icon);
    engine::Tweens::DoScale(icon->GetTransform(), glm::vec3(kIconBounceScale), kIconBounceSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true)
        .OnComplete([iconRef] {
            if (engine::Entity* alive = iconRef.Get()) {
                engine::Tweens::DoScale(alive->GetTransform(), glm::vec3(1.0f), kIconBounceSeconds)
                    .SetEase(engine::Ease::OutQuad)
                    .SetUpdate(true);
            }
        });
}

// Does not look at the state itself; MetaManager calls it right after a purchase, when the icon is
// no longer wanted.
void MetaRoomFurniture::ShrinkSelectIcon() {
    if (engine::Entity* icon = _selectButtonIcon.Get()) {
        engine::Tweens::KillAll(*icon);
        engine::Tweens::DoScale(icon->GetTransform(), glm::vec3(0.0f), kIconShrinkSeconds).SetUpdate(true);
    }
}

}  // namespace game
