#pragma once

#include <string>

namespace game {

// The saved state of one of the day's quests: which quest of the pool it is, how far its counter
// has come and whether its reward was taken.
struct QuestDataSave {
    std::string QuestId;
    int Progress = 0;
    bool Claimed = false;

    friend bool operator==(const QuestDataSave&, const QuestDataSave&) = default;
};

}  // namespace game
