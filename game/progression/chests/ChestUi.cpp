/*
 * Builds the chest mini-game's entities in code and wires them to the controller that runs the
 * game. The small builders each create one piece, add the component that drives it and hand back
 * pointers, which are gathered in a Parts structure and given to that component in one go. The
 * chests follow the same pattern one level down, each with its own parts. Button presses reach the
 * controller through guarded callbacks, and the screen's open and close steps play the fade and
 * the title. After building, nothing here keeps state; the components hold what they were given.
 */
#include "game/progression/chests/ChestUi.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/shop/ShopService.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/progression/chests/BestPrize.h"
#include "game/progression/chests/ChestItem.h"
#include "game/progression/chests/ChestMiniGameController.h"
#include "game/progression/chests/ChestSettings.h"
#include "game/ui/currency/KeyIcons.h"
#include "game/ui/framework/ButtonAnimationController.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/ChestMiniGameScreen.h"

#include <string>

namespace game {

namespace {

constexpr const char* kScreenName = "ChestMiniGameScreen";
constexpr int kColumns = 3;
// Cells are smaller than their spacing, which leaves gaps of 20 units between columns and 10
// between rows.
const glm::vec2 kCellSize{300.0f, 240.0f};
const glm::vec2 kCellSpacing{320.0f, 250.0f};
// Canvas units from the top of the screen to the top of the chest grid.
constexpr float kGridTop = 800.0f;

const glm::vec4 kWood{0.56f, 0.33f, 0.14f, 1.0f};
const glm::vec4 kDarkWood{0.38f, 0.21f, 0.08f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
const glm::vec4 kInside{0.16f, 0.08f, 0.03f, 1.0f};
const glm::vec4 kGlow{1.0f, 0.85f, 0.35f, 0.35f};
// The faint slot a chest stands in, which also takes its taps.
const glm::vec4 kSlot{0.0f, 0.0f, 0.0f, 0.22f};

// Dereferences without a check, so the entity must already carry a T. Use it only on entities
// whose factory call adds that component.
template <typename T>
T& Get(engine::Entity& entity) {
    return *entity.GetComponent<T>();
}

// The offset runs from the parent's centre, with y upwards. The arguments come in another order
// than those of UiPlacement::At, which takes the size before the offset.
UiPlacement Centre(const glm::vec2& offset, const glm::vec2& size) { return UiPlacement::At({0.5f, 0.5f}, size, offset); }

// Pictures and labels inside buttons let the presses through to them.
engine::Entity& Decoration(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                           const glm::vec4& colour, const std::string& sprite = "RoundedRect") {
    engine::Entity& entity = factory.Panel(parent, name, placement, colour, sprite);
    Get<engine::Image>(entity).RaycastTarget = false;
    return entity;
}

engine::Text& Caption(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                      float fontSize, const glm::vec4& colour) {
    // The label starts empty. Callers set its Value themselves or pass the reference on to the
    // component that will fill it.
    return Get<engine::Text>(factory.Label(parent, name, "", placement, fontSize, colour));
}

// The closed chest: a wooden body and lid with gold straps and a lock.
engine::Entity& ClosedLook(UiFactory& factory, engine::Entity& cell) {
    // Everything is placed from the cell's centre. The body spans y -100 to 30 and the lid 12 to
    // 88, so they overlap by 18 units, and the gold band from 4 to 20 lies across the joint. Move
    // the three together or the chest comes apart.
    engine::Entity& look = factory.Rect(cell, "Closed", UiPlacement::Fill());
    Decoration(factory, look, "Body", Centre({0.0f, -35.0f}, {240.0f, 130.0f}), kWood);
    Decoration(factory, look, "Lid", Centre({0.0f, 50.0f}, {252.0f, 76.0f}), kDarkWood);
    Decoration(factory, look, "Band", Centre({0.0f, 12.0f}, {256.0f, 16.0f}), kGold, "");
    for (const float x : {-90.0f, 90.0f}) Decoration(factory, look, "Strap", Centre({x, 0.0f}, {18.0f, 206.0f}), kGold, "");
    Decoration(factory, look, "Lock", Centre({0.0f, 0.0f}, {54.0f, 64.0f}), kGold);
    Decoration(factory, look, "Keyhole", Centre({0.0f, -4.0f}, {14.0f, 26.0f}), kInside);
    return look;
}

// The opened chest: the lid thrown back, the prize above it with its amount and title.
engine::Entity& OpenedLook(UiFactory& factory, engine::Entity& cell, ChestItem::Parts& parts) {
    // Besides drawing, this fills the award fields of the parts, so it has to run before the chest
    // receives them.
    const UiStyle& style = factory.Style();
    engine::Entity& look = factory.Rect(cell, "Opened", UiPlacement::Fill());
    Decoration(factory, look, "Glow", Centre({0.0f, 40.0f}, {230.0f, 230.0f}), kGlow, "Circle");
    Decoration(factory, look, "Lid", Centre({0.0f, 6.0f}, {252.0f, 34.0f}), kDarkWood);
    Decoration(factory, look, "Inside", Centre({0.0f, -20.0f}, {236.0f, 30.0f}), kInside, "");
    Decoration(factory, look, "Body", Centre({0.0f, -72.0f}, {240.0f, 84.0f}), kWood);
    engine::Entity& icon = Decoration(factory, look, "AwardIcon", Centre({0.0f, 72.0f}, {112.0f, 112.0f}), glm::vec4(1.0f), "Coin");
    parts.AwardIcon = &Get<engine::Image>(icon);
    parts.CoinColour = style.CoinColour;
    parts.BlockColour = style.BlockColour;
    parts.AwardAmount = &Caption(factory, look, "AwardAmount", Centre({0.0f, -64.0f}, {240.0f, 70.0f}), style.BodyFontSize,
                                 style.TextColour);
    parts.AwardTitle = &Caption(factory, look, "AwardTitle", Centre({0.0f, -118.0f}, {300.0f, 44.0f}), style.SmallFontSize * 0.8f,
                                style.TitleColour);
    // The coins' spawn point is the prize icon itself, so moving the icon moves that point with
    // it.
    parts.CoinsSpawnPoint = &Get<engine::RectTransform>(icon);
    return look;
}

// The chest that won the best prize: a larger glow, the prize's picture and title.
engine::Entity& BestLook(UiFactory& factory, engine::Entity& cell, ChestItem::Parts& parts) {
    const UiStyle& style = factory.Style();
    engine::Entity& look = factory.Rect(cell, "Best", UiPlacement::Fill());
    // The product changes only the alpha, 1.0 to 0.5, which makes this glow denser than the 0.35
    // of an ordinary prize. At 290 units it is also taller than the 240 unit cell and reaches past
    // its edges.
    Decoration(factory, look, "Glow", Centre({0.0f, 20.0f}, {290.0f, 290.0f}), kGold * glm::vec4(1, 1, 1, 0.5f), "Circle");
    Decoration(factory, look, "Body", Centre({0.0f, -72.0f}, {240.0f, 84.0f}), kWood);
    engine::Entity& icon = Decoration(factory, look, "BestIcon", Centre({0.0f, 40.0f}, {150.0f, 150.0f}), glm::vec4(1.0f), "");
    parts.BestPrizeIcon = &Get<engine::Image>(icon);
    parts.BestPrizeTitle = &Caption(factory, look, "BestTitle", Centre({0.0f, -72.0f}, {300.0f, 60.0f}), style.SmallFontSize,
                                    style.TitleColour);
    return look;
}

// Places one chest by its zero-based index, filling the rows from left to right and downwards.
// Index 5 gives column 2 and row 1, hence an offset of (320, -250), and the name "ChestItem6",
// since names count from one. Subtracting 1 from the column centres the grid for exactly three
// columns, so a change of kColumns needs a change here too.
ChestItem& BuildChest(UiFactory& factory, engine::Entity& grid, int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const glm::vec2 offset{(static_cast<float>(column) - 1.0f) * kCellSpacing.x, -static_cast<float>(row) * kCellSpacing.y};
    engine::Entity& cell = factory.Panel(grid, "ChestItem" + std::to_string(index + 1),
                                         {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, offset, kCellSize}, kSlot);
    cell.AddComponent<engine::Button>();
    ButtonAnimationController& feedback = cell.AddComponent<ButtonAnimationController>();
    // Press feedback takes its duration and scale from the shared style, so chests respond like
    // the values set there for buttons.
    feedback.AnimationDuration = factory.Style().ButtonPressDuration;
    feedback.SetPressedScale(glm::vec3(factory.Style().ButtonPressedScale));

    ChestItem::Parts parts;
    // Each look gets a scale of its own, which lets the chest show or hide the closed, opened and
    // best looks independently. All three are built up front.
    parts.ClosedChestUIScale = &factory.AddScale(ClosedLook(factory, cell));
    parts.OpenedChestUIScale = &factory.AddScale(OpenedLook(factory, cell, parts));
    parts.BestPrizeUIScale = &factory.AddScale(BestLook(factory, cell, parts));
    ChestItem& chest = cell.AddComponent<ChestItem>();
    chest.SetParts(parts);
    return chest;
}

// Returns the key component and passes the row's scale back through rowScale, as the controller
// needs both.
KeyIcons& BuildKeyRow(UiFactory& factory, engine::Entity& content, UIScale*& rowScale) {
    engine::Entity& row = factory.Rect(content, "ChestKeys", UiPlacement::TopCentre(360.0f, {460.0f, 120.0f}));
    KeyIcons& keys = row.AddComponent<KeyIcons>();
    std::array<engine::Image*, KeyIcons::kSlots> images{};
    for (int i = 0; i < KeyIcons::kSlots; ++i) {
        // The keys stand at x -150, 0 and 150. With a width of 116 they take up 416 of the row's
        // 460 units.
        engine::Entity& key = Decoration(factory, row, "ChestKey" + std::to_string(i + 1),
                                         Centre({(static_cast<float>(i) - 1.0f) * 150.0f, 0.0f}, {116.0f, 116.0f}),
                                         keys.KeyGold, "Key");
        images[static_cast<size_t>(i)] = &Get<engine::Image>(key);
    }
    // Takes exactly three images, so this call and the centring above both rely on three slots.
    keys.SetImages(*images[0], *images[1], *images[2]);
    rowScale = &factory.AddScale(row);
    return keys;
}

BestPrize& BuildBestPrizePanel(UiFactory& factory, engine::Entity& content, UIScale*& panelScale) {
    const UiStyle& style = factory.Style();
    engine::Entity& panel = factory.Panel(content, "BestPrizePanel", UiPlacement::TopCentre(500.0f, {920.0f, 280.0f}), style.PanelColour);
    Decoration(factory, panel, "BestPrizeGlow", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {170.0f, 0.0f}, {250.0f, 250.0f}}, kGlow,
               "Circle");
    engine::Entity& icon = Decoration(factory, panel, "BestPrizeIcon",
                                      {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {170.0f, 0.0f}, {200.0f, 200.0f}}, glm::vec4(1.0f), "");
    // The anchors stretch over the whole panel, so the last pair is added to the panel's size: 920
    // - 360 leaves a width of 560. Starting at x 330, the texts end at 890, clear of the glow,
    // which ends at 295, and 30 units short of the right edge.
    const UiPlacement right{{0, 0}, {1, 1}, {0.0f, 0.5f}, {330.0f, 0.0f}, {-360.0f, 0.0f}};
    engine::Entity& texts = factory.Rect(panel, "BestPrizeTexts", right);
    Caption(factory, texts, "BestPrizeLabel", {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -24.0f}, {0, 60.0f}}, style.SmallFontSize,
            style.TitleColour)
        .Value = factory.Translate("BEST PRIZE");
    engine::Text& title = Caption(factory, texts, "BestPrizeTitle", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 80.0f}},
                                  style.BodyFontSize, style.TextColour);
    engine::Text& detail = Caption(factory, texts, "BestPrizeDetail", {{0, 0}, {1, 0}, {0.5f, 0.0f}, {0, 30.0f}, {0, 70.0f}},
                                   style.BodyFontSize, style.CoinColour);
    BestPrize& prize = panel.AddComponent<BestPrize>();
    prize.CoinColour = style.CoinColour;
    prize.BlockColour = style.BlockColour;
    prize.SetParts({&Get<engine::Image>(icon), &title, &detail});
    panelScale = &factory.AddScale(panel);
    return prize;
}

