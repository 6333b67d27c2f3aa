/*
 * Assembles the daily reward screen as a tree of UI entities and hands the pieces that change to a
 * DailyRewardController. BuildDailyRewardUi loads the calendar first, because its day count sets
 * how many cells BuildDay makes, and collects pointers to cells, captions and buttons in one Parts
 * value. BuildButtons adds to that same value and ties the presses to the controller. Layout and
 * colours are set here, while what the captions say is left to the controller and the timer.
 */
#include "game/progression/daily/DailyRewardUi.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/rewards/GameCalendar.h"
#include "game/progression/shop/ShopService.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/progression/rewards/RewardButtonTimer.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/DailyRewardScreen.h"

#include <string>

namespace game {

namespace {

// Names the root entity and is also the key of the screen's style, looked up once for the whole
// screen and once for the claim button's label.
constexpr const char* kScreenName = "DailyRewardScreen";
const glm::vec2 kPanelSize{980.0f, 1560.0f};
const glm::vec2 kCellSize{280.0f, 270.0f};
// The wide last day is lower, which leaves the buttons their room.
constexpr float kWideCellHeight = 230.0f;
constexpr float kRowGap = 16.0f;
// Distance between the centres of neighbouring columns: 310 less the cell's 280 leaves a gap of
// 30.
constexpr float kCellStep = 310.0f;
// Canvas units from the panel's top to the top of the first row of days.
constexpr float kGridTop = 290.0f;
const glm::vec4 kCheckColour{0.35f, 0.9f, 0.45f, 1.0f};

// The entity must already carry a T, since the pointer is dereferenced unchecked.
template <typename T>
T& Get(engine::Entity& entity) {
    return *entity.GetComponent<T>();
}

// Pictures and labels inside buttons and cells let the presses through.
engine::Image& Picture(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                       const glm::vec4& colour, const std::string& sprite) {
    engine::Image& image = Get<engine::Image>(factory.Panel(parent, name, placement, colour, sprite));
    image.RaycastTarget = false;
    return image;
}

engine::Text& Caption(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                      float fontSize, const glm::vec4& colour) {
    return Get<engine::Text>(factory.Label(parent, name, "", placement, fontSize, colour));
}

// Builds one cell from its zero-based index: index 4 is row 1, column 1, and its entity is
// "DailyRewardDay5". Child names extend the cell's name, so they differ from day to day.
DailyRewardController::DayCell BuildDay(UiFactory& factory, engine::Entity& panel, int index, bool wide) {
    const UiStyle& style = factory.Style();
    const int column = index % 3;
    const int row = index / 3;
    // The wide cell spans three columns without the gap after the third: 3 * 310 - (310 - 280) =
    // 900, the outer width of a full row.
    const glm::vec2 size = wide ? glm::vec2(3.0f * kCellStep - (kCellStep - kCellSize.x), kWideCellHeight) : kCellSize;
    const float x = wide ? 0.0f : (static_cast<float>(column) - 1.0f) * kCellStep;
    const std::string name = "DailyRewardDay" + std::to_string(index + 1);
    // Row tops fall at 290, 576 and 862. A wide day in the third row ends at 862 + 230 = 1092,
    // which leaves 468 of the panel's 1560 units below it.
    engine::Entity& cell = factory.Panel(panel, name, UiPlacement::TopCentre(kGridTop + static_cast<float>(row) * (kCellSize.y + kRowGap), size, x),
                                         style.PanelColour);
    DailyRewardController::DayCell parts;
    parts.Background = &Get<engine::Image>(cell);
    parts.Background->RaycastTarget = false;
    parts.Title = &Caption(factory, cell, name + "Title", UiPlacement::TopBand(12.0f, 60.0f), style.SmallFontSize, style.TitleColour);
    // The wide day shows its picture beside its amount, the others above it.
    const float iconSide = wide ? 120.0f : 130.0f;
    parts.Icon = &Picture(factory, cell, name + "Icon",
                          UiPlacement::At({0.5f, 0.5f}, glm::vec2(iconSide), wide ? glm::vec2(-130.0f, -20.0f) : glm::vec2(0.0f, -5.0f)),
                          glm::vec4(1.0f), "Icons/Coin");
    parts.Amount = &Caption(factory, cell, name + "Amount",
                            wide ? UiPlacement::At({0.5f, 0.5f}, {320.0f, 80.0f}, {110.0f, -20.0f}) : UiPlacement::BottomBand(14.0f, 64.0f),
                            style.BodyFontSize, style.TextColour);
    // Anchored to the top right corner, 10 units in from both edges, so it fits normal and wide
    // cells alike.
    parts.Check = &Picture(factory, cell, name + "Check", {{1, 1}, {1, 1}, {1, 1}, {-10.0f, -10.0f}, {80.0f, 80.0f}},
                           kCheckColour, "Icons/Check");
    return parts;
}

// Claim and multiplier stand in one place, 170 above the panel's bottom, and continue and close in
// another at 30. Two of a pair shown together would overlap.
void BuildButtons(UiFactory& factory, engine::Entity& panel, DailyRewardController& controller,
                  DailyRewardController::Parts& parts) {
    const UiStyle& style = factory.Style();
    // The handlers are kept by the buttons after this function returns, so they hold a Ref and
    // test it at each press: once the controller is gone, a press does nothing.
    engine::Ref<DailyRewardController> self(controller);
    auto call = [self](void (DailyRewardController::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    engine::Entity& claim = factory.TextButton(panel, "DailyRewardClaimButton", style.Screen(kScreenName).Button,
                                               UiPlacement::BottomCentre(170.0f, style.ButtonSize), style.ButtonColour,
                                               call(&DailyRewardController::Claim));
    parts.ClaimButton = &Get<engine::Button>(claim);

    // The multiplier button: the video icon, the count-down "x5" over a draining ring, and the
    // amount the video brings the claim to.
    engine::Entity& multiply = factory.TextButton(panel, "DailyRewardMultiplyButton", "",
                                                  UiPlacement::BottomCentre(170.0f, {720.0f, 180.0f}), style.ButtonColour,
                                                  call(&DailyRewardController::MultiplyRewardCall));
    Picture(factory, multiply, "DailyRewardMultiplyVideo", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30.0f, 0.0f}, {110.0f, 110.0f}},
            style.TextColour, "Icons/Video");
    engine::Image& ring = Picture(factory, multiply, "DailyRewardMultiplyRing",
                                  {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {165.0f, 0.0f}, {150.0f, 150.0f}}, style.TitleColour, "Ring");
    ring.Fill = engine::FillMethod::Radial360;
    // Uses the ring's own rectangle, so the count stands inside it. The ring begins at 165, 25
    // units right of the video icon's end at 30 + 110 = 140.
    engine::Text& multiplier = Caption(factory, multiply, "DailyRewardMultiplier",
                                       {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {165.0f, 0.0f}, {150.0f, 150.0f}}, style.ButtonFontSize,
                                       style.TitleColour);
    Picture(factory, multiply, "DailyRewardMultiplyCoin", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30.0f, 0.0f}, {100.0f, 100.0f}},
            style.CoinColour, "Icons/Coin");
    // Stretches with the button but 400 units narrower, so 720 - 400 = 320 wide, and is moved 110
    // right of centre, away from the video icon.
    parts.MultiplyAmount = &Caption(factory, multiply, "DailyRewardMultiplyAmount",
                                    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {110.0f, 0.0f}, {-400.0f, 0.0f}}, style.ButtonFontSize,
                                    style.TextColour);
    // The button's own label is not used: its parts say it.
    if (engine::Transform* label = multiply.GetTransform().Find("DailyRewardMultiplyButtonLabel")) {
        label->GetEntity().SetActive(false);
    }
    // The timer gets the ring and the count's text directly; neither is in Parts, so the
    // controller reaches them only by way of the timer.
    RewardButtonTimer& timer = multiply.AddComponent<RewardButtonTimer>();
    timer.UiFillImage = ring;
    timer.UiText = multiplier;
    parts.MultiplyButton = &Get<engine::Button>(multiply);
    parts.Timer = &timer;

    engine::Entity& goOn = factory.TextButton(panel, "DailyRewardContinueButton", "Continue",
                                              UiPlacement::BottomCentre(30.0f, {440.0f, 120.0f}), style.SecondaryButtonColour,
                                              call(&DailyRewardController::Close), style.SmallFontSize);
    parts.ContinueButton = &Get<engine::Button>(goOn);
    engine::Entity& close = factory.TextButton(panel, "DailyRewardCloseButton", "Later",
                                               UiPlacement::BottomCentre(30.0f, {440.0f, 120.0f}), style.SecondaryButtonColour,
                                               call(&DailyRewardController::Close), style.SmallFontSize);
    parts.CloseButton = &Get<engine::Button>(close);
}

}  // namespace

