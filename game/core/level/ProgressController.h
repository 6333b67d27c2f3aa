#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/core/level/LevelType.h"
#include "game/core/level/ProgressIndicator.h"

#include <string>
#include <vector>

namespace game {

class GameSaveManager;
class LevelManager;

// The main menu's row of level indicators for the current block of levels (as many levels as
// indicators), each marked with its level's type, the level about to be played pulsing, and the
// picture of the next zone of five levels beside the row.
class ProgressController : public engine::Component {
public:
    using LevelType = game::LevelType;

    // Fewer indicators would make the first block end before the first zone.
    static constexpr int kMinIndicators = 5;
    static constexpr int kLevelsPerZone = 5;

    // Pictures of the special level types.
    std::string ChestIcon = "Icons/Chest";
    std::string BossIcon = "Icons/Boss";
    std::string ArcherIcon = "Icons/Archer";
    std::string BomberIcon = "Icons/Bomber";
    std::string SwordmanIcon = "Icons/Swordman";

    void Construct(GameSaveManager& gameSaveManager, LevelManager& levelManager);
    void OnCreated() override;
    void OnEnabled() override;

    // The indicators, left to right. Throws engine::ConfigurationError for fewer than five.
    void SetProgressIndicators(const std::vector<ProgressIndicator*>& indicators);
    void SetLevelZonesSprites(std::vector<std::string> sprites) { _levelZonesSprites = std::move(sprites); }
    void SetNextZoneImage(engine::Image& image) { _nextZoneImage = image; }

    void UpdateProgressData();
    // The type of the level played at a 0-based overall level.
    LevelType GetLevelType(int id) const;
    // The picture of the zone that starts at level id; empty when there are no zone pictures.
    std::string GetZoneImage(int id) const;

    const std::vector<engine::Ref<ProgressIndicator>>& ProgressIndicators() const { return _progressIndicators; }

private:
    void OnLevelLoadingCompleted();

    GameSaveManager* _gameSaveManager = nullptr;
    LevelManager* _levelManager = nullptr;
    std::vector<engine::Ref<ProgressIndicator>> _progressIndicators;
    std::vector<std::string> _levelZonesSprites;
    engine::Ref<engine::Image> _nextZoneImage;
    bool _wasEnabled = false;
};

}  // namespace game
