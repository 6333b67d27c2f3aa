#pragma once

#include "engine/core/Object.h"
#include "game/bot/BattleView.h"
#include "game/bot/SwingPlanner.h"

#include <glm/glm.hpp>

#include <optional>
#include <set>

namespace engine {
class Random;
}

namespace game {

// What the player bot does with the stick while a level is played. It fights the nearest enemy
// still standing, swinging through its head most of the time and through its limbs otherwise,
// and picks up what lies close to the weapon on the way. A med kit is fetched with the body when
// health runs low. Before the last enemy falls (the level ends with it) it collects what is left
// in the level. A pickup off the weapon's plane, or one it cannot reach in a few seconds, is left.
// With nothing to do it keeps the weapon circling rather than standing still, and a weapon held
// fast is pulled free in another direction. A level chest in reach is smashed first, with the same
// strokes as an enemy, before the fight can end the level. Times are game seconds.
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
    // Parts lower than this above the floor (metres; the legs of a standing enemy) are out of the
    // weapon's reach while the hero stands, so they are struck only when nothing else is left.
    static constexpr float kLowestTarget = 0.7f;
    // Health share under which a med kit in sight is fetched.
    static constexpr float kLowHealth = 0.5f;
    // A pickup farther than this (metres) off the plane the weapon moves in cannot be reached.
    static constexpr float kPlaneReach = 0.9f;
    // Metres per second when going for a pickup.
    static constexpr float kPickupSpeed = 5.0f;
    // A weapon that moved less than this (metres) over the last second is held fast (pinned
    // under a body, against a wall) and is pulled free for a moment in another direction.
    static constexpr float kStuckDistance = 0.3f;
    static constexpr double kStuckSeconds = 1.0;
    static constexpr double kPullFreeSeconds = 0.5;

    // A chest closer than this to the weapon (metres) is smashed before anything else is fought.
    static constexpr float kChestReach = 6.0f;
    // Seconds of striking one chest before it is given up.
    static constexpr double kChestPatience = 8.0;

    enum class Goal { Wander, Fight, Pickup, MedKit, Smash };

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
    const BattleView::Breakable* ChestToSmash(const BattleView& view) const;
    glm::vec2 Smash(const BattleView& view, const BattleView::Breakable& chest, double now, engine::Random& random);
    const BattleView::Enemy& ChooseEnemy(const BattleView& view);
    glm::vec2 ChoosePart(const BattleView::Enemy& enemy, float floor, engine::Random& random);
    glm::vec2 Wander(double now) const;
    glm::vec2 Choose(const BattleView& view, double now, engine::Random& random);
    // Watches the weapon; the push that pulls it free while it is held fast.
    std::optional<glm::vec2> PullFree(const glm::vec2& weapon, const glm::vec2& wished, double now,
                                      engine::Random& random);

    Goal _goal = Goal::Wander;
    SwingPlanner _swing;
    engine::ObjectId _enemy;
    bool _aimAtHead = true;
    int _limb = 0;
    int _strokesAtPart = 0;
    engine::ObjectId _pickup;
    double _pickupSince = 0.0;
    std::set<uint64_t> _givenUp;
    engine::ObjectId _chest;
    double _chestSince = 0.0;
    glm::vec2 _anchor{0.0f};  // where the weapon was when the last second began
    double _anchorSince = -1.0;
    double _pullUntil = -1.0;
    glm::vec2 _pull{0.0f};
};

}  // namespace game
