/*
 * Builds the entity tree of the shop screen and wires its components together. A short-lived
 * ShopBuilder adds the root, the close button and the title, then the panel with its pages, tabs
 * and buttons, and hands the finished parts to the two controllers and the screen. The button
 * handlers outlive the builder, so they capture Refs to components and test them when pressed.
 * Creation order counts: a component must exist before it is passed on, and the tap blocker is
 * added last to lie over the rest.
 */
#include "game/progression/shop/ShopUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/haptics/ButtonVibration.h"
#include "game/core/CameraController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/progression/shop/BuyButton.h"
#include "game/progression/shop/ScrollButton.h"
#include "game/progression/shop/ShopDataController.h"
#include "game/progression/shop/ShopGridUnit.h"
#include "game/progression/shop/ShopItemButton.h"
#include "game/progression/shop/ShopNavigationController.h"
#include "game/progression/shop/ShopService.h"
#include "game/progression/shop/SkinIconView.h"
#include "game/progression/shop/TabButton.h"
#include "game/progression/shop/TabButtonsController.h"
#include "game/ui/framework/ButtonAnimationController.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/ShopSkinScreen.h"

#include <functional>
#include <memory>

namespace game {

namespace {

// Canvas units of the reference screen (1080 wide).
constexpr float kPanelHeight = 900.0f;
// Also the step from page to page: page 2 starts at x = 2160 and is centred when the row stands at
// -2160.
constexpr float kPageWidth = 1080.0f;
// The buy buttons below reach up to 50 + 160 = 210, which leaves 30 units between them and the
// pages.
constexpr float kViewportBottom = 240.0f;
// Two rows of 270 and the gap of 30 take 570 of these 600 units, so larger items need a taller
// viewport.
constexpr float kViewportHeight = 600.0f;
// Three columns and two gaps take 870 of the page's 1080 units. The 105 left on each side make
// room for the scroll buttons, which reach 8 + 86 = 94 units in.
constexpr glm::vec2 kItemSize{270.0f, 270.0f};
constexpr float kItemGap = 30.0f;
// BuildPage centres the slots with the constants 1.0 and 0.5, which fit three columns and two
// rows; change them together with this.
constexpr int kColumns = 3;
// The currency bar's key slots hang below it on the left.
constexpr float kKeyRowHeight = 170.0f;

// The component must be there, as the pointer is dereferenced without a test. It is used on
// entities fresh from the factory or given the component a few lines earlier.
template <typename T>
T& Get(engine::Entity& entity) {
    return *entity.GetComponent<T>();
}

engine::Entity& Decoration(UiFactory& factory, engine::Entity& parent, const std::string& name,
                           const UiPlacement& placement, const glm::vec4& colour, const std::string& sprite) {
    engine::Entity& entity = factory.Panel(parent, name, placement, colour, sprite);
    // Without this, an icon or marker lying on a button would catch the tap meant for the button.
    Get<engine::Image>(entity).RaycastTarget = false;
    return entity;
}

// A pressable panel with the style's press feedback and a click sound.
engine::Button& MakeButton(UiFactory& factory, engine::Entity& entity, std::function<void()> onClick) {
    const UiStyle& style = factory.Style();
    auto& button = entity.AddComponent<engine::Button>();
    button.OnClick.AddListener(std::move(onClick));
    auto& feedback = entity.AddComponent<ButtonAnimationController>();
    feedback.AnimationDuration = style.ButtonPressDuration;
    feedback.SetPressedScale(glm::vec3(style.ButtonPressedScale));
    entity.AddComponent<ButtonVibration>();
    return button;
}

// Returns the text and not its entity, so the caller can align it or keep it for later changes.
engine::Text& Caption(UiFactory& factory, engine::Entity& parent, const std::string& name, std::string_view key,
                      const UiPlacement& placement, float fontSize, const glm::vec4& colour) {
    return Get<engine::Text>(factory.Label(parent, name, key, placement, fontSize, colour));
}

// Holds the factory and the style by reference, so it must not outlive them.
class ShopBuilder {
public:
    ShopBuilder(UiFactory& factory, engine::Entity& uiRoot) : _factory(factory), _style(factory.Style()), _uiRoot(uiRoot) {}

