/*
 * Turns the quest content into a checked pool for the daily draw. LoadDefault reads the reward
 * catalogue and hands it to Load, which parses the file and passes the tree to Read; Read throws
 * at the first bad field, and Load turns that into a logged error and an empty pool. The finished
 * pool keeps the catalogue it was checked against, so later reward lookups use the same records.
 */
#include "game/progression/quests/QuestPool.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <set>

namespace game {

const std::vector<EventName>& QuestPool::CounterEvents() {
    static const std::vector<EventName> kCounters{
        EventName::DeathEnemy,   EventName::BlocksCollected, EventName::BoxesDestroyed,
        EventName::RageModeUsed, EventName::CoinsCollected,  EventName::AdsViewed,
        EventName::CompletedLevels, EventName::Headshots,   EventName::HitsCount};
    return kCounters;
}

std::optional<EventName> QuestPool::CounterNamed(std::string_view name) {
    // Content names must match ToString exactly; an event outside the nine gives nothing, even
    // when it has a name.
    for (const EventName counter : CounterEvents()) {
        if (ToString(counter) == name) return counter;
    }
    return std::nullopt;
}

const QuestPool::Quest* QuestPool::Find(std::string_view id) const {
    const auto found = std::find_if(Quests.begin(), Quests.end(), [id](const Quest& quest) { return quest.Id == id; });
    // The pointer leads into Quests, so it holds only until that vector is changed.
    return found != Quests.end() ? &*found : nullptr;
}

QuestPool QuestPool::Read(const engine::ContentNode& root, std::shared_ptr<RewardCatalogue> catalogue) {
    root.RequireOnly({"activeCount", "quests"});
    QuestPool pool;
    pool.Catalogue = std::move(catalogue);
    pool.ActiveCount = root.Int("activeCount", pool.ActiveCount);
    if (pool.ActiveCount < 1) root.Member("activeCount").Fail("must be at least 1");
    std::set<EventName> counters;
    for (const engine::ContentNode& node : root.Member("quests").Elements()) {
        node.RequireOnly({"id", "counter", "title", "target", "reward", "icon"});
        Quest quest;
        quest.Id = node.String("id");
        if (quest.Id.empty()) node.Member("id").Fail("must not be empty");
        // The pool holds just the quests read so far, so it is the later of two equal ids that is
        // reported.
        if (pool.Find(quest.Id)) node.Member("id").Fail("a second quest \"" + quest.Id + "\"");
        const std::string counter = node.String("counter");
        const std::optional<EventName> event = CounterNamed(counter);
        if (!event) node.Member("counter").Fail("expected a counter event (DeathEnemy ... HitsCount), found \"" + counter + "\"");
        quest.Counter = *event;
        counters.insert(*event);
        quest.Title = node.String("title");
        quest.Target = node.Int("target");
        if (quest.Target < 1) node.Member("target").Fail("must be at least 1");
        quest.RewardName = node.String("reward");
        if (!pool.Catalogue->Currency(quest.RewardName)) {
            node.Member("reward").Fail("no currency reward \"" + quest.RewardName + "\" in " + RewardCatalogue::kDefaultFile);
        }
        quest.Icon = node.String("icon", "Icons/Star");
        pool.Quests.push_back(std::move(quest));
    }
    // A draw takes at most one quest per counter, so different counters matter here, not quests:
    // with activeCount 3, five quests on two counters are refused, since a day could never fill
    // its third place.
    if (static_cast<int>(counters.size()) < pool.ActiveCount) {
        root.Member("quests").Fail("needs quests of at least \"activeCount\" different counters");
    }
    return pool;
}

QuestPool QuestPool::Load(const std::filesystem::path& file, std::shared_ptr<RewardCatalogue> catalogue) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("quests: {}; there are no quests", error);
        // The empty pool keeps the default ActiveCount of 3, so the screen still gets its rows.
        return {};
    }
    try {
        return Read(engine::ContentNode(document, file.filename().string()), std::move(catalogue));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("quests: {}; there are no quests", bad.what());
        return {};
    }
}

QuestPool QuestPool::LoadDefault() {
    return Load(engine::ContentRoot::Path() / kDefaultFile,
                std::make_shared<RewardCatalogue>(RewardCatalogue::LoadDefault()));
}

}  // namespace game
