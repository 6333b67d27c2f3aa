/*
 * Builds the meta screen's entity tree under the UI root and wires it to its MetaScreen. The root
 * and the component come first, because the button handlers made later hold a Ref to the screen
 * and call back into it. The helpers return the components or entities that later steps need, so
 * nothing is looked up by name afterwards. Pointers gathered along the way are handed over in one
 * SetParts call at the end, once all of them exist.
 */
#include "game/ui/screens/MetaScreenBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/MetaBuildingButton.h"
#include "game/ui/screens/MetaScreen.h"

namespace game {

namespace {

// The entity must already carry a T, since the pointer is dereferenced without a check. Here it is
// used on entities the factory has just made with that component.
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

// Anchors and pivot all sit at the middle of the parent's left edge, so x is the gap from that
// edge to the element's own left side: x = 26 with a width of 100 covers 26 to 126.
UiPlacement LeftMiddle(float x, const glm::vec2& size) { return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, size}; }

// Returns the Text rather than its entity, so a caller can keep the pointer for amounts set later
// or change the alignment on the spot. The key comes last, unlike in Label, so that labels without
// a caption can leave it out.
engine::Text& TextIn(UiFactory& factory, engine::Entity& parent, const std::string& name, const UiPlacement& placement,
                     float fontSize, const glm::vec4& colour, std::string_view key = "") {
    return Get<engine::Text>(factory.Label(parent, name, key, placement, fontSize, colour));
}

// Plain pointers to components that live on the button's entities. Build uses them at once and
// copies them into the screen's parts.
struct ClaimButton {
    UIScale* Scale;
    engine::Text* Amount;
    engine::Image* Icon;
};

// The x offset is measured from the bottom centre. With a width of 470, offsets of -250 and 250
// cover -485 to -15 and 15 to 485, which leaves a gap of 30 between the two claim buttons.
ClaimButton BuildClaimButton(UiFactory& factory, engine::Entity& parent, const std::string& name, float x,
                             const std::string& label, std::function<void()> onClick, const glm::vec4& colour,
                             const std::string& iconSprite) {
    const UiStyle& style = factory.Style();
    engine::Entity& button = factory.TextButton(parent, name, "", UiPlacement::BottomCentre(300.0f, {470.0f, 190.0f}, x), colour,
                                                std::move(onClick));
    engine::Entity& icon =
        Decoration(factory, button, name + "Icon", LeftMiddle(26.0f, {100.0f, 100.0f}), style.CoinColour, iconSprite);
    // The size is added to the span of the anchors: 470 - 150 leaves a width of 320, and the
    // offset of 60 shifts it right of centre. The box covers 135 to 455, clear of the icon, which
    // ends at 126.
    engine::Text& amount = TextIn(factory, button, name + "Amount",
                                  {{0, 0.35f}, {1, 1}, {0.5f, 0.5f}, {60.0f, 0.0f}, {-150.0f, 0.0f}},
                                  style.ButtonFontSize, style.TextColour);
    TextIn(factory, button, name + "Caption", {{0, 0}, {1, 0.4f}, {0.5f, 0.5f}, {60.0f, 6.0f}, {-150.0f, 0.0f}},
           style.SmallFontSize, style.TitleColour, label);
    // The scale goes on the button's own entity, so the icon, amount and caption grow and shrink
    // with it.
    return {&factory.AddScale(button), &amount, &Get<engine::Image>(icon)};
}

// Both kinds of buy button share this layout; the type picks the side, the colours, the title and
// the badge. They stand in the same two columns as the claim buttons and overlap them in height,
// so showing both pairs at once would draw one over the other.
MetaBuildingButton& BuildBuyButton(UiFactory& factory, engine::Entity& parent, MetaScreen& screen,
                                   MetaBuildingButtonType type) {
    const UiStyle& style = factory.Style();
    const bool premium = type == MetaBuildingButtonType::PremiumBuilding;
    const std::string name = premium ? "PremiumBuildingButton" : "BaseBuildingButton";
    // The press handler outlives this call, so it holds a Ref and tests it before use instead of
    // keeping the plain reference.
    engine::Ref<MetaScreen> screenRef(screen);
    engine::Entity& entity = factory.TextButton(
        parent, name, "", UiPlacement::BottomCentre(110.0f, {470.0f, 380.0f}, premium ? 250.0f : -250.0f),
        premium ? style.SecondaryButtonColour : style.ButtonColour, [screenRef, type] {
            if (screenRef) screenRef->TryBuild(type);
        });
    TextIn(factory, entity, name + "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -14.0f}, {0, 70.0f}}, style.BodyFontSize,
           style.TitleColour, premium ? "Premium" : "Build");
    engine::Entity& icon =
        Decoration(factory, entity, name + "Icon", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -90.0f}, {110.0f, 110.0f}},
                   premium ? style.CoinColour : style.TextColour, "RoundedRect");
    if (premium) {
        // The badge is centred 22 units inside the top right corner and reaches 42 each way, so it
        // sticks out 20 units past both edges.
        Decoration(factory, entity, name + "AdIcon", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-22.0f, -22.0f}, {84.0f, 84.0f}},
                   style.TitleColour, "Ring");
    }
    engine::Text& income = TextIn(factory, entity, name + "Income", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 110.0f}, {0, 60.0f}},
                                  style.SmallFontSize, style.CoinColour);
    engine::Entity& priceRow = factory.Rect(entity, name + "PriceRow", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 26.0f}, {0, 80.0f}});
    // Centred 80 left of the middle and 64 wide, the icon covers -112 to -48. The price starts at
    // -30, leaving a gap of 18.
    Decoration(factory, priceRow, name + "BlockIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-80.0f, 0}, {64.0f, 64.0f}},
               style.BlockColour, "Block");
    engine::Text& price = TextIn(factory, priceRow, name + "Price",
                                 {{0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {-30.0f, 0}, {200.0f, 0}}, style.BodyFontSize,
                                 style.TextColour);
    // Left alignment keeps the first digit next to the block icon, so a short and a long price
    // start at the same place.
    price.Align = engine::TextAlign::Left;
    // The mark takes the same strip as the price row, so the two must swap rather than show
    // together. It starts inactive, leaving the price on view.
    engine::Entity& bought =
        factory.Label(entity, name + "Bought", "Owned", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 26.0f}, {0, 80.0f}},
                      style.BodyFontSize, style.TitleColour);
    bought.SetActive(false);

    auto& button = entity.AddComponent<MetaBuildingButton>();
    button.metaBuildingButtonType = type;
    button.SetMetaScreen(screen);
    MetaBuildingButton::Parts parts;
    parts.Button = &Get<engine::Button>(entity);
    parts.Scale = &factory.AddScale(entity);
    parts.Icon = &Get<engine::Image>(icon);
    parts.IncomeText = &income;
    parts.PriceText = &price;
    parts.PriceRow = &priceRow;
    parts.BoughtMark = &bought;
    button.SetParts(parts);
    return button;
}

}  // namespace

