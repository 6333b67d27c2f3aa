/*
 * Builds the level-end user interface from code. The screen and popup builders make entities
 * through UiFactory, collect pointers to their components in a Parts struct, hand it to the
 * component that runs them, and copy values from LevelEndSettings. Small helpers cover repeated
 * pieces, and one popup builder serves both level completion and gameplay. Button presses reach
 * the components through engine::Ref captures, tested when the press comes. BuildLevelEndUi runs
 * the builders, and the gameplay popup needs the GameplayScreen to be in the scene by then. Some
 * labels are fetched again by entity name, so those names are part of the wiring.
 */
#include "game/progression/completion/LevelEndUi.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/BarPointer.h"
#include "game/progression/completion/LevelCompleteRewards.h"
#include "game/progression/completion/LevelCompletionWatch.h"
#include "game/progression/completion/LevelEndSettings.h"
#include "game/progression/completion/PopupRewardScreen.h"
#include "game/progression/completion/SkinProgression.h"
#include "game/progression/completion/SkinProgressionUi.h"
#include "game/progression/shop/SkinIconView.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/GameplayScreen.h"
#include "game/ui/screens/LevelCompleteScreen.h"
#include "game/ui/screens/LevelFailedScreen.h"

#include <fmt/format.h>

namespace game {

namespace {

// Dereferences the result without a check, so T must already be on the entity: Text on what
// factory.Label returns, Image on a Panel, Button on a TextButton.
template <typename T>
T& Get(engine::Entity& entity) {
    return *entity.GetComponent<T>();
}

// Pictures and labels on a button let its presses through to it.
engine::Entity& Decoration(UiFactory& factory, engine::Entity& parent, const std::string& name,
                           const UiPlacement& placement, const glm::vec4& colour, const std::string& sprite) {
    engine::Entity& entity = factory.Panel(parent, name, placement, colour, sprite);
    Get<engine::Image>(entity).RaycastTarget = false;
    return entity;
}

// A screen's root with its component and an empty step list, so that a closing screen stays a
// moment for its parts to pop out.
template <typename Screen>
Screen& NewScreen(UiFactory& factory, engine::Entity& uiRoot, const std::string& name, engine::Entity*& root) {
    // The name is both the entity's name and the key of its ScreenStyle, so renaming a screen here
    // also changes which sort order it gets. The root goes back through the reference parameter,
    // because the return value is the component.
    root = &factory.ScreenRoot(name, factory.Style().Screen(name).SortOrder, &uiRoot.GetTransform());
    Screen& screen = root->AddComponent<Screen>();
    root->AddComponent<UIAnimationSequence>();
    return screen;
}

UIFade& AddQuietFade(UiFactory& factory, engine::Entity& entity) {
    UIFade& fade = factory.AddFade(entity);
    fade.FadeEase = engine::Ease::OutQuad;
    return fade;
}

// The badge of a button that plays a video first.
engine::Entity& AddAdIcon(UiFactory& factory, engine::Entity& button, const std::string& name) {
    // Anchored to the button's top right corner with its centre 18 units inside both edges, so the
    // 92-unit circle sticks out by 46 - 18 = 28 units at the top and the right.
    engine::Entity& badge = Decoration(factory, button, name, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-18.0f, -18.0f}, {92.0f, 92.0f}},
                                       factory.Style().TitleColour, "Circle");
    Decoration(factory, badge, name + "Video", UiPlacement::Fill(18.0f), glm::vec4(0.12f, 0.12f, 0.16f, 1.0f), "Icons/Video");
    return badge;
}

