#pragma once

#include "engine/core/Object.h"
#include "game/bot/BattleView.h"
#include "game/bot/SwingPlanner.h"

#include <glm/glm.hpp>

#include <set>
#include <string_view>

namespace engine {
class Random;
}

namespace game {

// What the player bot does with the stick while a level is played. It fights the nearest enemy
// still standing, swinging through its head most of the time and through its limbs otherwise,
// and picks up what lies close to the weapon on the way. A med kit is fetched with the body when
// health runs low. Before the last enemy falls (the level ends with it) it collects what is left
// in the level. A pickup off the weapon's plane, or one it cannot reach in a few seconds, is left.
// With nothing to do it keeps the weapon circling rather than standing still. Times are game
// seconds.
class PlayPlanner {
public:
    // A pickup closer than this to the weapon (metres) is taken on the way.
    static constexpr float kNearPickup = 1.5f;
    // Seconds of chasing one pickup before it is given up.
    static constexpr double kPickupPatience = 5.0;
    // Share of targets that are the head (the killing part) rather than a limb.
    static constexpr float kHeadShare = 0.6f;
    // Strokes at one part before another is chosen.
    static constexpr int kStrokesPerPart = 2;
    // Health share under which a med kit in sight is fetched.
    static constexpr float kLowHealth = 0.5f;
    // A pickup farther than this (metres) off the plane the weapon moves in cannot be reached.
    static constexpr float kPlaneReach = 0.9f;
    // Metres per second when going for a pickup.
    static constexpr float kPickupSpeed = 5.0f;

    enum class Goal { Wander, Fight, Pickup, MedKit };

    glm::vec2 Plan(const BattleView& view, double now, engine::Random& random);
    // A new level: forget targets and given-up pickups.
    void NewLevel();

    Goal CurrentGoal() const { return _goal; }
    // The enemy being fought, if any.
    engine::ObjectId TargetEnemy() const { return _enemy; }

private:
    const BattleView::Pickup* NearestPickup(const BattleView& view, const glm::vec2& from, bool medKits) const;
    glm::vec2 ChasePickup(const BattleView& view, const BattleView::Pickup& pickup, double now);
    glm::vec2 Fight(const BattleView& view, double now, engine::Random& random);
    const BattleView::Enemy& ChooseEnemy(const BattleView& view);
    glm::vec2 ChoosePart(const BattleView::Enemy& enemy, engine::Random& random);
    glm::vec2 Wander(double now) const;

    Goal _goal = Goal::Wander;
    SwingPlanner _swing;
    engine::ObjectId _enemy;
    bool _aimAtHead = true;
    int _limb = 0;
    int _strokesAtPart = 0;
    engine::ObjectId _pickup;
    double _pickupSince = 0.0;
    std::set<uint64_t> _givenUp;
};

}  // namespace game