MetaScreen& MetaScreenBuilder::Build(UiFactory& factory, engine::Entity& uiRoot) {
    const UiStyle& style = factory.Style();
    // One name serves both the style lookup and the root entity, so changing it also changes which
    // sort order, colour and captions are found.
    const std::string name = "MetaScreen";
    const ScreenStyle look = style.Screen(name);
    engine::Entity& root = factory.ScreenRoot(name, look.SortOrder, &uiRoot.GetTransform());
    MetaScreen& screen = root.AddComponent<MetaScreen>();
    root.AddComponent<UIAnimationSequence>();
    engine::Entity& content = factory.Rect(root, "Content", UiPlacement::Fill());
    engine::Ref<MetaScreen> screenRef(screen);

    // The selected room stands out of the darkened edges of the screen.
    engine::Entity& background = Decoration(factory, content, "MetaRoomFade", UiPlacement::Fill(), glm::vec4(0, 0, 0, 0.85f),
                                            "Vignette");
    UIFade& fade = factory.AddFade(background);

    // Distance from the top of the screen to just under the top bar. The income panel and the
    // close-room button both hang from the top by this amount, so their upper edges line up.
    const float belowBar = style.Margin + style.TopBarHeight + 30.0f;
    engine::Entity& panel = factory.Panel(content, "MetaIncomePanel",
                                          {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -belowBar}, {640.0f, 190.0f}}, look.Colour);
    // The panel is made directly, not as a Decoration, so it has to be told separately to let taps
    // through to the house behind it.
    Get<engine::Image>(panel).RaycastTarget = false;
    TextIn(factory, panel, "MetaTitle", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10.0f}, {0, 70.0f}}, style.BodyFontSize,
           style.TitleColour, look.Title);
    Decoration(factory, panel, "MetaIncomeIcon", {{0, 0}, {0, 0}, {0, 0}, {40.0f, 20.0f}, {90.0f, 90.0f}}, style.CoinColour,
               "Coin");
    // The amount ends and the unit starts a little right of the middle, whatever the amount's width.
    engine::Text& perMinute = TextIn(factory, panel, "MetaIncomePerMinute",
                                     {{0, 0}, {0.58f, 0}, {0, 0}, {140.0f, 15.0f}, {-150.0f, 100.0f}}, style.HeaderFontSize,
                                     style.TextColour);
    perMinute.Align = engine::TextAlign::Right;
    TextIn(factory, panel, "MetaIncomeUnit", {{0.58f, 0}, {1, 0}, {0, 0}, {20.0f, 15.0f}, {-30.0f, 100.0f}},
           style.BodyFontSize, style.TextColour, "PER.MIN")
        .Align = engine::TextAlign::Left;

    const ClaimButton claim = BuildClaimButton(
        factory, content, "ClaimIncomeButton", -250.0f, "Claim",
        [screenRef] {
            if (screenRef) screenRef->ClaimAccumulatedIncome();
        },
        style.ButtonColour, "Coin");
    // The doubled claim goes through the reward call instead of claiming directly, so this press
    // alone is a request and not yet a payout.
    const ClaimButton claimAd = BuildClaimButton(
        factory, content, "ClaimIncomeX2Button", 250.0f, "Claim x2",
        [screenRef] {
            if (screenRef) screenRef->ClaimAccumulatedIncomeRewardCall();
        },
        style.SecondaryButtonColour, "Coin");
    // The scale's entity is the button itself, so the badge becomes its child and follows its
    // animation.
    engine::Entity& claimAdButton = claimAd.Scale->GetEntity();
    Decoration(factory, claimAdButton, "ClaimIncomeX2AdIcon", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-22.0f, -22.0f}, {84.0f, 84.0f}},
               style.TitleColour, "Ring");

    engine::Entity& close = factory.TextButton(content, "MetaCloseButton", look.Button,
                                               UiPlacement::BottomCentre(style.Margin + 20.0f, {420.0f, 160.0f}),
                                               style.SecondaryButtonColour, [screenRef] {
                                                   // Calls the overload without arguments, which is the
                                                   // one MetaScreen overrides with its own way of
                                                   // leaving.
                                                   if (screenRef) screenRef->Close();
                                               });
    engine::Entity& closeRoom = factory.TextButton(
        content, "MetaCloseRoomButton", "Close",
        {{1, 1}, {1, 1}, {1, 1}, {-style.Margin, -belowBar}, {220.0f, 120.0f}}, style.SecondaryButtonColour,
        [screenRef] {
            if (screenRef) screenRef->CloseRoom();
        },
        style.SmallFontSize);

    MetaBuildingButton& base = BuildBuyButton(factory, content, screen, MetaBuildingButtonType::BaseBuilding);
    MetaBuildingButton& premium = BuildBuyButton(factory, content, screen, MetaBuildingButtonType::PremiumBuilding);

    // Made of decorations, the finger does not block the tap on the room it points at. The tip is
    // its child, so moving or hiding the finger carries the tip along.
    engine::Entity& finger = Decoration(factory, content, "MetaTutorFinger", UiPlacement::At({0.5f, 0.5f}, {130.0f, 130.0f}),
                                        style.TitleColour, "Circle");
    Decoration(factory, finger, "MetaTutorFingerTip", UiPlacement::At({0.5f, 0.5f}, {60.0f, 60.0f}), style.TextColour, "Circle");
    finger.SetActive(false);

    // Each field of Parts is filled here. A field added to the struct without a line here would
    // stay null, as its default is.
    MetaScreen::Parts parts;
    parts.Background = &fade;
    parts.IncomePanelUIScale = &factory.AddScale(panel);
    parts.IncomePerMinuteText = &perMinute;
    parts.BaseBuildingButton = &base;
    parts.PremiumBuildingButton = &premium;
    parts.ClaimButtonUIScale = claim.Scale;
    parts.AccumulatedIncomeText = claim.Amount;
    parts.AccumulatedIncomeIcon = claim.Icon;
    parts.ClaimButtonUIScaleAD = claimAd.Scale;
    parts.AccumulatedIncomeTextAD = claimAd.Amount;
    parts.AccumulatedIncomeIconAD = claimAd.Icon;
    parts.CloseMetaButtonUIScale = &factory.AddScale(close);
    parts.CloseRoomButtonUIScale = &factory.AddScale(closeRoom);
    parts.TutorFinger = &finger;
    screen.SetParts(parts);
    return screen;
}

}  // namespace game
