/*
 * Turns a view of the battle into one stick push per call. Plan first lets Choose pick a goal in a
 * fixed order (med kit, pickup, chest, enemy, idle circle) and work out its push, then lets
 * PullFree replace that push while the weapon is stuck. Striking a chest and fighting an enemy
 * share one swing planner, so a change of target has to restart it. Pickups and chests that took
 * too long share one set of given-up ids, which the searches skip until NewLevel clears it.
 */
#include "game/bot/PlayPlanner.h"

#include "engine/core/Random.h"
#include "game/bot/BotSteering.h"

#include <cmath>
#include <limits>
#include <vector>

namespace game {

namespace {

// Seconds for one turn of the idle circle, and its push.
constexpr double kWanderTurnSeconds = 2.5;
// Kept under the 0.5 that PullFree asks of a wished push, so idle circling never counts as being
// held fast.
constexpr float kWanderPush = 0.4f;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

// Packs the generation into the high 32 bits and the index into the low ones: generation 2, index
// 5 gives 0x200000005. Ids that share an index but differ in generation stay apart in the given-up
// set.
uint64_t Key(engine::ObjectId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

}  // namespace

// The negative _anchorSince makes the next PullFree call plant a fresh anchor instead of measuring
// from a place in the last level.
void PlayPlanner::NewLevel() {
    _anchorSince = -1.0;
    _pullUntil = -1.0;
    _goal = Goal::Wander;
    _swing.Reset();
    _enemy = {};
    _pickup = {};
    _chest = {};
    _givenUp.clear();
}

// Choose runs even while a pull is under way, so goals, patience clocks and strokes move on
// although their push is overridden.
glm::vec2 PlayPlanner::Plan(const BattleView& view, double now, engine::Random& random) {
    const glm::vec2 wished = Choose(view, now, random);
    if (!view.HasPlayer) return wished;
    return PullFree(Flat(view.Weapon), wished, now, random).value_or(wished);
}

std::optional<glm::vec2> PlayPlanner::PullFree(const glm::vec2& weapon, const glm::vec2& wished, double now,
                                               engine::Random& random) {
    if (now < _pullUntil) return _pull;
    if (_anchorSince < 0.0 || glm::length(weapon - _anchor) >= kStuckDistance) {
        _anchor = weapon;
        _anchorSince = now;
        return std::nullopt;
    }
    // A weapon at rest because it was asked to rest is not held fast.
    if (now - _anchorSince < kStuckSeconds || glm::length(wished) < 0.5f) return std::nullopt;
    // Held fast: back off from the way it was pushing, turned well to one side.
    _pull = BotSteering::Rotate(-BotSteering::Full(wished), random.Range(-1.2f, 1.2f));
    _pullUntil = now + kPullFreeSeconds;
    // Restarting the clock here gives the weapon time to move before it is judged again; otherwise
    // one pull would follow straight on another.
    _anchorSince = now;
    return _pull;
}

glm::vec2 PlayPlanner::Choose(const BattleView& view, double now, engine::Random& random) {
    if (!view.HasPlayer) {
        _goal = Goal::Wander;
        return Wander(now);
    }
    const glm::vec2 weapon = Flat(view.Weapon);
    // The first test keeps a view without a maximum health from counting as hurt. The limit itself
    // is not low: of 100 health, 50 is fine and 49 is hurt.
    const bool hurt = view.MaxHealth > 0.0f && view.Health < view.MaxHealth * kLowHealth;
    // Measured from the hip because the body fetches the kit. With no kit to be had, a hurt hero
    // falls through to the other goals.
    if (const BattleView::Pickup* kit = hurt ? NearestPickup(view, Flat(view.Hip), true) : nullptr) {
        _goal = Goal::MedKit;
        return ChasePickup(view, *kit, now);
    }
    const BattleView::Pickup* nearest = NearestPickup(view, weapon, false);
    const bool close = nearest && glm::length(Flat(nearest->Position) - weapon) < kNearPickup;
    // The level ends the moment its last enemy falls: what is still lying about is taken first.
    const bool lastEnemy = view.Enemies.size() <= 1;
    if (nearest && (close || lastEnemy)) {
        _goal = Goal::Pickup;
        return ChasePickup(view, *nearest, now);
    }
    if (const BattleView::Breakable* chest = ChestToSmash(view)) {
        _goal = Goal::Smash;
        return Smash(view, *chest, now, random);
    }
    if (!view.Enemies.empty()) {
        _goal = Goal::Fight;
        return Fight(view, now, random);
    }
    _goal = Goal::Wander;
    return Wander(now);
}

// Returns null when nothing qualifies. With medKits false, med kits are left out altogether, so a
// healthy hero does not chase them.
const BattleView::Pickup* PlayPlanner::NearestPickup(const BattleView& view, const glm::vec2& from,
                                                     bool medKits) const {
    const BattleView::Pickup* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const BattleView::Pickup& pickup : view.Pickups) {
        if ((pickup.Kind == BattleView::PickupKind::MedKit) != medKits || _givenUp.count(Key(pickup.Id))) continue;
        // The stick moves the weapon in the world's X-Y plane only.
        if (std::abs(pickup.Position.z - view.Hip.z) > kPlaneReach) continue;
        const float distance = glm::length(Flat(pickup.Position) - from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &pickup;
        }
    }
    return best;
}

glm::vec2 PlayPlanner::ChasePickup(const BattleView& view, const BattleView::Pickup& pickup, double now) {
    // The patience clock restarts only when the id changes, so time spent on another goal in
    // between counts too. A pickup first chased at 10 s is given up after 15 s; that call still
    // steers to it, and the next search skips it.
    if (!(pickup.Id == _pickup)) {
        _pickup = pickup.Id;
        _pickupSince = now;
    }
    if (now - _pickupSince > kPickupPatience) _givenUp.insert(Key(pickup.Id));
    // Makes the next fight or chest begin with an approach rather than in the middle of an old
    // stroke.
    _swing.Reset();
    // The weapon takes coins, gems and keys; a med kit or a skin to try has to reach the body's
    // pick-up volume.
    const bool withBody = pickup.Kind == BattleView::PickupKind::MedKit || pickup.Kind == BattleView::PickupKind::Skin;
    const glm::vec2 carrier = Flat(withBody ? view.Hip : view.Weapon);
    const glm::vec2 velocity = Flat(withBody ? view.HipVelocity : view.WeaponVelocity);
    return BotSteering::Seek(carrier, velocity, Flat(pickup.Position), kPickupSpeed);
}

const BattleView::Breakable* PlayPlanner::ChestToSmash(const BattleView& view) const {
    const glm::vec2 weapon = Flat(view.Weapon);
    const BattleView::Breakable* best = nullptr;
    for (const BattleView::Breakable& chest : view.Chests) {
        if (_givenUp.count(Key(chest.Id)) || std::abs(chest.Centre.z - view.Hip.z) > kPlaneReach) continue;
        const float distance = glm::length(Flat(chest.Centre) - weapon);
        if (distance >= kChestReach) continue;
        if (!best || distance < glm::length(Flat(best->Centre) - weapon)) best = &chest;
    }
    return best;
}

glm::vec2 PlayPlanner::Smash(const BattleView& view, const BattleView::Breakable& chest, double now, engine::Random& random) {
    if (!(chest.Id == _chest)) {
        _chest = chest.Id;
        _chestSince = now;
        _swing.Reset();
    }
    if (now - _chestSince > kChestPatience) _givenUp.insert(Key(chest.Id));
    return _swing.Plan(Flat(view.Weapon), Flat(chest.Centre), view.Floor, now, random);
}

// Needs at least one enemy in the view, which Choose has checked. The stroke count is read before
// the swing is planned, because a change across that call is what tells that a stroke at this part
// has ended.
glm::vec2 PlayPlanner::Fight(const BattleView& view, double now, engine::Random& random) {
    const BattleView::Enemy& enemy = ChooseEnemy(view);
    const int strokes = _swing.Strokes();
    const glm::vec2 target = ChoosePart(enemy, view.Floor, random);
    const glm::vec2 push = _swing.Plan(Flat(view.Weapon), target, view.Floor, now, random);
    if (_swing.Strokes() != strokes) ++_strokesAtPart;
    return push;
}

const BattleView::Enemy& PlayPlanner::ChooseEnemy(const BattleView& view) {
    // Stays with the current enemy as long as the view finds it, even when another comes closer,
    // so strokes are not split between targets.
    if (const BattleView::Enemy* current = view.FindEnemy(_enemy)) return *current;
    const glm::vec2 weapon = Flat(view.Weapon);
    const BattleView::Enemy* best = &view.Enemies.front();
    for (const BattleView::Enemy& enemy : view.Enemies) {
        if (glm::length(Flat(enemy.Centre) - weapon) < glm::length(Flat(best->Centre) - weapon)) best = &enemy;
    }
    _enemy = best->Id;
    // Starting at the limit forces ChoosePart to draw a new part for the new enemy at once.
    _strokesAtPart = kStrokesPerPart;
    _swing.Reset();
    return *best;
}

// Needs an enemy with at least one part. With the floor at 0, a part at 0.5 m is left out and one
// at 0.9 m is kept; when all are too low, the highest stands in, so the list is never empty.
glm::vec2 PlayPlanner::ChoosePart(const BattleView::Enemy& enemy, float floor, engine::Random& random) {
    std::vector<const BattleView::Part*> reachable;
    const BattleView::Part* highest = &enemy.Parts.front();
    for (const BattleView::Part& part : enemy.Parts) {
        if (part.Position.y >= floor + kLowestTarget) reachable.push_back(&part);
        if (part.Position.y > highest->Position.y) highest = &part;
    }
    if (reachable.empty()) reachable.push_back(highest);
    const int count = static_cast<int>(reachable.size());
    // The list is rebuilt on each call, so an old index can run past its end: limb 4 with three
    // parts reachable forces a new draw.
    if (_strokesAtPart >= kStrokesPerPart || (!_aimAtHead && _limb >= count)) {
        _strokesAtPart = 0;
        _aimAtHead = random.Chance(kHeadShare);
        _limb = random.Range(0, count);
    }
    if (_aimAtHead) {
        // Looks through all parts, not just the reachable ones, so the killing part is aimed at
        // even near the floor. If there is none, a limb is used.
        for (const BattleView::Part& part : enemy.Parts) {
            if (part.Killing) return Flat(part.Position);
        }
    }
    // The clamp covers a head aim without a killing part, where an outdated index has not forced a
    // new draw.
    return Flat(reachable[static_cast<size_t>(std::min(_limb, count - 1))]->Position);
}

// The direction follows from the time alone: at 0 s the push is (0.4, 0), a quarter turn later at
// 0.625 s it is (0, 0.4).
glm::vec2 PlayPlanner::Wander(double now) const {
    const double angle = 2.0 * M_PI * now / kWanderTurnSeconds;
    return glm::vec2(std::cos(angle), std::sin(angle)) * kWanderPush;
}

}  // namespace game