// A row of an icon and an amount (and a word before them when given), centred in its parent.
engine::Entity& AmountRow(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                          std::string_view word, const std::string& icon, float fontSize) {
    const UiStyle& style = factory.Style();
    engine::Entity& row = factory.Rect(parent, name, placement);
    const bool worded = !word.empty();
    if (worded) {
        engine::Entity& label = factory.Label(row, name + "Word", word, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-10.0f, 0}, {0, 0}},
                                              fontSize, style.TextColour);
        Get<engine::Text>(label).Align = engine::TextAlign::Right;
    }
    // With a word, the row splits at its middle: the word is right-aligned and ends 10 units left
    // of it, and the icon begins 10 units right of it. Without one, the split moves to 0.3 of the
    // width, which leaves the number more room.
    const float iconX = worded ? 0.5f : 0.3f;
    Decoration(factory, row, name + "Icon", {{iconX, 0.5f}, {iconX, 0.5f}, {0, 0.5f}, {10.0f, 0}, glm::vec2(fontSize * 1.3f)},
               icon == "Icons/Block" ? style.BlockColour : style.CoinColour, icon);
    // The number starts after the icon and stretches to the row's right edge, where the offset and
    // the negative width cancel out. With font size 50 the icon is 65 wide and spans 10 to 75 from
    // the split, and the text begins at 65 + 24 = 89, a gap of 14. BuildLevelCompleteScreen finds
    // this label again by its name, the row's name plus "Text".
    engine::Entity& amount = factory.Label(row, name + "Text", "0",
                                           {{iconX, 0}, {1, 1}, {0, 0.5f}, {fontSize * 1.3f + 24.0f, 0}, {-(fontSize * 1.3f + 24.0f), 0}},
                                           fontSize, style.TextColour);
    Get<engine::Text>(amount).Align = engine::TextAlign::Left;
    return row;
}

// The flag decides what closing does: PopupRewardScreen::Hide opens the level-complete screen only
// when it is true. Entity names start with `name`, except the two buttons, which are called the
// same in both popups, so a search for one of them should start from the popup wanted.
PopupRewardScreen& BuildRewardPopup(UiFactory& factory, engine::Entity& parent, const std::string& name,
                                    const LevelEndSettings& settings, bool isLevelCompleteScreen) {
    const UiStyle& style = factory.Style();
    engine::Entity& root = factory.Rect(parent, name, UiPlacement::Fill());
    UIFade& fade = AddQuietFade(factory, root);
    factory.Dim(root, name + "Dim");
    engine::Entity& panel =
        factory.Panel(root, name + "Panel", UiPlacement::At({0.5f, 0.5f}, {860.0f, 1000.0f}), style.PanelColour);
    UIScale& panelPop = factory.AddScale(panel);
    engine::Entity& title = factory.Label(panel, name + "Title", "", UiPlacement::TopCentre(40.0f, {800.0f, 120.0f}), style.HeaderFontSize,
                                          style.TitleColour);
    engine::Entity& icon = Decoration(factory, panel, name + "Icon", UiPlacement::TopCentre(180.0f, {320.0f, 320.0f}), style.CoinColour,
                                      "Icons/Coin");
    engine::Entity& amountRow = factory.Rect(panel, name + "AmountRow", UiPlacement::TopCentre(520.0f, {520.0f, 110.0f}));
    engine::Entity& amountIcon = Decoration(factory, amountRow, name + "AmountIcon",
                                            {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {100.0f, 100.0f}}, style.CoinColour, "Icons/Coin");
    // The width is the row's less 120 and the centre is moved right by 60, so the left edge lies
    // at 120, clear of the 100-unit icon, and the right edge meets the row's. In the 520-unit row
    // that leaves 400 for the number.
    engine::Entity& amountText = factory.Label(amountRow, name + "AmountText", "0",
                                               {{0, 0}, {1, 1}, {0.5f, 0.5f}, {60.0f, 0.0f}, {-120.0f, 0.0f}},
                                               style.HeaderFontSize, style.TextColour);

    // No callback is given: what a claim does depends on the offer, so
    // PopupRewardScreen::ShowPopup adds the listener and Hide removes it.
    engine::Entity& claim = factory.TextButton(panel, "ClaimButton", "Claim", UiPlacement::BottomCentre(190.0f, style.ButtonSize),
                                               style.ButtonColour, nullptr);
    AddAdIcon(factory, claim, name + "AdIcon");
    UIScale& claimPop = factory.AddScale(claim);
    engine::Entity& reject = factory.TextButton(panel, "NoThanksButton", "No thanks", UiPlacement::BottomCentre(50.0f, {440.0f, 110.0f}),
                                                style.SecondaryButtonColour, nullptr, style.SmallFontSize);
    UIScale& rejectPop = factory.AddScale(reject);

    // The skin offer: its question above the skin's picture (drawn centred in the offer's rect).
    engine::Entity& skinOffer = factory.Rect(panel, name + "SkinOffer", UiPlacement::TopCentre(20.0f, {760.0f, 680.0f}));
    factory.Label(skinOffer, name + "SkinOfferTitle", "Keep this skin?", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100.0f}},
                  style.HeaderFontSize, style.TitleColour);
    // The view sits on the offer's own entity, so when ShowSkinIcon switches that entity on or
    // off, the question goes with the picture.
    SkinIconView& skinIcon = skinOffer.AddComponent<SkinIconView>();
    skinIcon.Size = {440.0f, 440.0f};
    skinOffer.SetActive(false);

    PopupRewardScreen& popup = root.AddComponent<PopupRewardScreen>();
    engine::Ref<PopupRewardScreen> popupRef(popup);
    // The reject button was made before the popup component existed, so its listener is added only
    // now. The Ref tests false once the popup is gone, and a late press then does nothing.
    Get<engine::Button>(reject).OnClick.AddListener([popupRef] {
        if (popupRef) popupRef->Hide();
    });
    PopupRewardScreen::Parts parts;
    parts.RewardPopupUIFade = &fade;
    parts.RewardPopupUIScale = &panelPop;
    parts.RewardIcon = &Get<engine::Image>(icon);
    parts.TitleText = &Get<engine::Text>(title);
    parts.AmountRow = &amountRow;
    parts.AmountText = &Get<engine::Text>(amountText);
    parts.AmountIcon = &Get<engine::Image>(amountIcon);
    parts.ClaimRewardButton = &Get<engine::Button>(claim);
    parts.ClaimRewardBtnUIScale = &claimPop;
    parts.RejectRewardButton = &Get<engine::Button>(reject);
    parts.RejectRewardBtnUIScale = &rejectPop;
    parts.SkinIcon = &skinIcon;
    popup.SetParts(parts);
    popup.DelayBeforeShowRejectButton = settings.DelayBeforeShowRejectButton;
    popup.IsLevelCompleteScreen = isLevelCompleteScreen;
    popup.CoinColour = style.CoinColour;
    popup.BlockColour = style.BlockColour;
    return popup;
}

