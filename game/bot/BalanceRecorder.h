#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/core/EventRecorder.h"

#include <memory>
#include <string>

namespace game {

class GameSaveManager;
class LevelManager;
class PlayerHealthController;
class UIFacade;

// Writes one line per completed level to <data folder>/analytics/balance.jsonl, for the balance
// report: how the level went (seconds from the first touch to the last kill, deaths, revives,
// the hero's health left, rewarded videos watched, coins, blocks and keys earned up to the next
// level's load) and where the economy stands after it (balances, the next prices, upgrade levels,
// skins owned, idle income, chest visits so far). Times are the run's real seconds, simulated when
// headless, so a seeded run writes the same lines every time.
class BalanceRecorder : public engine::Component {
public:
    static constexpr const char* kSdkName = "balance";

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    struct Level {
        int Number = 0;
        std::string Name;
        std::string Type;
        double StartTime = -1.0;
        double ClearTime = 0.0;
        double CoinsAtStart = 0.0;
        double BlocksAtStart = 0.0;
        int KeysEarned = 0;
        int Deaths = 0;
        int Revives = 0;
        int Rewarded = 0;
        float HealthLeft = 0.0f;
        bool Failed = false;
        bool Completed = false;
    };

    void OnLevelLoadingCompleted();
    void OnLevelStart();
    void OnLevelComplete();
    void OnLevelFail();
    void OnAdsViewed();
    // The level's line as things stand now: after the level's payouts once the next level loads.
    nlohmann::ordered_json Snapshot();
    void Write();
    bool FindServices();

    std::unique_ptr<EventRecorder> _recorder;
    engine::Ref<GameSaveManager> _save;
    engine::Ref<LevelManager> _levels;
    engine::Ref<UIFacade> _facade;
    Level _level;
    nlohmann::ordered_json _pending;
    int _lastKeys = 0;
    int _chestVisits = 0;
    bool _chestOpen = false;
};

}  // namespace game