    ShopSkinScreen& Build();

private:
    int PageCount(SkinType type) const;
    ShopGridUnit& BuildPage(engine::Entity& content, int index);
    ShopItemButton& BuildItem(engine::Entity& page, const std::string& name, const UiPlacement& placement);
    TabButton& BuildTab(engine::Entity& panel, SkinType type, const std::string& name, const char* label,
                        std::string_view iconSprite, float x);
    ScrollButton& BuildScrollButton(engine::Entity& panel, ScrollButton::ScrollDirection direction);
    BuyButton& BuildBuyButton(engine::Entity& panel, const std::string& name, float x, const glm::vec4& colour,
                              const std::string& icon, const glm::vec4& iconColour, std::string_view label, engine::Text*& price,
                              std::function<void()> onClick);

    UiFactory& _factory;
    const UiStyle& _style;
    engine::Entity& _uiRoot;
    engine::Ref<ShopDataController> _data;
};

// Without a registered ShopService a temporary one reads the default file; own keeps it alive
// until the list has been counted.
int ShopBuilder::PageCount(SkinType type) const {
    const ShopService* service = _factory.GetScene().GetContainer().TryResolve<ShopService>();
    std::unique_ptr<ShopService> own;
    if (!service) {
        own = std::make_unique<ShopService>();
        service = own.get();
    }
    const size_t count = service->GetSkinDataByType(type).size();
    // Rounds up to whole pages: 7 skins give (7 + 5) / 6 = 2 pages, 6 give 1 and none gives 0. The
    // 6 must match the slot loop in BuildPage and ItemCountOnGrid, or skins and slots would no
    // longer agree.
    return static_cast<int>((count + 5) / 6);
}

ShopItemButton& ShopBuilder::BuildItem(engine::Entity& page, const std::string& name, const UiPlacement& placement) {
    engine::Entity& slot = _factory.Rect(page, name, placement);
    auto& item = slot.AddComponent<ShopItemButton>();
    // Added before the background and larger than it, the highlight shows as a frame round the
    // item.
    engine::Entity& marker = Decoration(_factory, slot, name + "Highlight", UiPlacement::Fill(-14.0f), _style.TitleColour,
                                        "RoundedRect");
    marker.SetActive(false);
    engine::Entity& background = _factory.Panel(slot, name + "Button", UiPlacement::Fill(), glm::vec4(1.0f), "RoundedRect");
    engine::Ref<ShopItemButton> itemRef(item);
    // The button goes on the background while the item component sits on the slot. The press
    // feedback and the won item's jump thus belong to two entities and don't fight over one scale.
    MakeButton(_factory, background, [itemRef] {
        if (itemRef) itemRef->OnClick();
    });
    engine::Entity& iconEntity = _factory.Rect(background, name + "Icon", UiPlacement::Fill(24.0f));
    auto& icon = iconEntity.AddComponent<SkinIconView>();
    // 270 - 60 = 210 units a side, which keeps the picture clear of the item's edges.
    icon.Size = kItemSize - glm::vec2(60.0f);
    engine::Entity& selected = Decoration(_factory, background, name + "InUse",
                                          {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-30.0f, -30.0f}, {56.0f, 56.0f}},
                                          _style.ButtonColour, "Circle");
    selected.SetActive(false);
    ShopItemButton::Parts parts;
    parts.Icon = &icon;
    parts.Background = &Get<engine::Image>(background);
    parts.SelectMarker = &selected;
    parts.RandomMarker = &marker;
    item.SetParts(parts);
    return item;
}

// The index runs on over both types, so the first body form page follows the last weapon page. The
// page's type and its number within the type are not set here and keep their defaults.
ShopGridUnit& ShopBuilder::BuildPage(engine::Entity& content, int index) {
    const std::string name = "ShopPage" + std::to_string(index);
    engine::Entity& page = _factory.Rect(
        content, name, {{0, 0}, {0, 1}, {0, 0.5f}, {kPageWidth * static_cast<float>(index), 0.0f}, {kPageWidth, 0.0f}});
    std::vector<ShopItemButton*> items;
    const glm::vec2 step = kItemSize + glm::vec2(kItemGap);
    for (int slot = 0; slot < 6; ++slot) {
        const int column = slot % kColumns;
        const int row = slot / kColumns;
        // Columns 0, 1 and 2 give x = -300, 0 and 300, and rows 0 and 1 give y = 150 and -150, so
        // the block is centred and fills from the top left. Slot 4, in column 1 and row 1, lands
        // at (0, -150).
        const glm::vec2 offset{(static_cast<float>(column) - 1.0f) * step.x, (0.5f - static_cast<float>(row)) * step.y};
        items.push_back(&BuildItem(page, name + "Item" + std::to_string(slot), UiPlacement::At({0.5f, 0.5f}, kItemSize, offset)));
    }
    auto& grid = page.AddComponent<ShopGridUnit>();
    // The row is moved left by a page's width to centre the next page.
    grid.SetParts(items, Get<engine::RectTransform>(page), -kPageWidth * static_cast<float>(index));
    return grid;
}

TabButton& ShopBuilder::BuildTab(engine::Entity& panel, SkinType type, const std::string& name, const char* label,
                                 std::string_view iconSprite, float x) {
    const glm::vec2 size{360.0f, 130.0f};
    // Anchored to the panel's top edge by its own bottom edge, the tab stands on the panel and
    // dips 10 units into it. This outer entity carries the position; the tab inside just fills it.
    engine::Entity& place = _factory.Rect(panel, name + "Place", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {x, -10.0f}, size});
    engine::Entity& tabEntity = _factory.Rect(place, name, UiPlacement::Fill());
    // Added before the tint and set 10 units lower, the shadow lies behind the tab and shows along
    // its bottom.
    engine::Entity& shadow = Decoration(_factory, tabEntity, name + "Shadow", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10.0f}, {0, 0}},
                                        glm::vec4(1.0f), "RoundedRect");
    engine::Entity& tint = _factory.Panel(tabEntity, name + "Button", UiPlacement::Fill(), glm::vec4(1.0f), "RoundedRect");
    auto& tab = tabEntity.AddComponent<TabButton>();
    tab.SkinType = type;
    engine::Ref<TabButton> tabRef(tab);
    MakeButton(_factory, tint, [tabRef] {
        if (tabRef) tabRef->OnClick();
    });
    // The icon sits beside the label, never on it: an image on the label's own entity covered the
    // text of the selected (white) tab.
    engine::Entity& icon = Decoration(_factory, tint, name + "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14.0f, 0}, {96.0f, 96.0f}},
                                      glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), std::string(iconSprite));
    // The label's box is 360 - 116 = 244 units wide with its centre 50 to the right of the tab's,
    // so it runs from 108 to 352 and leaves the left part to the icon.
    _factory.Label(tint, name + "Label", label, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50.0f, 0}, {-116.0f, -16.0f}},
                   _style.BodyFontSize, _style.SecondaryButtonColour);
    // The images handed over are the shadow, the tint and the icon, in that order; all three have
    // the same type, so a swap would still compile.
    tab.SetParts(Get<engine::RectTransform>(tabEntity), Get<engine::Image>(shadow), Get<engine::Image>(tint),
                 Get<engine::Image>(icon));
    return tab;
}