// The screen component is made first so that the revive and reject buttons can take a Ref to it as
// they are created. This function only lays out and wires the timer; it does not start the
// countdown.
void BuildLevelFailedScreen(UiFactory& factory, engine::Entity& uiRoot, const LevelEndSettings& settings) {
    const UiStyle& style = factory.Style();
    const ScreenStyle look = style.Screen("LevelFailedScreen");
    engine::Entity* root = nullptr;
    LevelFailedScreen& screen = NewScreen<LevelFailedScreen>(factory, uiRoot, "LevelFailedScreen", root);
    engine::Ref<LevelFailedScreen> screenRef(screen);

    engine::Entity& background = factory.Dim(*root, "LevelFailedBackground");
    Get<engine::Image>(background).Colour = look.Colour;
    UIFade& backgroundFade = AddQuietFade(factory, background);
    engine::Entity& header = factory.Label(*root, "LevelFailedHeader", look.Title, UiPlacement::TopBand(360.0f, 200.0f, 40.0f),
                                           style.TitleFontSize, style.TitleColour);
    UIScale& headerPop = factory.AddScale(header);

    engine::Entity& timer = factory.Rect(*root, "LevelFailedTimer", UiPlacement::At({0.5f, 0.58f}, {380.0f, 380.0f}));
    UIScale& timerPop = factory.AddScale(timer);
    Decoration(factory, timer, "TimerRing", UiPlacement::Fill(), style.PanelColour, "Circle");
    engine::Entity& fill = Decoration(factory, timer, "TimerFill", UiPlacement::Fill(16.0f), style.TitleColour, "Ring");
    Get<engine::Image>(fill).Fill = engine::FillMethod::Radial360;
    engine::Entity& timerText = factory.Label(timer, "TimerText", fmt::format("{}", settings.FailedTime), UiPlacement::Fill(),
                                              style.TitleFontSize, style.TextColour);

    engine::Entity& revive = factory.TextButton(*root, "ReviveButton", "Revive", UiPlacement::At({0.5f, 0.36f}, style.ButtonSize),
                                                style.ButtonColour, [screenRef] {
                                                    if (screenRef) screenRef->ReviveRewardCall();
                                                });
    AddAdIcon(factory, revive, "ReviveAdIcon");
    UIScale& revivePop = factory.AddScale(revive);
    engine::Entity& reject = factory.TextButton(*root, "RejectButton", look.Button, UiPlacement::At({0.5f, 0.25f}, {440.0f, 120.0f}),
                                                style.SecondaryButtonColour,
                                                [screenRef] {
                                                    if (screenRef) screenRef->RejectRevive();
                                                },
                                                style.SmallFontSize);
    UIScale& rejectPop = factory.AddScale(reject);

    LevelFailedScreen::Parts parts;
    parts.BackgroundUIFade = &backgroundFade;
    parts.HeaderUIScale = &headerPop;
    parts.TimerUIScale = &timerPop;
    parts.TimerText = &Get<engine::Text>(timerText);
    parts.TimerFill = &Get<engine::Image>(fill);
    parts.ReviveButtonUIScale = &revivePop;
    parts.ReviveButton = &Get<engine::Button>(revive);
    parts.RejectButtonUIScale = &rejectPop;
    parts.RejectButton = &Get<engine::Button>(reject);
    screen.SetParts(parts);
    screen.Time = settings.FailedTime;
    screen.DelayBeforeShow = settings.FailedDelayBeforeShow;
}

