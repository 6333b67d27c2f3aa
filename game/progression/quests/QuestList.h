#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class QuestSystem;

// The rows of the quest screen, one per quest of the day: its picture and task, a bar with the
// count reached, its reward, and a claim button once it is finished (a tick once claimed).
class QuestList : public engine::Component {
public:
    struct Row {
        engine::Entity* Root = nullptr;
        engine::Image* Icon = nullptr;
        engine::Text* Title = nullptr;
        engine::Image* Bar = nullptr;
        engine::Text* Count = nullptr;
        engine::Image* RewardIcon = nullptr;
        engine::Text* RewardAmount = nullptr;
        engine::Button* ClaimButton = nullptr;
        engine::Image* Done = nullptr;
    };
    struct Parts {
        std::vector<Row> Rows;
        engine::Text* Empty = nullptr;
        // Shown on the main menu while a finished quest waits for its claim.
        engine::Entity* Badge = nullptr;
        glm::vec4 CoinColour{1.0f};
        glm::vec4 BlockColour{1.0f};
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    void SetQuestSystem(QuestSystem& questSystem);

    // Draws the day's quests as they stand (after a refresh).
    void Show();
    // The claim button of row `index`.
    void OnClaim(size_t index);

private:
    void ShowRow(const Row& row, size_t index);
    void ShowBadge();

    Parts _parts;
    engine::Ref<QuestSystem> _questSystem;
};

}  // namespace game
