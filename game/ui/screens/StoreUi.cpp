/*
 * Builds three modal screens under the UI root out of factory panels, labels and buttons, and
 * connects them to the components that run them. ModalScreen creates each screen and hands back
 * its panel through the last argument, and the contents are then placed on that panel. The click
 * callbacks outlive these functions, so they capture an engine::Ref by value, not the local
 * reference, and test it before each call.
 */
#include "game/ui/screens/StoreUi.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/InAppButton.h"
#include "game/ui/screens/InAppScreen.h"
#include "game/ui/screens/ModalScreen.h"
#include "game/ui/screens/NoADSPopup.h"
#include "game/ui/screens/StoreConfirmDialog.h"

namespace game {

namespace {

// The component is dereferenced without a check, so the entity must already carry a T.
template <typename T>
T& Get(engine::Entity& entity) {
    return *entity.GetComponent<T>();
}

// A buy button for one product: its price while it is for sale, "Owned" once bought.
InAppButton& ProductButton(UiFactory& factory, engine::Entity& parent, const std::string& name, InAppProductIds product,
                           const UiPlacement& placement) {
    const UiStyle& style = factory.Style();
    // No callback is passed here because the click needs the InAppButton, which can be added only
    // once this entity exists; the listener follows below. The text is empty because the price and
    // "Owned" labels take its place.
    engine::Entity& entity = factory.TextButton(parent, name, "", placement, style.ButtonColour, nullptr);
    auto& button = entity.AddComponent<InAppButton>();
    button.inAppProductId = product;
    button.SetButton(Get<engine::Button>(entity));
    // Both labels fill the whole button and so overlap. They go into opposite lists below, one for
    // each state of the product, so that just one needs to be visible.
    engine::Entity& price = factory.Label(entity, name + "Price", "...", UiPlacement::Fill(), style.ButtonFontSize, style.TextColour);
    engine::Entity& owned = factory.Label(entity, name + "Owned", "Owned", UiPlacement::Fill(), style.ButtonFontSize, style.TitleColour);
    button.costText = Get<engine::Text>(price);
    button.notPurchasedObjects = {engine::Ref<engine::Entity>(price)};
    button.purchasedObjects = {engine::Ref<engine::Entity>(owned)};
    engine::Ref<InAppButton> buttonRef(button);
    Get<engine::Button>(entity).OnClick.AddListener([buttonRef] {
        if (buttonRef) buttonRef->ButtonPress();
    });
    return button;
}

void BuildInAppScreen(UiFactory& factory, engine::Entity& uiRoot) {
    const UiStyle& style = factory.Style();
    engine::Entity* panel = nullptr;
    InAppScreen& screen = ModalScreen<InAppScreen>(factory, uiRoot, "InAppScreen", {940.0f, 1500.0f}, panel);
    struct Row {
        InAppProductIds product;
        const char* title;
        const char* about;
        const char* icon;
    };
    // The removeads row has to stay first: the later rows link to its button, and a row built
    // before it would get no link. The empty text of dailycoins belongs to the label that is
    // handed to the screen below.
    const Row rows[] = {{InAppProductIds::removeads, "Product removeads", "No more ads between levels", "Icons/NoAds"},
                        {InAppProductIds::dailycoins, "Product dailycoins", "", "Icons/Coin"},
                        {InAppProductIds::allskins, "Product allskins", "Every weapon and body, and no more ads", "Icons/Gem"}};
    InAppButton* removeAds = nullptr;
    // The bound has to match the number of entries in rows. The offsets come out as 240, 600 and
    // 960; with rows 320 high, the step of 360 leaves a gap of 40.
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        const std::string name = std::string(ToString(row.product));
        engine::Entity& box = factory.Panel(*panel, name + "Row", UiPlacement::TopCentre(240.0f + 360.0f * static_cast<float>(i), {860.0f, 320.0f}),
                                            style.PanelColour);
        engine::Entity& icon = factory.Panel(box, name + "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30.0f, 40.0f}, {150.0f, 150.0f}},
                                             glm::vec4(1.0f), row.icon);
        // The icon is decoration, so it is kept out of pointer hits.
        Get<engine::Image>(icon).RaycastTarget = false;
        // The anchors span the row, so the negative width is taken off the row's own: 860 - 240 =
        // 620. The text starts at 210, which is 30 past the icon's end at 30 + 150 = 180, and ends
        // at 830, 30 short of the right edge.
        factory.Label(box, name + "Title", row.title, {{0, 1}, {1, 1}, {0, 1}, {210.0f, -30.0f}, {-240.0f, 80.0f}},
                      style.BodyFontSize, style.TitleColour);
        engine::Entity& about = factory.Label(box, name + "About", row.about,
                                              {{0, 1}, {1, 1}, {0, 1}, {210.0f, -110.0f}, {-240.0f, 60.0f}},
                                              style.SmallFontSize, style.TextColour);
        if (row.product == InAppProductIds::dailycoins) screen.SetDailyCoinsLabel(Get<engine::Text>(about));
        InAppButton& button = ProductButton(factory, box, name + "BuyButton", row.product,
                                            {{1, 0}, {1, 0}, {1, 0}, {-30.0f, 24.0f}, {360.0f, 120.0f}});
        if (row.product == InAppProductIds::removeads) removeAds = &button;
        // removeAds is still null until the first row has been built, and that row's own button is
        // not linked to itself.
        if (removeAds && row.product != InAppProductIds::removeads) button.removeAdsBtn = *removeAds;
    }
    engine::Ref<InAppScreen> screenRef(screen);
    factory.TextButton(*panel, "InAppCloseButton", "Close", UiPlacement::BottomCentre(60.0f, {440.0f, 140.0f}),
                       style.SecondaryButtonColour, [screenRef] {
                           if (screenRef) screenRef->Close();
                       });
}

void BuildNoAdsPopup(UiFactory& factory, engine::Entity& uiRoot) {
    const UiStyle& style = factory.Style();
    engine::Entity* panel = nullptr;
    NoADSPopup& popup = ModalScreen<NoADSPopup>(factory, uiRoot, "NoADSPopup", {860.0f, 1000.0f}, panel);
    engine::Entity& icon = factory.Panel(*panel, "NoAdsIcon", UiPlacement::TopCentre(230.0f, {260.0f, 260.0f}), glm::vec4(1.0f), "Icons/NoAds");
    Get<engine::Image>(icon).RaycastTarget = false;
    factory.Label(*panel, "NoAdsText", "No more ads between levels", UiPlacement::TopCentre(520.0f, {780.0f, 120.0f}), style.BodyFontSize,
                  style.TextColour);
    engine::Ref<NoADSPopup> popupRef(popup);
    engine::Entity& get = factory.TextButton(*panel, "NoAdsGetButton", "", UiPlacement::BottomCentre(210.0f, style.ButtonSize),
                                             style.ButtonColour, [popupRef] {
                                                 if (popupRef) popupRef->ButtonPress();
                                             });
    // This InAppButton gets the button and the price label, but no listener calls it as in
    // ProductButton: the click goes to NoADSPopup::ButtonPress.
    auto& price = get.AddComponent<InAppButton>();
    price.SetButton(Get<engine::Button>(get));
    price.costText = Get<engine::Text>(
        factory.Label(get, "NoAdsPrice", "...", UiPlacement::Fill(), style.ButtonFontSize, style.TextColour));
    engine::Entity& close = factory.TextButton(*panel, "NoAdsCloseButton", "No thanks", UiPlacement::BottomCentre(60.0f, {440.0f, 110.0f}),
                                               style.SecondaryButtonColour, [popupRef] {
                                                   if (popupRef) popupRef->Hide();
                                               },
                                               style.SmallFontSize);
    // The close button comes first, then the buy button. Both have the same type, so swapped
    // arguments would still compile.
    popup.SetButtons(Get<engine::Button>(close), Get<engine::Button>(get));
}

void BuildStoreConfirmDialog(UiFactory& factory, engine::Entity& uiRoot) {
    const UiStyle& style = factory.Style();
    engine::Entity* panel = nullptr;
    StoreConfirmDialog& dialog = ModalScreen<StoreConfirmDialog>(factory, uiRoot, "StoreConfirmDialog", {980.0f, 800.0f}, panel);
    engine::Entity& product =
        factory.Label(*panel, "StoreConfirmProduct", "", UiPlacement::TopCentre(270.0f, {900.0f, 110.0f}), style.HeaderFontSize, style.TextColour);
    engine::Entity& price =
        factory.Label(*panel, "StoreConfirmPrice", "", UiPlacement::TopCentre(400.0f, {900.0f, 100.0f}), style.HeaderFontSize, style.TitleColour);
    // ConfirmPurchase writes both labels at each request, which is why they start empty. The order
    // is product, then price, and the compiler cannot catch a swap.
    dialog.SetTexts(Get<engine::Text>(product), Get<engine::Text>(price));
    engine::Ref<StoreConfirmDialog> dialogRef(dialog);
    // Buy and Cancel share the anchor at the bottom centre but have opposite pivots. Buy ends 20
    // left of the centre and Cancel starts 20 right of it, so the pair takes 340 + 40 + 340 = 720
    // of the panel's 980.
    factory.TextButton(*panel, "StoreBuyButton", "Buy", {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-20.0f, 60.0f}, {340.0f, 150.0f}},
                       style.ButtonColour, [dialogRef] {
                           if (dialogRef) dialogRef->Buy();
                       });
    factory.TextButton(*panel, "StoreCancelButton", "Cancel", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {20.0f, 60.0f}, {340.0f, 150.0f}},
                       style.SecondaryButtonColour, [dialogRef] {
                           if (dialogRef) dialogRef->Cancel();
                       });
}

}  // namespace

// The confirmation dialog is built in headless runs as well; its OnCreated then leaves the store's
// presenter alone.
void BuildStoreUi(UiFactory& factory, engine::Entity& uiRoot) {
    BuildInAppScreen(factory, uiRoot);
    BuildNoAdsPopup(factory, uiRoot);
    BuildStoreConfirmDialog(factory, uiRoot);
}

}  // namespace game