// Checked from the highest limit down, since 5 would also pass the test for 3. A multiplier of 5
// or more gives the title colour, 3 and 4 the secondary button colour, and 2 or less the plain
// button colour.
glm::vec4 ZoneColour(const UiStyle& style, int multiplier) {
    if (multiplier >= 5) return style.TitleColour;
    if (multiplier >= 3) return style.SecondaryButtonColour;
    return style.ButtonColour;
}

BarPointer& BuildMultiplierBar(UiFactory& factory, engine::Entity& parent, const LevelEndSettings& settings) {
    const UiStyle& style = factory.Style();
    // One canvas unit of the bar is one unit of pointer travel, so the bar is as wide as the
    // sweep: 668 - 0 = 668 with the built-in values. PointerTo has to be greater than PointerFrom
    // for the bar to have a width.
    const float length = settings.PointerTo - settings.PointerFrom;
    engine::Entity& bar = factory.Rect(parent, "MultiplierBar", UiPlacement::At({0.5f, 0.6f}, {length, 120.0f}));
    for (size_t i = 0; i < settings.Zones.size(); ++i) {
        const MultiplierZone& zone = settings.Zones[i];
        const std::string name = "MultiplierZone" + std::to_string(i);
        // Each cell hangs from the bar's left edge and fills its height. The built-in zone from
        // 230 to 437 starts at 230 - 0 = 230 and is 437 - 230 = 207 wide. A stretch that no zone
        // covers gets no cell.
        engine::Entity& cell = Decoration(
            factory, bar, name,
            {{0, 0}, {0, 1}, {0, 0.5f}, {zone.From - settings.PointerFrom, 0.0f}, {zone.To - zone.From, 0.0f}},
            ZoneColour(style, zone.Multiplier), "");
        factory.Label(cell, name + "Text", fmt::format("x{}", zone.Multiplier), UiPlacement::Fill(), style.BodyFontSize,
                      style.TextColour);
    }
    // The pointer's anchored x is its place along the bar, from the bar's left end.
    engine::Entity& pointer = Decoration(factory, bar, "BarPointer",
                                         {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {settings.PointerFrom, 0.0f}, {18.0f, 170.0f}},
                                         style.TextColour, "RoundedRect");
    BarPointer& barPointer = pointer.AddComponent<BarPointer>();
    barPointer.Configure(settings);
    return barPointer;
}

