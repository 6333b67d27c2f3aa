#pragma once

#include "game/base/EventName.h"
#include "game/progression/rewards/RewardCatalogue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// The quests a day's draw takes from ("quests/Quests.json"): each counts one of the nine counter
// events, up to its target, and pays a currency record of the reward catalogue. `ActiveCount`
// quests are drawn each day, each of another counter.
class QuestPool {
public:
    static constexpr const char* kDefaultFile = "quests/Quests.json";

    struct Quest {
        std::string Id;
        EventName Counter = EventName::DeathEnemy;
        // A translation key; "{}" in the translated text stands for the target.
        std::string Title;
        int Target = 1;
        std::string RewardName;
        std::string Icon;  // sprite key
    };

    int ActiveCount = 3;
    std::vector<Quest> Quests;
    std::shared_ptr<RewardCatalogue> Catalogue = std::make_shared<RewardCatalogue>();

    const Quest* Find(std::string_view id) const;
    const CurrencyRewardData* RewardOf(const Quest& quest) const { return Catalogue->Currency(quest.RewardName); }

    // The counter events, 16 to 24, in order, and the event a counter's content name means.
    static const std::vector<EventName>& CounterEvents();
    static std::optional<EventName> CounterNamed(std::string_view name);

    // Throws engine::ContentError naming the file and the field.
    static QuestPool Read(const engine::ContentNode& root, std::shared_ptr<RewardCatalogue> catalogue);
    // On any problem logs it and returns a pool of no quests (the quest list stays empty).
    static QuestPool Load(const std::filesystem::path& file, std::shared_ptr<RewardCatalogue> catalogue);
    static QuestPool LoadDefault();
};

}  // namespace game
