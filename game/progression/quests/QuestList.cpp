/*
 * Shows the active quests in a fixed set of rows and passes claims on to the quest system.
 * SetQuestSystem has to come first; until then Show and OnClaim return without effect. After that
 * each change reported by the quest system updates the badge, and the rows too if the list is
 * visible.
 */
#include "game/progression/quests/QuestList.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/ui/framework/UiFactory.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void QuestList::SetQuestSystem(QuestSystem& questSystem) {
    _questSystem = questSystem;
    // The callback is kept by the quest system, so it holds a reference it can test instead of a
    // bare pointer to the list.
    engine::Ref<QuestList> self(this);
    questSystem.OnChanged([self] {
        if (!self) return;
        self->ShowBadge();
        // A hidden list skips the row work, while the badge above is updated regardless.
        if (self->GetEntity().IsActiveInHierarchy()) self->Show();
    });
}

void QuestList::Show() {
    QuestSystem* quests = _questSystem.Get();
    if (!quests) return;
    // Refreshing comes before the count is taken, so the count and the rows describe the same set
    // of quests.
    quests->Refresh();
    const size_t count = quests->Active().size();
    // Row i shows quest i. With 5 rows and 3 quests, rows 3 and 4 are hidden; quests beyond the
    // last row are not shown.
    for (size_t i = 0; i < _parts.Rows.size(); ++i) {
        if (_parts.Rows[i].Root) _parts.Rows[i].Root->SetActive(i < count);
        if (i < count) ShowRow(_parts.Rows[i], i);
    }
    if (_parts.Empty) _parts.Empty->GetEntity().SetActive(count == 0);
    ShowBadge();
}

void QuestList::ShowBadge() {
    if (_parts.Badge && _questSystem) _parts.Badge->SetActive(_questSystem->HasClaimable());
}

// The index must be below Active().size(), which Show checks before calling.
void QuestList::ShowRow(const Row& row, size_t index) {
    const QuestSystem::ActiveQuest quest = _questSystem->Active()[index];
    const QuestPool::Quest& authored = *quest.Quest;
    const std::string title = UiFactory::Translate(GetWorld(), authored.Title);
    if (row.Title) {
        try {
            // The format comes from a translation and is known only at run time, hence
            // fmt::runtime: "Win {} levels" with a target of 10 becomes "Win 10 levels".
            row.Title->Value = fmt::format(fmt::runtime(title), authored.Target);
        } catch (const fmt::format_error&) {
            // A translation without its "{}" is shown as it is.
            row.Title->Value = title;
        }
    }
    if (row.Icon) row.Icon->Sprite = authored.Icon;
    // The casts keep the fraction: a progress of 3 out of 4 fills 0.75 of the bar.
    if (row.Bar) row.Bar->FillAmount = static_cast<float>(quest.Progress) / static_cast<float>(authored.Target);
    if (row.Count) row.Count->Value = fmt::format("{}/{}", quest.Progress, authored.Target);
    if (const CurrencyRewardData* reward = _questSystem->Pool().RewardOf(authored)) {
        const bool blocks = reward->CurrencyType == CurrencyType::Hard;
        if (row.RewardIcon) {
            row.RewardIcon->Sprite = blocks ? "Icons/Block" : "Icons/Coin";
            row.RewardIcon->Colour = blocks ? _parts.BlockColour : _parts.CoinColour;
        }
        // Fractions are cut off for display, so 12.9 reads "12".
        if (row.RewardAmount) row.RewardAmount->Value = fmt::format("{}", static_cast<long long>(std::floor(reward->Amount)));
    }
    if (row.ClaimButton) row.ClaimButton->GetEntity().SetActive(quest.IsClaimable());
    if (row.Done) row.Done->GetEntity().SetActive(quest.Claimed);
}

void QuestList::OnClaim(size_t index) {
    QuestSystem* quests = _questSystem.Get();
    if (!quests || index >= _parts.Rows.size()) return;
    const engine::Button* button = _parts.Rows[index].ClaimButton;
    const auto* rect = button ? button->GetEntity().GetComponent<engine::RectTransform>() : nullptr;
    // The position passed along is that of the claim button, or (0, 0) when the row has no button
    // or the button no rectangle.
    quests->Claim(index, rect ? rect->PivotInWindow() : glm::vec2(0.0f));
    Show();
}

}  // namespace game