// The pieces are created before they are wired, because they refer to each other: the rewards
// component takes the bar pointer and the skin progression, and both of those take the rewards.
// The two payout buttons call the rewards, so that component is made just ahead of them.
void BuildLevelCompleteScreen(UiFactory& factory, engine::Entity& uiRoot, const LevelEndSettings& settings) {
    const UiStyle& style = factory.Style();
    const ScreenStyle look = style.Screen("LevelCompleteScreen");
    engine::Entity* root = nullptr;
    LevelCompleteScreen& screen = NewScreen<LevelCompleteScreen>(factory, uiRoot, "LevelCompleteScreen", root);

    // The fade goes on this child and not on the screen's root. The reward popup is a sibling of
    // it under the root, so it can be visible while the rest of the screen is faded out.
    engine::Entity& content = factory.Rect(*root, "Content", UiPlacement::Fill());
    UIFade& fade = AddQuietFade(factory, content);
    engine::Entity& dim = factory.Dim(content, "LevelCompleteScreenDim");
    Get<engine::Image>(dim).Colour = look.Colour;
    factory.Label(content, "LevelCompleteTitle", look.Title, UiPlacement::TopBand(330.0f, 200.0f, 40.0f), style.TitleFontSize,
                  style.TitleColour);

    engine::Entity& baseUI = factory.Rect(content, "BaseUI", UiPlacement::Fill());
    engine::Entity& collected = AmountRow(factory, baseUI, "CollectedRow", UiPlacement::At({0.5f, 0.7f}, {800.0f, 120.0f}),
                                          "Collected", "Icons/Coin", style.HeaderFontSize);
    BarPointer& barPointer = BuildMultiplierBar(factory, baseUI, settings);
    // The collected row and the bar start switched off together, and LevelCompleteRewards receives
    // this entity as its BaseUI part. The title lies outside it and depends only on the content's
    // fade.
    baseUI.SetActive(false);

    engine::Entity& plane = factory.Rect(content, "ButtonPlane", UiPlacement::BottomBand(300.0f, 520.0f));
    UIScale& planePop = factory.AddScale(plane);
    engine::Entity& rewardsEntity = factory.GetScene().CreateEntity("LevelCompleteRewards", &root->GetTransform());
    LevelCompleteRewards& rewards = rewardsEntity.AddComponent<LevelCompleteRewards>();
    engine::Ref<LevelCompleteRewards> rewardsRef(rewards);

    engine::Entity& multiply = factory.TextButton(plane, "MultiplyButton", "CLAIM", UiPlacement::TopCentre(0.0f, style.ButtonSize),
                                                  style.ButtonColour, [rewardsRef] {
                                                      if (rewardsRef) rewardsRef->MultiplierLevelRewardCall();
                                                  });
    // The button's own label says "CLAIM", on its upper half; the coins it pays go below.
    engine::Entity& claimText = multiply.GetTransform().Find("MultiplyButtonLabel")->GetEntity();
    // Moves the label to the upper half, 8 units in from each side: a width of -16 around a
    // centred pivot takes half from either end.
    UiPlacement{{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16.0f, 0.0f}}.ApplyTo(Get<engine::RectTransform>(claimText));
    engine::Entity& coinRow = factory.Rect(multiply, "MultiplyCoinRow", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Offsets are from the button's middle: the icon covers -142 to -78, and the number starts at
    // -60 with 260 units of room, up to 200. The text is left-aligned, so longer amounts grow away
    // from the icon.
    engine::Entity& coinIcon = Decoration(factory, coinRow, "MultiplyCoinIcon",
                                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-110.0f, 0.0f}, {64.0f, 64.0f}},
                                          style.CoinColour, "Icons/Coin");
    engine::Entity& coinsOnReward = factory.Label(coinRow, "MultiplyCoinsText", "0",
                                                  {{0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {-60.0f, 0.0f}, {260.0f, 0.0f}},
                                                  style.BodyFontSize, style.TextColour);
    Get<engine::Text>(coinsOnReward).Align = engine::TextAlign::Left;
    engine::Entity& adIcon = AddAdIcon(factory, multiply, "MultiplyAdIcon");
    engine::Entity& multiplierBadge = Decoration(factory, multiply, "MultiplyBadge",
                                                 {{0, 1}, {0, 1}, {0.5f, 0.5f}, {24.0f, -18.0f}, {120.0f, 120.0f}},
                                                 style.TitleColour, "Circle");
    engine::Entity& multiplierText = factory.Label(multiplierBadge, "MultiplyBadgeText", "x2", UiPlacement::Fill(),
                                                   style.BodyFontSize, style.TextColour);
    UIScale& multiplyPop = factory.AddScale(multiply);

    engine::Entity& next = factory.TextButton(plane, "NextLevelButton", look.Button, UiPlacement::TopCentre(240.0f, {520.0f, 130.0f}),
                                              style.SecondaryButtonColour,
                                              [rewardsRef] {
                                                  if (rewardsRef) rewardsRef->NextLevelCall();
                                              },
                                              style.SmallFontSize);
    // The word on the left half, the coins it keeps (with their icon) on the right, all inside the button.
    engine::Entity& nextText = next.GetTransform().Find("NextLevelButtonLabel")->GetEntity();
    // In the 520-unit button the word ends at 0.48 * 520 = 249.6, the icon covers 260 to 316, and
    // the number runs from 260 + 70 = 330 to the right edge at 520. A wider icon needs the 70
    // raised in both the offset and the negative width of the number.
    UiPlacement{{0, 0}, {0.48f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}.ApplyTo(Get<engine::RectTransform>(nextText));
    Decoration(factory, next, "NextLevelCoinIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {56.0f, 56.0f}},
               style.CoinColour, "Icons/Coin");
    engine::Entity& coinsOnBase = factory.Label(next, "NextLevelCoinsText", "0", {{0.5f, 0}, {1, 1}, {0, 0.5f}, {70.0f, 0.0f}, {-70.0f, 0.0f}},
                                                style.BodyFontSize, style.TextColour);
    Get<engine::Text>(coinsOnBase).Align = engine::TextAlign::Left;
    UIScale& nextPop = factory.AddScale(next);

    SkinProgression& skinProgression = BuildSkinProgression(factory, content);
    skinProgression.SetLevelCompleteRewards(rewards);
    barPointer.SetParts(Get<engine::RectTransform>(barPointer.GetEntity()), rewards);

    LevelCompleteRewards::Parts rewardParts;
    rewardParts.ButtonPlaneUIScale = &planePop;
    rewardParts.BaseUI = &baseUI;
    rewardParts.MultiplyRewardButton = &Get<engine::Button>(multiply);
    rewardParts.MultiplyRewardButtonUIScale = &multiplyPop;
    rewardParts.NextLevelButton = &Get<engine::Button>(next);
    rewardParts.NextLevelButtonUIScale = &nextPop;
    rewardParts.AdIcon = &adIcon;
    rewardParts.CoinIconOnRewardButton = &Get<engine::RectTransform>(coinIcon);
    rewardParts.CoinsOnRewardButton = &Get<engine::Text>(coinsOnReward);
    rewardParts.CoinsOnBaseButton = &Get<engine::Text>(coinsOnBase);
    // The part with this name is the button's own "CLAIM" label; the text on the round badge goes
    // to MultiplierText.
    rewardParts.RewardButtonMultiplierTMP = &Get<engine::Text>(claimText);
    // Looked up by name because AmountRow returns the row and not its label. The string has to
    // match "CollectedRow" plus the "Text" that AmountRow adds.
    rewardParts.CollectedText = &Get<engine::Text>(collected.GetTransform().Find("CollectedRowText")->GetEntity());
    rewardParts.MultiplierText = &Get<engine::Text>(multiplierText);
    rewardParts.SkinProgression = &skinProgression;
    rewardParts.BarPointer = &barPointer;
    rewards.SetParts(rewardParts);
    rewards.BaseUiDelaySeconds = settings.BaseUiDelaySeconds;
    rewards.NextLevelButtonDelaySeconds = settings.NextLevelButtonDelaySeconds;
    rewards.HideSeconds = settings.HideSeconds;
    rewards.SetRewardButtonMultiplier(settings.RewardButtonMultiplier);

    // With true, closing this popup opens the level-complete screen, so the offer comes ahead of
    // the payout. Hide gets the screen from UIFacade, not from the parts set below.
    PopupRewardScreen& popup = BuildRewardPopup(factory, *root, "LevelCompleteRewardPopup", settings, true);
    LevelCompleteScreen::Parts parts;
    parts.PopupRewardScreen = &popup;
    parts.UIFade = &fade;
    parts.SkinProgressController = &skinProgression;
    parts.LevelCompleteRewards = &rewards;
    screen.SetParts(parts);
    screen.LevelsWithMultiplyBlocksOffer = settings.LevelsWithMultiplyBlocksOffer;
    screen.OpenDelaySeconds = settings.OpenDelaySeconds;
}

// Builds nothing when the scene has no GameplayScreen or that screen has no popup place, so the
// gameplay screen has to be built earlier. The popup is not returned; PopupRewardScreen::FindIn
// can find it below a screen's entity.
void BuildGameplayRewardPopup(UiFactory& factory, const LevelEndSettings& settings) {
    GameplayScreen* hud = factory.GetScene().FindFirstOfType<GameplayScreen>(true);
    engine::Entity* place = hud ? hud->RewardPopupPlace() : nullptr;
    if (!place) return;
    BuildRewardPopup(factory, *place, "GameplayRewardPopup", settings, false);
}

}  // namespace

// One read of the settings serves all the builders, so both popups share a reject delay. The
// settings object is local and ends with this call: a value that a component needs later has to be
// copied into it, as the screens' delays are.
void BuildLevelEndUi(UiFactory& factory, engine::Entity& uiRoot) {
    const LevelEndSettings settings = LevelEndSettings::LoadDefault();
    BuildLevelFailedScreen(factory, uiRoot, settings);
    BuildLevelCompleteScreen(factory, uiRoot, settings);
    BuildGameplayRewardPopup(factory, settings);
    factory.GetScene().CreateEntity("LevelCompletionWatch", &uiRoot.GetTransform()).AddComponent<LevelCompletionWatch>();
}

}  // namespace game
