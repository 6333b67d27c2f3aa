/*
 * Creates the quest system, the quest screen and the badge on the main menu, and wires them
 * together. The system comes first with its pool, since the pool's ActiveCount decides how many
 * rows are built. The helpers make the parts and hand back pointers, which are gathered in
 * QuestList::Parts for the list to fill. Button and animation callbacks hold engine::Ref handles
 * and test them before use, as they run after the building is done. The main menu's quests button
 * must exist beforehand, or there is no badge.
 */
#include "game/progression/quests/QuestUi.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/quests/QuestList.h"
#include "game/progression/rewards/GameCalendar.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/QuestsScreen.h"

#include <string>

namespace game {

namespace {

constexpr const char* kScreenName = "QuestsScreen";
const glm::vec2 kPanelSize{980.0f, 1400.0f};
const glm::vec2 kRowSize{900.0f, 260.0f};
// Row tops lie 284 apart (260 high plus a gap of 24): 300, 584 and 868. The third ends at 1128,
// above the close button in the 1400 high panel; a fourth would end at 1412, past the panel's
// edge.
constexpr float kRowsTop = 300.0f;
const glm::vec4 kBarBack{0.08f, 0.09f, 0.14f, 1.0f};
const glm::vec4 kBarFill{0.3f, 0.8f, 0.4f, 1.0f};
const glm::vec4 kCheckColour{0.35f, 0.9f, 0.45f, 1.0f};
const glm::vec4 kBadgeColour{0.9f, 0.2f, 0.2f, 1.0f};

template <typename T>
T& Get(engine::Entity& entity) {
    // There is no null test: the entity must already have a T.
    return *entity.GetComponent<T>();
}

engine::Image& Picture(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                       const glm::vec4& colour, const std::string& sprite) {
    engine::Image& image = Get<engine::Image>(factory.Panel(parent, name, placement, colour, sprite));
    // Pictures do not take the pointer, so a press reaches what lies beneath them.
    image.RaycastTarget = false;
    return image;
}

engine::Text& Caption(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                      float fontSize, const glm::vec4& colour) {
    return Get<engine::Text>(factory.Label(parent, name, "", placement, fontSize, colour));
}

QuestList::Row BuildRow(UiFactory& factory, engine::Entity& panel, QuestList& list, size_t index) {
    const UiStyle& style = factory.Style();
    // Names count from 1 and the index from 0: row 0 is Quest1 with QuestClaimButton1, and its
    // button calls OnClaim(0).
    const std::string name = "Quest" + std::to_string(index + 1);
    engine::Entity& row = factory.Panel(panel, name, UiPlacement::TopCentre(kRowsTop + static_cast<float>(index) * (kRowSize.y + 24.0f), kRowSize),
                                        style.SecondaryButtonColour * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
    Get<engine::Image>(row).RaycastTarget = false;
    // The task across the top; below it the count's bar, the reward and the claim button (or the
    // tick of a quest claimed).
    const auto fromBottomLeft = [](float x, float y, const glm::vec2& size) {
        // Anchors and pivot sit in the row's lower left corner, so x and y place a part's own
        // corner. Across the row the bar takes 165 to 495, the reward picture 515 to 575 and its
        // amount 580 to 690; the claim button begins at 696 (900 - 24 - 180), so widening one part
        // means moving the others.
        return UiPlacement{{0, 0}, {0, 0}, {0, 0}, {x, y}, size};
    };
    QuestList::Row parts;
    parts.Root = &row;
    parts.Icon = &Picture(factory, row, name + "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24.0f, 0.0f}, {120.0f, 120.0f}},
                          style.TitleColour, "Icons/Star");
    // Stretched across the row, the title's width is the row's plus the negative size: 900 - 189 =
    // 711. From 165 it reaches 876, which leaves 24 at the right, the same margin as the icon has
    // at the left.
    parts.Title = &Caption(factory, row, name + "Title", {{0, 1}, {1, 1}, {0, 1}, {165.0f, -22.0f}, {-189.0f, 70.0f}},
                           style.BodyFontSize, style.TextColour);
    engine::Entity& back = factory.Panel(row, name + "BarBack", fromBottomLeft(165.0f, 40.0f, {330.0f, 64.0f}), kBarBack);
    Get<engine::Image>(back).RaycastTarget = false;
    parts.Bar = &Picture(factory, back, name + "Bar", UiPlacement::Fill(6.0f), kBarFill, "");
    parts.Bar->Fill = engine::FillMethod::Horizontal;
    parts.Count = &Caption(factory, back, name + "Count", UiPlacement::Fill(), style.SmallFontSize, style.TextColour);
    parts.RewardIcon = &Picture(factory, row, name + "RewardIcon", fromBottomLeft(515.0f, 42.0f, {60.0f, 60.0f}), style.CoinColour,
                                "Icons/Coin");
    parts.RewardAmount = &Caption(factory, row, name + "RewardAmount", fromBottomLeft(580.0f, 40.0f, {110.0f, 64.0f}),
                                  style.BodyFontSize, style.CoinColour);
    // The button's callback may run after the list is destroyed; the Ref can be tested there,
    // where a plain reference would dangle.
    engine::Ref<QuestList> self(list);
    engine::Entity& claim = factory.TextButton(row, "QuestClaimButton" + std::to_string(index + 1), "Claim",
                                               {{1, 0}, {1, 0}, {1, 0}, {-24.0f, 28.0f}, {180.0f, 90.0f}}, style.ButtonColour,
                                               [self, index] {
                                                   if (self) self->OnClaim(index);
                                               },
                                               style.SmallFontSize);
    parts.ClaimButton = &Get<engine::Button>(claim);
    // The tick spans 740 to 830, the middle of the claim button's 696 to 876, as it stands in for
    // the button once the reward is claimed.
    parts.Done = &Picture(factory, row, name + "Done", {{1, 0}, {1, 0}, {1, 0}, {-70.0f, 28.0f}, {90.0f, 90.0f}}, kCheckColour,
                          "Icons/Check");
    return parts;
}

// A dot on the main menu's quests button while a finished quest waits for its claim.
engine::Entity* BuildBadge(UiFactory& factory) {
    engine::Entity* button = nullptr;
    for (engine::Button* candidate : factory.GetScene().FindAllOfType<engine::Button>(true)) {
        if (candidate->GetEntity().Name() == "QuestsButton") button = &candidate->GetEntity();
    }
    if (!button) return nullptr;
    engine::Entity& badge = factory.Panel(*button, "QuestsBadge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-14.0f, -14.0f}, {56.0f, 56.0f}},
                                          kBadgeColour, "Circle");
    Get<engine::Image>(badge).RaycastTarget = false;
    factory.Label(badge, "QuestsBadgeMark", "!", UiPlacement::Fill(), factory.Style().SmallFontSize, factory.Style().TextColour);
    badge.SetActive(false);
    return &badge;
}

}  // namespace

void BuildQuestUi(UiFactory& factory, engine::Entity& uiRoot) {
    const UiStyle& style = factory.Style();
    const ScreenStyle look = style.Screen(kScreenName);
    // Placed beside the screen and not within it, so counting does not depend on the screen's
    // entity.
    QuestSystem& system = factory.GetScene().CreateEntity("QuestSystem", &uiRoot.GetTransform()).AddComponent<QuestSystem>();
    system.SetPool(QuestPool::LoadDefault());

    engine::Entity& root = factory.ScreenRoot(kScreenName, look.SortOrder, &uiRoot.GetTransform());
    root.AddComponent<QuestsScreen>();
    UIAnimationSequence& steps = root.AddComponent<UIAnimationSequence>();
    engine::Entity& content = factory.Rect(root, "Content", UiPlacement::Fill());
    UIFade& fade = factory.AddFade(content);
    fade.FadeEase = engine::Ease::OutQuad;
    factory.Dim(content, "QuestsScreenDim");
    engine::Entity& panel = factory.Panel(content, "QuestsScreenPanel", UiPlacement::At({0.5f, 0.47f}, kPanelSize), look.Colour);
    // The scale acts on the panel alone, while the fade sits on the content and so takes in the
    // dim as well.
    UIScale& pop = factory.AddScale(panel);
    factory.Label(panel, "QuestsScreenTitle", look.Title, UiPlacement::TopBand(40.0f, 130.0f, 40.0f), style.TitleFontSize,
                  style.TitleColour);
    factory.Label(panel, "QuestsScreenHint", "New quests every day", UiPlacement::TopBand(180.0f, 80.0f, 40.0f),
                  style.SmallFontSize, style.TextColour);

    QuestList& list = panel.AddComponent<QuestList>();
    QuestList::Parts parts;
    // Rows follow ActiveCount, not the quests found: an empty pool still has the default 3 and
    // gets three rows.
    for (int i = 0; i < system.Pool().ActiveCount; ++i) parts.Rows.push_back(BuildRow(factory, panel, list, static_cast<size_t>(i)));
    parts.Empty = &Caption(factory, panel, "QuestsEmpty", UiPlacement::At({0.5f, 0.5f}, {860.0f, 200.0f}), style.BodyFontSize,
                           style.TextColour);
    parts.Empty->Value = factory.Translate("No quests today");
    parts.CoinColour = style.CoinColour;
    parts.BlockColour = style.BlockColour;
    parts.Badge = BuildBadge(factory);
    // SetParts copies the struct, so its members have to be filled before this call.
    list.SetParts(parts);
    list.SetQuestSystem(system);

    engine::Ref<QuestsScreen> screen(*root.GetComponent<QuestsScreen>());
    factory.TextButton(panel, "QuestsCloseButton", look.Button, UiPlacement::BottomCentre(50.0f, {440.0f, 130.0f}),
                       style.SecondaryButtonColour, [screen] {
                           if (screen) screen->Close();
                       });

    engine::Ref<UIFade> fadeRef(fade);
    engine::Ref<UIScale> popRef(pop);
    // Fade and scale share one step at time 0, so they start together; closing mirrors this.
    steps.AddOpenStep(0.0f, [fadeRef, popRef] {
        if (fadeRef) fadeRef->Play();
        if (popRef) popRef->Play();
    });
    steps.AddCloseStep(0.0f, [fadeRef, popRef] {
        if (fadeRef) fadeRef->Hide();
        if (popRef) popRef->Hide();
    });
}

}  // namespace game
