#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {
class UiSystem;
}

namespace game {

class GameSaveManager;
class MetaManager;
class MetaRoom;
class MetaRoomFurniture;
class MetaScreen;

// What the player bot does with the meta house: from the main menu it goes to the rooms when its
// blocks buy a piece in a room that is open (or when a good sum of income waits), builds the
// cheapest such pieces in their base look, claims the income on its way out and goes back to the
// menu. At most one visit per level; a tap that selects nothing three times ends the building.
class MetaPilot {
public:
    // Real seconds between two of its presses or taps.
    static constexpr double kActionInterval = 0.5;
    // Coins of waiting income worth a visit on their own.
    static constexpr float kIncomeWorthAVisit = 200.0f;
    static constexpr int kTapsBeforeGivingUp = 3;

    bool WantsVisit(const MetaManager& meta, GameSaveManager& save);
    void VisitStarted(int overallLevel);
    // One step in the open meta screen: what it pressed or tapped, if anything.
    std::optional<std::string> Step(engine::UiSystem& ui, MetaScreen& screen, MetaManager& meta, GameSaveManager& save,
                                    double now);

private:
    // The cheapest piece not built that the blocks pay for, in a room that can be selected
    // (or only in the given room).
    static MetaRoomFurniture* AffordablePiece(const MetaManager& meta, double blocks, const MetaRoom* onlyIn = nullptr);
    std::optional<std::string> BuildInRoom(engine::UiSystem& ui, MetaScreen& screen, MetaManager& meta, double blocks);
    std::optional<std::string> ChooseRoomOrLeave(engine::UiSystem& ui, MetaScreen& screen, MetaManager& meta, double blocks);
    bool Tap(engine::UiSystem& ui, MetaScreen& screen, const glm::vec3& world, const std::string& what);

    int _visitedLevel = -1;
    double _lastAction = -1e9;
    bool _claimed = false;
    bool _gaveUpBuilding = false;
    std::string _lastTap;
    int _sameTaps = 0;
};

}  // namespace game
