#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "game/core/level/EnvironmentData.h"
#include "game/core/level/InGameAdPlacement.h"

#include <optional>
#include <vector>

namespace game {

// The root component of every level: the environment the level asks for, if any, and the level's
// in-scene ad placements, shown only when the remote setting enables them and clickable only while
// the level is played.
class LevelFacade : public engine::Component {
public:
    // The facade of the most recently created level; null once it is destroyed.
    static LevelFacade* Instance() { return _instance.Get(); }

    const std::optional<EnvironmentData>& CustomEnvironment() const { return _customEnvironment; }
    void SetCustomEnvironment(std::optional<EnvironmentData> environment) { _customEnvironment = std::move(environment); }
    // The parent of the placements; they are gathered from under it when the level is created.
    void SetAdPlacementsParent(engine::Entity& parent) { _gadsmePlacementsParent = parent; }
    engine::Entity* AdPlacementsParent() const { return _gadsmePlacementsParent.Get(); }
    const std::vector<engine::Ref<InGameAdPlacement>>& AdPlacements() const { return _gadsmePlacements; }

    void OnCreated() override;

private:
    // The remote switch of the in-game ad placements: 1 shows them.
    static int InGameAdsFlag();
    void SetPlacementsClickable(bool clickable);
    void OnLevelStart();
    void OnLevelFail();
    void OnLevelComplete();

    static engine::Ref<LevelFacade> _instance;
    std::optional<EnvironmentData> _customEnvironment;
    engine::Ref<engine::Entity> _gadsmePlacementsParent;
    std::vector<engine::Ref<InGameAdPlacement>> _gadsmePlacements;
};

}  // namespace game