void BuildDailyRewardUi(UiFactory& factory, engine::Entity& uiRoot) {
    const UiStyle& style = factory.Style();
    const ScreenStyle look = style.Screen(kScreenName);
    engine::Entity& root = factory.ScreenRoot(kScreenName, look.SortOrder, &uiRoot.GetTransform());
    root.AddComponent<DailyRewardScreen>();
    UIAnimationSequence& steps = root.AddComponent<UIAnimationSequence>();
    // Content lies between the root and the panel so that the fade takes in the dim and the panel
    // together, while the pop scales the panel alone.
    engine::Entity& content = factory.Rect(root, "Content", UiPlacement::Fill());
    UIFade& fade = factory.AddFade(content);
    fade.FadeEase = engine::Ease::OutQuad;
    factory.Dim(content, "DailyRewardScreenDim");
    engine::Entity& panel = factory.Panel(content, "DailyRewardScreenPanel", UiPlacement::At({0.5f, 0.47f}, kPanelSize), look.Colour);
    UIScale& pop = factory.AddScale(panel);
    factory.Label(panel, "DailyRewardScreenTitle", look.Title, UiPlacement::TopBand(40.0f, 130.0f, 40.0f), style.TitleFontSize,
                  style.TitleColour);

    DailyRewardController& controller = panel.AddComponent<DailyRewardController>();
    DailyRewardCalendar calendar = DailyRewardCalendar::LoadDefault();
    DailyRewardController::Parts parts;
    parts.Status = &Caption(factory, panel, "DailyRewardStatus", UiPlacement::TopBand(180.0f, 90.0f, 40.0f), style.SmallFontSize,
                            style.TextColour);
    for (int i = 0; i < calendar.DayCount(); ++i) {
        // The last day is widened only when it would stand alone in its row: with 7 days index 6
        // gives 6 % 3 = 0 and is wide, with 8 days index 7 stays a normal cell.
        const bool last = i == calendar.DayCount() - 1 && i % 3 == 0;
        // Pushed in calendar order, so Days[i] shows day i + 1.
        parts.Days.push_back(BuildDay(factory, panel, i, last));
    }
    parts.CoinColour = style.CoinColour;
    parts.BlockColour = style.BlockColour;
    // The factors darken the colour to 70 percent and leave its alpha as the style has it.
    parts.ClaimedColour = style.PanelColour * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
    parts.UpcomingColour = style.SecondaryButtonColour * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
    parts.TodayColour = glm::vec4(0.85f, 0.55f, 0.12f, 1.0f);
    // Fills in the buttons, the timer and the multiplied amount, so it has to run before SetParts,
    // which would otherwise receive null for them.
    BuildButtons(factory, panel, controller, parts);
    controller.SetParts(parts);
    // The calendar is moved away here, so its day count must be read before this line.
    controller.SetCalendar(std::move(calendar));

    engine::Ref<UIFade> fadeRef(fade);
    engine::Ref<UIScale> popRef(pop);
    // Fade and pop are both started by the one step at 0, so they play together.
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
