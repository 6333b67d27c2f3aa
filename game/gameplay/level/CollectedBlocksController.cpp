/*
 * Turns an enemy count into a number of blocks per enemy, then builds that many block entities at
 * a death and starts each on its flight. OnCreated loads the settings, Init stores the player and
 * draws the level's total, and the drops read the resulting share. Construct and Init must both
 * have run before a drop, since SpawnBlocks makes nothing without the save manager and the player.
 */
#include "game/gameplay/level/CollectedBlocksController.h"

#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/level/PropsSettings.h"
#include "game/persistence/GameSaveManager.h"

#include <cmath>

namespace game {

void CollectedBlocksController::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

CollectedBlocksController& CollectedBlocksController::ForLevel(engine::Entity& levelRoot) {
    if (auto* controller = levelRoot.GetComponent<CollectedBlocksController>()) return *controller;
    return levelRoot.AddComponent<CollectedBlocksController>();
}

void CollectedBlocksController::OnCreated() {
    const BlockDropSettings& settings = PropsSettings::Default().BlockDrop;
    _blocksForOneEnemy = settings.BlocksForOneEnemy;
    SetBlockLook(settings.Size, settings.Colour);
}

void CollectedBlocksController::SetBlockLook(float size, const glm::vec4& colour) {
    _blockSize = size;
    _blockMaterial = engine::Material::Create(colour, "Block");
}

// Null before Init and also once the player's entity is gone, as only a Ref to it is kept.
engine::Transform* CollectedBlocksController::Player() const {
    engine::Entity* player = _player.Get();
    return player ? &player->GetTransform() : nullptr;
}

void CollectedBlocksController::Init(int enemyCount, engine::Transform& player) {
    _enemyCount = enemyCount;
    _player = player.GetEntity();
    CalculateBlocksCountForEnemy();
}

// Uses the count stored by Init and draws afresh on each call. With 100 per enemy and extras of
// -10, 20 and 49, the total is 359, and 359 / 3 / 20 = 5.98 gives 6 blocks each.
void CollectedBlocksController::CalculateBlocksCountForEnemy() {
    engine::Random& random = GetWorld().GetRandom();
    double sum = 0.0;
    for (int enemy = 0; enemy < _enemyCount; ++enemy) {
        sum += _blocksForOneEnemy + random.Range(kExtraBlocksMin, kExtraBlocksMaxExclusive);
    }
    _currentLevelBlocksCount = sum;
    _blocksCountForEnemy = BlocksPerEnemy(sum, _enemyCount);
}

int CollectedBlocksController::BlocksPerEnemy(double levelBlocksCount, int enemyCount) {
    // Guards the division below. As for halves, a total of 100 for 2 enemies gives 2.5 and so 2
    // blocks, while 140 gives 3.5 and so 4.
    if (enemyCount <= 0) return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double blocks = std::nearbyint(levelBlocksCount / enemyCount / CollectedBlock::kBlockValue);
    return blocks > 0.0 ? static_cast<int>(blocks) : 0;
}

void CollectedBlocksController::DropDownBlocks(const engine::Transform& enemyTransform) {
    SpawnBlocks(enemyTransform.Position(), _blocksCountForEnemy);
}

// The returned pointers are not owning: each block destroys itself when it arrives, so a caller
// must not keep them beyond the flight.
std::vector<CollectedBlock*> CollectedBlocksController::SpawnBlocks(const glm::vec3& position, int count) {
    std::vector<CollectedBlock*> blocks;
    engine::Transform* player = Player();
    if (!player || !_gameSaveManager) {
        if (count > 0) engine::Log::Warning("Blocks dropped before the block dropper knows the player; none are made");
        return blocks;
    }
    for (int i = 0; i < count; ++i) {
        engine::Entity& entity = MakeBlock(position);
        CollectedBlock* block = entity.GetComponent<CollectedBlock>();
        // The sequence is started on the block, not on this controller, so each flight belongs to
        // the entity it moves.
        block->StartSequence(block->Play(*player, *_gameSaveManager));
        blocks.push_back(block);
    }
    return blocks;
}

engine::Entity& CollectedBlocksController::MakeBlock(const glm::vec3& position) {
    engine::Scene& scene = GetScene();
    scene.BeginBatch();
    engine::Entity& entity = scene.CreateEntity("CollectedBlock", &GetTransform());
    // Position and rotation are set after the entity is parented to the controller, in world
    // terms. The quaternion is the identity, with w first.
    entity.GetTransform().SetPosition(position);
    entity.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    entity.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box(glm::vec3(_blockSize)),
                                              _blockMaterial);
    entity.AddComponent<CollectedBlock>();
    scene.EndBatch();
    return entity;
}

}  // namespace game
