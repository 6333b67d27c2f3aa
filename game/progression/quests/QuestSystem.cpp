/*
 * Draws a day's quests, counts game events towards them and pays their rewards. The save manager
 * holds the list and its progress, and saved quests are matched to pool entries by id. A finished
 * level load refreshes the list; the counter events reach Count, directly or by way of the growth
 * of a balance. Changes to the list end in Changed, which calls the one listener. Construct has to
 * run before OnCreated, which already reads the balances.
 */
#include "game/progression/quests/QuestSystem.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/base/EventManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/rewards/GameCalendar.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/currency/CurrencyAnimator.h"

#include <algorithm>

namespace game {

void QuestSystem::Construct(GameSaveManager& gameSaveManager, GameCalendar& gameCalendar, CurrencyAnimator& currencyAnimator) {
    _gameSaveManager = &gameSaveManager;
    _gameCalendar = &gameCalendar;
    _currencyAnimator = &currencyAnimator;
}

void QuestSystem::OnCreated() {
    // Starting from the current balances keeps coins and blocks owned before this start from
    // counting as collected.
    _coinsMark = _gameSaveManager->GetCurrency(CurrencyType::Soft);
    _blocksMark = _gameSaveManager->GetCurrency(CurrencyType::Hard);
    Subscribe(true);
}

void QuestSystem::OnDestroyed() { Subscribe(false); }

void QuestSystem::Subscribe(bool on) {
    auto bind = [this, on](EventName name, void (QuestSystem::*handler)()) {
        if (on) {
            EventManager::Subscribe(name, this, handler);
        } else {
            EventManager::Unsubscribe(name, this, handler);
        }
    };
    bind(EventName::LevelLoadingCompleted, &QuestSystem::OnLevelLoadingCompleted);
    // A spend raises only this one; an add raises it before the collected events.
    bind(EventName::UpdateCurrency, &QuestSystem::OnBalanceChanged);
    bind(EventName::DeathEnemy, &QuestSystem::OnDeathEnemy);
    bind(EventName::BlocksCollected, &QuestSystem::OnBlocksCollected);
    bind(EventName::BoxesDestroyed, &QuestSystem::OnBoxesDestroyed);
    bind(EventName::RageModeUsed, &QuestSystem::OnRageModeUsed);
    bind(EventName::CoinsCollected, &QuestSystem::OnCoinsCollected);
    bind(EventName::AdsViewed, &QuestSystem::OnAdsViewed);
    bind(EventName::CompletedLevels, &QuestSystem::OnCompletedLevels);
    bind(EventName::Headshots, &QuestSystem::OnHeadshots);
    bind(EventName::HitsCount, &QuestSystem::OnHitsCount);
}

void QuestSystem::Refresh() {
    const std::string today = GameCalendar::DayText(_gameCalendar->Today());
    const GameSaveData& data = _gameSaveManager->Data();
    // all_of is true for an empty list, hence the separate test for emptiness below.
    const bool allKnown = std::all_of(data.Quests.begin(), data.Quests.end(),
                                      [this](const QuestDataSave& quest) { return _pool.Find(quest.QuestId) != nullptr; });
    if (data.QuestsDay == today && allKnown && !data.Quests.empty()) return;
    if (_pool.Quests.empty()) return;
    // A draw without replacement, skipping quests of a counter already drawn.
    std::vector<const QuestPool::Quest*> left;
    for (const QuestPool::Quest& quest : _pool.Quests) left.push_back(&quest);
    std::vector<QuestDataSave> drawn;
    // The day's draw comes from the run's seed and the day, not from the world's stream: the day's
    // quests are the same at every start of that day, and a draw leaves the level's draws as they were.
    const VexaroContext* context = VexaroContext::Current();
    const uint64_t runSeed = context ? context->Seed() : 1;
    const auto dayNumber = static_cast<uint64_t>(_gameCalendar->Today().time_since_epoch().count());
    // The product wraps in unsigned arithmetic, which is well defined. The same seed and day give
    // the same sequence, so changing the pool's order or the calls to random changes which quests
    // a day gets.
    engine::Random random(runSeed ^ (dayNumber * 0x9E3779B97F4A7C15ull));
    // Each pass takes one quest out of left, used or not, so the loop ends even when the counters
    // run out before ActiveCount is reached.
    while (static_cast<int>(drawn.size()) < _pool.ActiveCount && !left.empty()) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(left.size())));
        const QuestPool::Quest* quest = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        const bool sameCounter = std::any_of(drawn.begin(), drawn.end(), [&](const QuestDataSave& other) {
            return _pool.Find(other.QuestId)->Counter == quest->Counter;
        });
        if (!sameCounter) drawn.push_back(QuestDataSave{quest->Id, 0, false});
    }
    _gameSaveManager->SetQuests(today, std::move(drawn));
    Changed();
}

