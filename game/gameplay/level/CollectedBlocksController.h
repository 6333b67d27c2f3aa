#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
struct Material;
}

namespace game {

class CollectedBlock;
class GameSaveManager;

// The level's block dropper, on the level root. When the enemies are set up it draws the level's
// block total (BlocksForOneEnemy plus a random -10 to 49 per enemy) and splits it into a number of
// blocks per dead enemy (each block pays CollectedBlock::kBlockValue). A dying enemy drops its share
// at its hip; the blocks burst out and fly to the player's character.
//
// For the enemy set-up and death sequence:
//     CollectedBlocksController& blocks = CollectedBlocksController::ForLevel(levelRoot);
//     blocks.Init(enemyCount, playerHip);       // once, when the level's enemies are known
//     blocks.DropDownBlocks(enemyHip);          // on each death: BlocksCountForEnemy() blocks
//     blocks.SpawnBlocks(position, count);      // any number of blocks at a world position
class CollectedBlocksController : public engine::Component {
public:
    static constexpr int kExtraBlocksMin = -10;
    static constexpr int kExtraBlocksMaxExclusive = 50;

    void Construct(GameSaveManager& gameSaveManager);

    // The controller on the level's root, added on first use.
    static CollectedBlocksController& ForLevel(engine::Entity& levelRoot);

    void Init(int enemyCount, engine::Transform& player);
    void CalculateBlocksCountForEnemy();
    void DropDownBlocks(const engine::Transform& enemyTransform);
    // Blocks at a world position, unrotated, as children of the controller, each flying to the
    // player. None (logged) before Init gave a player.
    std::vector<CollectedBlock*> SpawnBlocks(const glm::vec3& position, int count);

    // round(total / enemyCount / 20), halves to the even neighbour; 0 without enemies.
    static int BlocksPerEnemy(double levelBlocksCount, int enemyCount);

    float BlocksForOneEnemy() const { return _blocksForOneEnemy; }
    void SetBlocksForOneEnemy(float blocks) { _blocksForOneEnemy = blocks; }
    void SetBlockLook(float size, const glm::vec4& colour);
    int EnemyCount() const { return _enemyCount; }
    double CurrentLevelBlocksCount() const { return _currentLevelBlocksCount; }
    int BlocksCountForEnemy() const { return _blocksCountForEnemy; }
    engine::Transform* Player() const;

    void OnCreated() override;

private:
    engine::Entity& MakeBlock(const glm::vec3& position);

    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<engine::Entity> _player;
    int _enemyCount = 0;
    double _currentLevelBlocksCount = 0.0;
    float _blocksForOneEnemy = 100.0f;
    int _blocksCountForEnemy = 0;
    float _blockSize = 0.6f;
    std::shared_ptr<engine::Material> _blockMaterial;
};

}  // namespace game
