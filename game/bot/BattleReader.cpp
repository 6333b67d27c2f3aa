/*
 * Turns the live objects of a level into one plain snapshot per call. Read first decides whether
 * the stored references are still good, looks them up again if not, then fills a fresh view in
 * four passes: player, enemies, pickups, chests. The passes share only that view and the
 * references, and an empty reference is passed over, so a level that is losing its objects gives a
 * thinner view.
 */
#include "game/bot/BattleReader.h"

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/level/Chest.h"
#include "game/gameplay/level/CollectedObject.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerMovementController.h"

#include <algorithm>

namespace game {

namespace {

template <typename T>
std::vector<engine::Ref<T>> FindAll(const engine::World& world) {
    std::vector<engine::Ref<T>> found;
    for (T* component : world.FindAllOfType<T>()) found.emplace_back(component);
    return found;
}

// An empty list counts as nothing gone, so a level without chests does not force a new look-up on
// every read.
template <typename T>
bool AnyGone(const std::vector<engine::Ref<T>>& refs) {
    return std::any_of(refs.begin(), refs.end(), [](const engine::Ref<T>& ref) { return !ref; });
}

BattleView::PickupKind KindOf(const CollectedObject& pickup) {
    switch (pickup.GetCurrencyType()) {
        case CurrencyType::Soft: return BattleView::PickupKind::Coin;
        case CurrencyType::Hard: return BattleView::PickupKind::Gem;
        default: return BattleView::PickupKind::Key;
    }
}

}  // namespace

BattleView BattleReader::Read(const engine::World& world) {
    // The count goes down before the test: a look-up sets it to 30, the next 29 reads take it to
    // 1, and the 30th takes it to 0 and looks up again. Invalidate leaves 0, which becomes -1 here
    // with the same effect. This must come before the passes, since they read only the stored
    // references.
    if (--_framesToRescan <= 0 || LostSomething()) Rescan(world);
    BattleView view;
    ReadPlayer(view);
    ReadEnemies(view);
    ReadPickups(view);
    ReadChests(view);
    return view;
}

void BattleReader::Rescan(const engine::World& world) {
    _framesToRescan = kRescanFrames;
    _movement = world.FindFirstOfType<PlayerMovementController>();
    _health = world.FindFirstOfType<PlayerHealthController>();
    _enemies = FindAll<EnemyFacade>(world);
    _collectables = FindAll<CollectedObject>(world);
    _medKits = FindAll<MedKit>(world);
    _chests = FindAll<Chest>(world);
    _skinsToTry = FindAll<SkinForTestParent>(world);
}

bool BattleReader::LostSomething() const {
    // No player counts as a loss too, so the world is searched on every read until one appears.
    // The health controller and the skins to try are not watched here; they are refreshed along
    // with the rest.
    return !_movement || AnyGone(_enemies) || AnyGone(_collectables) || AnyGone(_medKits) || AnyGone(_chests);
}

void BattleReader::ReadPlayer(BattleView& view) const {
    const PlayerMovementController* movement = _movement.Get();
    const engine::RigidBody* weapon = movement ? movement->SwordRigidbody() : nullptr;
    const engine::Transform* hip = movement ? movement->RootBone() : nullptr;
    // Without a weapon body or a hip the view keeps HasPlayer false and its defaults, so HasPlayer
    // has to be checked before the other player fields are used.
    if (!weapon || !hip) return;
    view.HasPlayer = true;
    view.Weapon = weapon->Position();
    view.WeaponVelocity = weapon->Velocity();
    view.Hip = hip->Position();
    // The character's root stands where the level placed its feet.
    view.Floor = movement->GetTransform().Position().y;
    view.Stick = movement->CurrentStickMapping();
    if (const auto* hipBody = hip->GetEntity().GetComponent<engine::RigidBody>()) view.HipVelocity = hipBody->Velocity();
    if (const PlayerHealthController* health = _health.Get()) {
        view.Health = health->CurrentHealth();
        view.MaxHealth = health->MaxHealth();
    }
}

void BattleReader::ReadEnemies(BattleView& view) const {
    for (const auto& ref : _enemies) {
        const EnemyFacade* facade = ref.Get();
        if (!facade) continue;
        const EnemyBodyPartController* body = facade->BodyPartController();
        // The dead are only counted. Their broken parts are left out, so BrokenParts can fall when
        // an enemy dies: one with 3 broken parts takes 3 off it and adds 1 to DeadEnemies.
        if (facade->IsDead()) {
            ++view.DeadEnemies;
            continue;
        }
        BattleView::Enemy enemy;
        enemy.Id = facade->Id();
        enemy.Name = facade->GetEntity().Name();
        const engine::Transform* hip = facade->RootBone();
        enemy.Centre = hip ? hip->Position() : facade->GetTransform().Position();
        if (const EnemyHealthController* health = facade->HealthController()) enemy.Health = health->CurrentHealth();
        if (body) {
            for (const auto& partRef : body->BodyParts()) {
                const EnemyBodyPart* part = partRef.Get();
                if (!part) continue;
                if (part->IsDestroyed()) {
                    ++view.BrokenParts;
                    continue;
                }
                if (part->GetDestructionType() == DestructionType::Indestructible) continue;
                enemy.Parts.push_back({part->WorldPosition(), part->GetDestructionType() == DestructionType::Killing});
            }
        }
        // With no breakable part left, or no body part controller, the centre stands in as a
        // non-killing target, so each listed enemy has at least one part to aim at.
        if (enemy.Parts.empty()) enemy.Parts.push_back({enemy.Centre, false});
        view.EnemyHealth += enemy.Health;
        view.Enemies.push_back(std::move(enemy));
    }
}

void BattleReader::ReadPickups(BattleView& view) const {
    for (const auto& ref : _collectables) {
        const CollectedObject* pickup = ref.Get();
        // IsActive must be false and IsActiveAndEnabled true for a pickup to be listed: the two
        // are separate questions.
        if (!pickup || pickup->IsActive() || !pickup->IsAvailableToCollect() || !pickup->IsActiveAndEnabled()) continue;
        view.Pickups.push_back({pickup->Id(), KindOf(*pickup), pickup->GetTransform().Position()});
    }
    for (const auto& ref : _medKits) {
        const MedKit* kit = ref.Get();
        if (!kit || !kit->IsEnable() || kit->IsUsed()) continue;
        view.Pickups.push_back({kit->Id(), BattleView::PickupKind::MedKit, kit->GetTransform().Position()});
    }
    for (const auto& ref : _skinsToTry) {
        const SkinForTestParent* skin = ref.Get();
        if (!skin || skin->IsPickedUp() || !skin->IsActiveAndEnabled()) continue;
        view.Pickups.push_back({skin->Id(), BattleView::PickupKind::Skin, skin->GetTransform().Position()});
    }
}

void BattleReader::ReadChests(BattleView& view) const {
    for (const auto& ref : _chests) {
        const Chest* chest = ref.Get();
        if (!chest || chest->IsDestroy() || !chest->IsActiveAndEnabled()) continue;
        // The chest's own position serves only when it has no box.
        const auto* box = chest->GetComponent<engine::BoxCollider>();
        view.Chests.push_back({chest->Id(), box ? box->WorldCenter() : chest->GetTransform().Position()});
    }
}

}  // namespace game