void QuestSystem::OnLevelLoadingCompleted() {
    Refresh();
    // The menu shows where the quests stand, also for those kept from an earlier start.
    Changed();
}

std::vector<QuestSystem::ActiveQuest> QuestSystem::Active() {
    std::vector<ActiveQuest> active;
    for (const QuestDataSave& saved : _gameSaveManager->Data().Quests) {
        // Saved ids the pool lacks are skipped. Positions here match those in the save only while
        // all ids are known, which a refresh with a filled pool ensures; Claim relies on it when
        // it marks a quest by index.
        if (const QuestPool::Quest* quest = _pool.Find(saved.QuestId)) active.push_back({quest, saved.Progress, saved.Claimed});
    }
    return active;
}

bool QuestSystem::HasClaimable() {
    const std::vector<ActiveQuest> active = Active();
    return std::any_of(active.begin(), active.end(), [](const ActiveQuest& quest) { return quest.IsClaimable(); });
}

void QuestSystem::Count(EventName counter, int amount) {
    if (amount <= 0) return;
    const std::vector<QuestDataSave>& quests = _gameSaveManager->Data().Quests;
    bool changed = false;
    for (size_t i = 0; i < quests.size(); ++i) {
        const QuestPool::Quest* quest = _pool.Find(quests[i].QuestId);
        if (!quest || quest->Counter != counter || quests[i].Progress >= quest->Target) continue;
        // Progress stops at the target: 45 of 50 plus 20 is stored as 50, and a full quest is
        // passed over from then on.
        _gameSaveManager->SetQuestProgress(i, std::min(quests[i].Progress + amount, quest->Target));
        changed = true;
    }
    if (changed) Changed();
}

// On an add this runs before the collected event and must leave the mark alone: with mark 100 and
// balance 120, min keeps 100, and CountGrowth then finds 20. After a spend from 100 to 70 the mark
// is 70, so a later add to 90 also counts 20.
void QuestSystem::OnBalanceChanged() {
    // A spend lowers the mark, so the next add counts from the new balance.
    _coinsMark = std::min(_coinsMark, _gameSaveManager->GetCurrency(CurrencyType::Soft));
    _blocksMark = std::min(_blocksMark, _gameSaveManager->GetCurrency(CurrencyType::Hard));
}

void QuestSystem::CountGrowth(CurrencyType type, double& mark, EventName counter) {
    const double balance = _gameSaveManager->GetCurrency(type);
    const double growth = balance - mark;
    // The mark moves even while a reward is paid, so the payout is not taken for growth at the
    // next event.
    mark = balance;
    // No quest target comes near a billion: a larger growth counts as that much.
    if (!_payingReward && growth > 0.0) Count(counter, static_cast<int>(std::min(growth, 1e9)));
}

void QuestSystem::OnBlocksCollected() { CountGrowth(CurrencyType::Hard, _blocksMark, EventName::BlocksCollected); }

void QuestSystem::OnCoinsCollected() { CountGrowth(CurrencyType::Soft, _coinsMark, EventName::CoinsCollected); }

bool QuestSystem::Claim(size_t index, const glm::vec2& fromPixel) {
    const std::vector<ActiveQuest> active = Active();
    if (index >= active.size() || !active[index].IsClaimable()) return false;
    const QuestPool::Quest& quest = *active[index].Quest;
    const CurrencyRewardData* reward = _pool.RewardOf(quest);
    if (reward) {
        // The flag covers only events raised while AddCurrency runs; left up, it would stop coins
        // and blocks from counting at all.
        _payingReward = true;
        _gameSaveManager->AddCurrency(reward->CurrencyType, reward->Amount);
        _payingReward = false;
        if (_currencyAnimator && reward->Amount > 0.0) {
            _currencyAnimator->AnimateCollected(fromPixel, reward->Amount, reward->CurrencyType);
        }
    }
    // Marked before Changed, so a listener that redraws finds the quest claimed.
    _gameSaveManager->SetQuestClaimed(index);
    AnalyticsEventSender::SendDesignEvent("QuestClaim", quest.Id, reward ? static_cast<float>(reward->Amount) : 0.0f);
    Changed();
    return true;
}

void QuestSystem::Changed() {
    if (_onChanged) _onChanged();
}

void QuestSystem::RaiseAllCounters() {
    // The coin and block events carry no amount: without a grown balance they move no quest.
    for (const EventName counter : QuestPool::CounterEvents()) EventManager::Raise(counter);
}

}  // namespace game
