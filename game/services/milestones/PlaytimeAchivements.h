#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/Saveable.h"
#include "game/services/milestones/PlaytimeAchivement.h"

#include <memory>
#include <vector>

namespace game {

class VexaroContext;

// Counts play time in whole minutes of scaled time (so a paused game does not count), updates the
// app metrics profile every minute and reports the playtime milestones once each, ever.
class PlaytimeAchivements : public engine::Component {
public:
    static constexpr const char* kStartTimeKey = "startTime";
    static constexpr const char* kPlayTimeKey = "playTime";

    static PlaytimeAchivements* Instance() { return instance.Get(); }

    void Construct(VexaroContext& context) { _context = &context; }
    void OnCreated() override;
    void OnFrame() override;

    // Total play time in seconds, as kept in the preferences.
    int PlayTimeSeconds() const;
    const std::vector<PlaytimeAchivement>& Achivements() const { return _achivements; }

private:
    void OnWholeMinute(int minutes);
    void UpdateProfile(int minutes);
    void CheckMilestones(int minutes);
    static std::string SlotKey(const PlaytimeAchivement& achivement);

    static inline engine::Ref<PlaytimeAchivements> instance;

    VexaroContext* _context = nullptr;
    std::unique_ptr<Saveable<double>> startTime;
    std::unique_ptr<Saveable<int>> playTime;
    // Scaled seconds towards the next counted minute.
    float oneMin = 0.0f;
    std::vector<PlaytimeAchivement> _achivements;
};

}  // namespace game