ScrollButton& ShopBuilder::BuildScrollButton(engine::Entity& panel, ScrollButton::ScrollDirection direction) {
    const bool forward = direction == ScrollButton::ScrollDirection::Forward;
    const std::string name = forward ? "ShopScrollForward" : "ShopScrollBack";
    // Half way up the viewport: 240 + 300 = 540 units above the panel's bottom.
    const float y = kViewportBottom + kViewportHeight * 0.5f;
    // Anchor, pivot and the sign of the 8-unit margin change together, which makes the forward
    // button the mirror image of the back one.
    engine::Entity& entity = _factory.Panel(
        panel, name, {{forward ? 1.0f : 0.0f, 0}, {forward ? 1.0f : 0.0f, 0}, {forward ? 1.0f : 0.0f, 0.5f},
                      {forward ? -8.0f : 8.0f, y}, {86.0f, 200.0f}},
        glm::vec4(1.0f, 1.0f, 1.0f, 0.12f), "RoundedRect");
    auto& scroll = entity.AddComponent<ScrollButton>();
    scroll.Direction = direction;
    engine::Ref<ScrollButton> scrollRef(scroll);
    engine::Button& button = MakeButton(_factory, entity, [scrollRef] {
        if (scrollRef) scrollRef->OnClick();
    });
    (void)button;
    engine::Entity& arrow = Decoration(_factory, entity, name + "Arrow", UiPlacement::At({0.5f, 0.5f}, {60.0f, 60.0f}),
                                       glm::vec4(0.0f, 0.77f, 1.0f, 1.0f), "Circle");
    _factory.Label(arrow, name + "Label", forward ? ">" : "<", UiPlacement::Fill(), _style.BodyFontSize, _style.TextColour);
    // MakeButton added the press animation and the vibration, so it has to run before they are
    // looked up here.
    scroll.SetParts(entity.GetComponent<ButtonAnimationController>(), entity.GetComponent<ButtonVibration>(),
                    &Get<engine::Image>(arrow));
    return scroll;
}