// Switches off input only; the look is left alone and is handled by the UIScale that the caller
// adds. The buttons thus take no presses until something makes them interactable again.
engine::Button& HiddenButton(engine::Entity& entity) {
    engine::Button& button = Get<engine::Button>(entity);
    button.Interactable = false;
    return button;
}

void BuildButtons(UiFactory& factory, engine::Entity& content, ChestMiniGameController& controller,
                  ChestMiniGameController::Parts& parts) {
    const UiStyle& style = factory.Style();
    const ScreenStyle look = style.Screen(kScreenName);
    // Callbacks hold a Ref instead of a plain reference and test it on each press, so a press
    // after the controller is gone does nothing. Each callback carries its own copy, independent
    // of this function's locals.
    engine::Ref<ChestMiniGameController> self(controller);
    auto call = [self](void (ChestMiniGameController::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };

    // The pop scales the holder; the pulse swells the button inside it.
    engine::Entity& holder = factory.Rect(content, "FreeKeysButtonHolder", UiPlacement::BottomCentre(150.0f, style.ButtonSize));
    engine::Entity& reward = factory.TextButton(holder, "FreeKeysButton", "", UiPlacement::Fill(), style.ButtonColour,
                                                call(&ChestMiniGameController::GetFreeKeysRewardCall));
    // The label is looked up by the button's name plus "Label" and used without a check, so
    // renaming the button means changing this string as well.
    engine::Entity& label = reward.GetTransform().Find("FreeKeysButtonLabel")->GetEntity();
    Get<engine::Text>(label).Value = "+3";
    UiPlacement{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {40.0f, 0.0f}, {0.0f, 0.0f}}.ApplyTo(Get<engine::RectTransform>(label));
    Decoration(factory, reward, "FreeKeysIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50.0f, 0.0f}, {110.0f, 110.0f}},
               kGold, "Key");
    Decoration(factory, reward, "FreeKeysAdIcon", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-18.0f, -18.0f}, {84.0f, 84.0f}},
               style.TitleColour, "Ring");
    parts.RewardButton = &HiddenButton(reward);
    parts.RewardButtonUIScale = &factory.AddScale(holder);
    parts.RewardButtonPulse = &reward.GetTransform();

    // Spans 30 to 140 units from the bottom, just below the reward button, which starts at 150, so
    // the two can be shown together.
    engine::Entity& reject = factory.TextButton(content, "ChestRejectButton", "No thanks", UiPlacement::BottomCentre(30.0f, {440.0f, 110.0f}),
                                                style.SecondaryButtonColour, call(&ChestMiniGameController::Close),
                                                style.SmallFontSize);
    parts.RejectButton = &HiddenButton(reject);
    parts.RejectButtonUIScale = &factory.AddScale(reject);

    // Stands in the same place as the reward button, so only one of the two should be on show at a
    // time. It calls Close just as the reject button does.
    engine::Entity& next = factory.TextButton(content, "ChestContinueButton", look.Button, UiPlacement::BottomCentre(150.0f, style.ButtonSize),
                                              style.ButtonColour, call(&ChestMiniGameController::Close));
    parts.ContinueButton = &HiddenButton(next);
    parts.ContinueButtonUIScale = &factory.AddScale(next);
}

}  // namespace

