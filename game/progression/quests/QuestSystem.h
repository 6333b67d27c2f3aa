#pragma once

#include "engine/core/Component.h"
#include "game/base/EventName.h"
#include "game/persistence/CurrencyType.h"
#include "game/progression/quests/QuestPool.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace game {

class CurrencyAnimator;
class GameCalendar;
class GameSaveManager;

// The day's quests. Each local calendar day gets new ones, drawn from the pool (each of another
// counter) by a source seeded with the run's seed and the day, and they count the bus's counter events: one for a kill, a
// box, a rage, a video, a level, a head-shot or a hit; the growth of the balance for the coins and
// blocks collected (a spend lowers the mark the growth is taken from, and a quest's own reward is
// not counted). Progress is kept through the save manager; a finished quest's reward waits for its
// claim. The debug key raises the nine counters at once.
class QuestSystem : public engine::Component {
public:
    struct ActiveQuest {
        const QuestPool::Quest* Quest = nullptr;
        int Progress = 0;
        bool Claimed = false;
        bool IsComplete() const { return Quest && Progress >= Quest->Target; }
        bool IsClaimable() const { return IsComplete() && !Claimed; }
    };

    void SetPool(QuestPool pool) { _pool = std::move(pool); }
    const QuestPool& Pool() const { return _pool; }

    void Construct(GameSaveManager& gameSaveManager, GameCalendar& gameCalendar, CurrencyAnimator& currencyAnimator);
    void OnCreated() override;
    void OnDestroyed() override;

    // Draws the day's quests when the saved ones are of another day (or name quests the pool lacks).
    void Refresh();
    // The day's quests in their order, after a refresh.
    std::vector<ActiveQuest> Active();
    bool HasClaimable();
    // Pays quest `index` of the list when it is finished and not yet claimed; false otherwise.
    // The coins fly from `fromPixel`.
    bool Claim(size_t index, const glm::vec2& fromPixel = glm::vec2(0.0f));
    // Called after every change of the list (progress, a claim, a new day).
    void OnChanged(std::function<void()> listener) { _onChanged = std::move(listener); }

    // The debug key: raises the nine counter events, in numeric order.
    static void RaiseAllCounters();

private:
    void Subscribe(bool on);
    void Count(EventName counter, int amount);
    void OnBalanceChanged();
    void CountGrowth(CurrencyType type, double& mark, EventName counter);
    void Changed();

    void OnDeathEnemy() { Count(EventName::DeathEnemy, 1); }
    void OnBlocksCollected();
    void OnBoxesDestroyed() { Count(EventName::BoxesDestroyed, 1); }
    void OnRageModeUsed() { Count(EventName::RageModeUsed, 1); }
    void OnCoinsCollected();
    void OnAdsViewed() { Count(EventName::AdsViewed, 1); }
    void OnCompletedLevels() { Count(EventName::CompletedLevels, 1); }
    void OnHeadshots() { Count(EventName::Headshots, 1); }
    void OnHitsCount() { Count(EventName::HitsCount, 1); }
    void OnLevelLoadingCompleted();

    GameSaveManager* _gameSaveManager = nullptr;
    GameCalendar* _gameCalendar = nullptr;
    CurrencyAnimator* _currencyAnimator = nullptr;
    QuestPool _pool;
    // The balances the growth of coins and blocks is counted from.
    double _coinsMark = 0.0;
    double _blocksMark = 0.0;
    bool _payingReward = false;
    std::function<void()> _onChanged;
};

}  // namespace game