// The price parameter is an output: the caller's pointer is set to the lower text, which the
// caller can pass on.
BuyButton& ShopBuilder::BuildBuyButton(engine::Entity& panel, const std::string& name, float x, const glm::vec4& colour,
                                       const std::string& icon, const glm::vec4& iconColour, std::string_view label, engine::Text*& price,
                                       std::function<void()> onClick) {
    engine::Entity& entity =
        _factory.Panel(panel, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 50.0f}, {450.0f, 160.0f}}, colour, _style.ButtonSprite);
    MakeButton(_factory, entity, std::move(onClick));
    Caption(_factory, entity, name + "Title", "Random skin", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10.0f}, {-20.0f, 50.0f}},
            _style.SmallFontSize, _style.TitleColour);
    Decoration(_factory, entity, name + "Icon", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-90.0f, 18.0f}, {72.0f, 72.0f}},
               iconColour, icon);
    price = &Caption(_factory, entity, name + "Text", label, {{0.5f, 0}, {0.5f, 0}, {0, 0}, {-44.0f, 16.0f}, {200.0f, 76.0f}},
                     _style.BodyFontSize, _style.TextColour);
    // The icon ends at -90 + 36 = -54 and the text starts at -44, so left alignment keeps the gap
    // at 10 units however long the text is.
    price->Align = engine::TextAlign::Left;
    auto& buy = entity.AddComponent<BuyButton>();
    // Needs the Button that MakeButton added above.
    buy.SetParts(_factory.AddScale(entity), Get<engine::Button>(entity));
    return buy;
}

