/*
 * Fills the row of indicators from the saved overall level, the first time the component is
 * enabled and again whenever a level finishes loading. Construct and SetProgressIndicators must
 * both have run before a refresh does anything.
 */
#include "game/core/level/ProgressController.h"

#include "engine/di/Container.h"
#include "game/base/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/persistence/GameSaveManager.h"

#include <fmt/format.h>

namespace game {

void ProgressController::Construct(GameSaveManager& gameSaveManager, LevelManager& levelManager) {
    _gameSaveManager = &gameSaveManager;
    _levelManager = &levelManager;
}

void ProgressController::OnCreated() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &ProgressController::OnLevelLoadingCompleted);
}

void ProgressController::OnEnabled() {
    // The flag is set even if the refresh finds nothing to fill, so later enables never refresh
    // the row.
    if (_wasEnabled) return;
    _wasEnabled = true;
    UpdateProgressData();
}

void ProgressController::OnLevelLoadingCompleted() { UpdateProgressData(); }

void ProgressController::SetProgressIndicators(const std::vector<ProgressIndicator*>& indicators) {
    // Checked before the old row is cleared, so a throw leaves it in place.
    if (static_cast<int>(indicators.size()) < kMinIndicators) {
        throw engine::ConfigurationError(fmt::format("ProgressController needs at least {} progress indicators, got {}",
                                                     kMinIndicators, indicators.size()));
    }
    _progressIndicators.clear();
    for (ProgressIndicator* indicator : indicators) {
        indicator->SetProgressController(*this);
        _progressIndicators.emplace_back(indicator);
    }
}

ProgressController::LevelType ProgressController::GetLevelType(int id) const {
    return _levelManager ? _levelManager->GetLevelType(id) : LevelType::Default;
}

std::string ProgressController::GetZoneImage(int id) const {
    if (_levelZonesSprites.empty()) return {};
    const int count = static_cast<int>(_levelZonesSprites.size());
    // With 3 pictures, id 5 gives index 0, id 10 gives 1 and id 20 wraps to 0. An id from 0 to 4
    // gives -1, which the next line turns into the last picture.
    const int zone = (id / kLevelsPerZone - 1) % count;
    return _levelZonesSprites[zone < 0 ? zone + count : zone];
}

void ProgressController::UpdateProgressData() {
    if (!_gameSaveManager || _progressIndicators.empty()) return;
    const int level = _gameSaveManager->OverallLevel();
    if (level < 0) return;
    const int count = static_cast<int>(_progressIndicators.size());
    // Rounds down to a multiple of the row's length: with 5 indicators, level 7 gives a block of 5
    // to 9, and the third indicator pulses.
    const int blockStart = level - level % count;
    for (int i = 0; i < count; ++i) {
        ProgressIndicator* indicator = _progressIndicators[i].Get();
        // A destroyed indicator is skipped but keeps its slot, so the others still show the right
        // levels.
        if (!indicator) continue;
        indicator->SetState(GetLevelType(blockStart + i));
        if (blockStart + i == level) {
            indicator->PlayAnimation();
        } else {
            indicator->StopAnimation();
        }
    }
    if (engine::Image* image = _nextZoneImage.Get()) image->Sprite = GetZoneImage(blockStart + count);
}

}  // namespace game
