#pragma once

#include "engine/core/Object.h"
#include "game/bot/BattleView.h"

#include <vector>

namespace engine {
class World;
}

namespace game {

class Chest;
class CollectedObject;
class EnemyFacade;
class MedKit;
class SkinForTestParent;
class PlayerHealthController;
class PlayerMovementController;

// Reads the level in play into a BattleView for the player bot. The level's objects are looked up
// again every few frames (and whenever one of them is gone); in between only their state is read.
class BattleReader {
public:
    // Frames between two look-ups of the level's objects.
    static constexpr int kRescanFrames = 30;

    BattleView Read(const engine::World& world);
    // Looks the level up again on the next read (a new level has loaded).
    void Invalidate() { _framesToRescan = 0; }

private:
    void Rescan(const engine::World& world);
    bool LostSomething() const;
    void ReadPlayer(BattleView& view) const;
    void ReadEnemies(BattleView& view) const;
    void ReadPickups(BattleView& view) const;
    void ReadChests(BattleView& view) const;

    int _framesToRescan = 0;
    engine::Ref<PlayerMovementController> _movement;
    engine::Ref<PlayerHealthController> _health;
    std::vector<engine::Ref<EnemyFacade>> _enemies;
    std::vector<engine::Ref<CollectedObject>> _collectables;
    std::vector<engine::Ref<MedKit>> _medKits;
    std::vector<engine::Ref<Chest>> _chests;
    std::vector<engine::Ref<SkinForTestParent>> _skinsToTry;
};

}  // namespace game