void BuildChestMiniGameUi(UiFactory& factory, engine::Entity& uiRoot) {
    const UiStyle& style = factory.Style();
    const ScreenStyle look = style.Screen(kScreenName);
    engine::Entity& root = factory.ScreenRoot(kScreenName, look.SortOrder, &uiRoot.GetTransform());
    root.AddComponent<ChestMiniGameScreen>();
    UIAnimationSequence& steps = root.AddComponent<UIAnimationSequence>();

    engine::Entity& content = factory.Rect(root, "Content", UiPlacement::Fill());
    UIFade& fade = factory.AddFade(content);
    fade.FadeEase = engine::Ease::OutQuad;
    Get<engine::Image>(factory.Dim(content, "ChestMiniGameScreenDim")).Colour = look.Colour;
    // From the top, the title takes 230 to 350, the keys 360 to 480, the best prize panel 500 to
    // 780, and the chests start at 800. A taller piece pushes into the next one, as nothing lays
    // them out automatically.
    engine::Entity& title = factory.Label(content, "ChestMiniGameTitle", look.Title, UiPlacement::TopCentre(230.0f, {1000.0f, 120.0f}),
                                          style.HeaderFontSize, style.TitleColour);
    UIScale& titlePop = factory.AddScale(title);

    engine::Entity& controllerEntity = factory.Rect(content, "ChestMiniGameController", UiPlacement::Fill());
    // Created before the pieces it controls, because the button callbacks need a reference to it.
    // It gets its parts only once all of them exist.
    ChestMiniGameController& controller = controllerEntity.AddComponent<ChestMiniGameController>();
    ChestSettings settings = ChestSettings::LoadDefault();

    ChestMiniGameController::Parts parts;
    parts.KeyIcons = &BuildKeyRow(factory, content, parts.KeyIconsUIScale);
    parts.BestPrize = &BuildBestPrizePanel(factory, content, parts.BestPrizeUIScale);
    engine::Entity& grid = factory.Rect(content, "ChestGrid", UiPlacement::TopCentre(kGridTop, {kCellSpacing.x * kColumns, 800.0f}));
    // Nine chests make three rows, and the lowest ends 500 + 240 = 740 units down, inside the
    // grid's 800.
    for (int i = 0; i < settings.ChestCount; ++i) parts.ChestItems.push_back(&BuildChest(factory, grid, i));
    BuildButtons(factory, content, controller, parts);
    controller.SetParts(parts);
    // Moves the settings away, so this must stay after the loop that reads ChestCount.
    controller.SetSettings(std::move(settings));

    engine::Ref<UIFade> fadeRef(fade);
    engine::Ref<UIScale> titleRef(titlePop);
    // Both animations start at time 0 and run side by side. The scales of the keys, the panel and
    // the buttons are not part of these steps; they are handed to the controller.
    steps.AddOpenStep(0.0f, [fadeRef, titleRef] {
        if (fadeRef) fadeRef->Play();
        if (titleRef) titleRef->Play();
    });
    steps.AddCloseStep(0.0f, [fadeRef, titleRef] {
        if (fadeRef) fadeRef->Hide();
        if (titleRef) titleRef->Hide();
    });
}

}  // namespace game