ShopSkinScreen& ShopBuilder::Build() {
    const ScreenStyle look = _style.Screen("ShopSkinScreen");
    engine::Entity& root = _factory.ScreenRoot("ShopSkinScreen", look.SortOrder, &_uiRoot.GetTransform());
    ShopSkinScreen& screen = root.AddComponent<ShopSkinScreen>();
    auto& steps = root.AddComponent<UIAnimationSequence>();
    engine::Entity& content = _factory.Rect(root, "Content", UiPlacement::Fill());
    UIFade& fade = _factory.AddFade(content);
    fade.FadeEase = engine::Ease::OutQuad;
    // Clear, so the character shows its skins, but the game under it takes no touch.
    _factory.Panel(content, "ShopBackdrop", UiPlacement::Fill(), glm::vec4(0.0f), "");

    // With kKeyRowHeight added, this is how far below the top both the close button and the title
    // start, so they clear the currency bar and the key slots.
    const float belowBar = _style.Margin + _style.TopBarHeight + 30.0f;
    engine::Entity& close = _factory.TextButton(content, "ShopCloseButton", look.Button,
                                                {{0, 1}, {0, 1}, {0, 1}, {_style.Margin, -belowBar - kKeyRowHeight}, {260.0f, 120.0f}},
                                                _style.SecondaryButtonColour, nullptr, _style.SmallFontSize);
    engine::Ref<ShopSkinScreen> screenRef(screen);
    Get<engine::Button>(close).OnClick.AddListener([screenRef] {
        if (screenRef) screenRef->Close();
    });
    _factory.Label(content, "ShopTitle", look.Title, UiPlacement::TopBand(belowBar + kKeyRowHeight, 120.0f, 320.0f), _style.HeaderFontSize,
                   _style.TitleColour);

    engine::Entity& panel = _factory.Panel(content, "ShopPanel", UiPlacement::BottomBand(0.0f, kPanelHeight), look.Colour);
    UIScale& panelPop = _factory.AddScale(panel);
    engine::Entity& viewport = _factory.Rect(panel, "ShopViewport", UiPlacement::BottomBand(kViewportBottom, kViewportHeight));
    engine::Entity& row = _factory.Rect(viewport, "ShopPages", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {kPageWidth, 0}});
    // The row's left edge sits at the viewport's left edge; page i's left edge i pages further on.
    UiPlacement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kPageWidth, 0}}.ApplyTo(Get<engine::RectTransform>(row));

    // One list in one order goes to both controllers, so an index means the same page to each.
    std::vector<ShopGridUnit*> grids;
    // Each type is rounded up by itself, so no page has to mix types: 7 weapons and 4 body forms
    // make 2 + 1 = 3 pages, though 11 skins would fit on two.
    const int pages = PageCount(SkinType::Weapon) + PageCount(SkinType::Skin);
    for (int i = 0; i < pages; ++i) grids.push_back(&BuildPage(row, i));

    auto& tabs = panel.AddComponent<TabButtonsController>();
    // At -200 and 200, two tabs of 360 units leave 40 between them.
    tabs.SetTabButtons({&BuildTab(panel, SkinType::Weapon, "ShopTabWeapon", "Weapons", "Skins/Weapons/Broadsword", -200.0f),
                        &BuildTab(panel, SkinType::Skin, "ShopTabSkin", "Bodies", "Skins/Bodies/Knight", 200.0f)});
    ScrollButton& back = BuildScrollButton(panel, ScrollButton::ScrollDirection::Back);
    ScrollButton& forward = BuildScrollButton(panel, ScrollButton::ScrollDirection::Forward);

    // Added ahead of the buy buttons because their handlers need a Ref to it. Its own parts follow
    // at the end, once the price text, the navigation and the blocker exist.
    auto& data = panel.AddComponent<ShopDataController>();
    _data = data;
    engine::Ref<ShopDataController> dataRef(data);
    engine::Text* price = nullptr;
    // This call sets price, which is null until then and goes to the data controller below.
    BuyButton& coins = BuildBuyButton(panel, "UnlockRandomCoinsButton", -250.0f, _style.ButtonColour, "Icons/Coin",
                                      _style.CoinColour, "", price, [dataRef] {
                                          if (dataRef) dataRef->UnlockRandomForCoins();
                                      });
    engine::Text* free = nullptr;
    BuyButton& video = BuildBuyButton(panel, "UnlockRandomVideoButton", 250.0f, _style.SecondaryButtonColour,
                                      "Icons/Video", glm::vec4(1.0f), "Free", free, [dataRef] {
                                          if (dataRef) dataRef->UnlockRandomSkinReward();
                                      });

    auto& navigation = panel.AddComponent<ShopNavigationController>();
    ShopNavigationController::Parts navigationParts;
    navigationParts.TabButtons = &tabs;
    navigationParts.ScrollButtonBack = &back;
    navigationParts.ScrollButtonForward = &forward;
    navigationParts.Grids = grids;
    navigationParts.ScrollContent = &Get<engine::RectTransform>(row);
    navigationParts.ScrollViewport = &Get<engine::RectTransform>(viewport);
    navigationParts.RewardBuyButton = &video;
    navigationParts.CoinsBuyButton = &coins;
    navigation.SetParts(navigationParts);

    // Over everything: while the roulette runs it takes every tap.
    engine::Entity& blocker = _factory.Panel(content, "ShopRouletteBlocker", UiPlacement::Fill(), glm::vec4(0.0f), "");
    ShopDataController::Parts dataParts;
    dataParts.Navigation = &navigation;
    dataParts.Grids = grids;
    // The blocker is clear in colour but, unlike a Decoration, is not barred from catching taps.
    dataParts.BlockRaycastImage = &Get<engine::Image>(blocker);
    dataParts.PriceForUnlock = price;
    data.SetParts(dataParts);
    screen.SetParts(data, navigation);

    // Fade and pop start together in one step. The step runs after Build has returned, so it holds
    // its own Refs and captures none of the local references.
    steps.AddOpenStep(0.0f, [fadeRef = engine::Ref<UIFade>(fade), popRef = engine::Ref<UIScale>(panelPop)] {
        if (fadeRef) fadeRef->Play();
        if (popRef) popRef->Play();
    });
    steps.AddCloseStep(0.0f, [fadeRef = engine::Ref<UIFade>(fade), popRef = engine::Ref<UIScale>(panelPop)] {
        if (fadeRef) fadeRef->Hide();
        if (popRef) popRef->Hide();
    });
    return screen;
}

}  // namespace

// The builder is gone once this returns, but the screen stays, as it is a component of the new
// root entity.
ShopSkinScreen& BuildShopScreen(UiFactory& factory, engine::Entity& uiRoot) { return ShopBuilder(factory, uiRoot).Build(); }

}  // namespace game
