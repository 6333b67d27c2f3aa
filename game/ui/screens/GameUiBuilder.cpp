/*
 * Assembles the game's UI in code under one "UI" entity. BuildGameUi loads sprites and style, then
 * runs Build, which puts the shared components on the root before the screens that fetch them.
 * NewScreen makes the common skeleton of a screen, PanelScreen adds a dimmed panel with one button
 * to it, and AddSteps ties a fade and some pops to opening and closing. The Build methods add the
 * widgets and hand them to the screen components, which drive them from then on.
 */
#include "game/ui/screens/GameUiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/common/haptics/Vignette.h"
#include "game/common/haptics/VignetteBuilder.h"
#include "game/core/CameraController.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/core/LevelManager.h"
#include "game/core/level/ProgressController.h"
#include "game/core/level/ProgressIndicator.h"
#include "game/gameplay/feedback/FeedbackUiBuilder.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/chests/ChestUi.h"
#include "game/progression/completion/LevelEndUi.h"
#include "game/progression/daily/DailyRewardUi.h"
#include "game/progression/quests/QuestUi.h"
#include "game/progression/shop/ShopUi.h"
#include "game/progression/upgrades/UpgradeUi.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/services/crosspromo/CrossPromoController.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/HudMenuButtons.h"
#include "game/ui/PlayAreaInput.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/AdaptivePosY.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/CrossPromoCard.h"
#include "game/ui/screens/GameplayScreen.h"
#include "game/ui/screens/InAppScreen.h"
#include "game/ui/screens/InfluenceRewardPopup.h"
#include "game/ui/screens/LevelHeader.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/MetaScreenBuilder.h"
#include "game/ui/screens/NoADSPopup.h"
#include "game/ui/screens/ShopSkinScreen.h"
#include "game/ui/screens/StoreReviewPopup.h"
#include "game/ui/screens/StoreReviewPrompt.h"
#include "game/ui/screens/ModalScreen.h"
#include "game/ui/screens/StoreUi.h"
#include "game/ui/screens/TutorialCanvas.h"
#include "game/ui/framework/SpriteSheet.h"

namespace game {

namespace {

// Number of level cells in the progress row; BuildProgressRow divides the row by one more than
// this, to leave a column for the next zone's picture.
constexpr int kProgressIndicatorCount = 5;

// Dereferences without a test, so use it just where the component is known to be on the entity,
// such as the Text of a label the factory has made.
template <typename T>
T& Get(engine::Entity& entity) {
    return *entity.GetComponent<T>();
}

}  // namespace

void BuildGameUi(engine::Scene& scene) {
    // Comes before the widgets are built, since they name their pictures by sprite, as in
    // "Icons/Coin". A world without a UI system skips the loading.
    if (auto* ui = scene.GetWorld().FindSystem<engine::UiSystem>()) SpriteSheet::LoadDefault(ui->Sprites());
    const UiStyle style = UiStyle::LoadDefault();
    // The builder is a temporary that ends with this statement. Callbacks stored by the widgets
    // therefore capture Refs to screens, fades or the facade, not the builder or its members.
    GameUiBuilder(scene, style).Build();
}

// The resolution config is loaded once and held by shared pointer, because the AdaptivePosY
// components it is passed to outlive the builder.
GameUiBuilder::GameUiBuilder(engine::Scene& scene, const UiStyle& style)
    : _scene(scene),
      _style(style),
      _factory(scene, style),
      _resolutionConfig(std::make_shared<ResolutionConfig>(ResolutionConfig::LoadDefault())) {}

// Used for what sits along the top edge: the currency bar, the level headers of menu and gameplay,
// and the progress row.
void GameUiBuilder::KeepClearOfTheNotch(engine::Entity& topElement) {
    topElement.AddComponent<AdaptivePosY>(_resolutionConfig);
}

void GameUiBuilder::Build() {
    // Must come first: the screens are parented to this entity, and the Build methods below reach
    // it through _root.
    _root = &_scene.CreateEntity("UI");
    // Needed before BuildMainMenuScreen, whose shop, rooms, store and quests buttons hold a Ref to
    // the facade.
    _root->AddComponent<UIFacade>();
    _root->AddComponent<PlayAreaInput>();
    _root->AddComponent<StoreReviewPrompt>();
    // Needed before BuildCrossPromoCard, which fetches this controller from the root and
    // dereferences it without a test.
    _root->AddComponent<CrossPromoController>();

    // The screens take their sort order from the style by name, so the order of these calls
    // doesn't decide which canvas lies on top.
    BuildMainMenuScreen();
    BuildGameplayScreen();
    BuildTutorialCanvas();
    BuildFlowScreens();
    BuildConstantScreen();
    FeedbackUiBuilder::Build(_factory);
}

// Makes a screen's canvas root under the UI entity and returns its component. The full-size
// Content rect comes back through the content parameter, whose earlier value is ignored; callers
// put their widgets and the fade there.
template <typename Screen>
Screen& GameUiBuilder::NewScreen(const std::string& name, engine::Entity*& content, bool modal) {
    const ScreenStyle look = _style.Screen(name);
    engine::Entity& root = _factory.ScreenRoot(name, look.SortOrder, &_root->GetTransform());
    Screen& screen = root.AddComponent<Screen>();
    // AddSteps callers fetch this sequence from the screen's entity with Get, so it has to be
    // added here for every screen made this way.
    root.AddComponent<UIAnimationSequence>();
    content = &_factory.Rect(root, "Content", UiPlacement::Fill());
    // Becomes the first child of Content, ahead of the caller's widgets, and is named after the
    // screen, as in "InfluenceRewardPopupDim".
    if (modal) _factory.Dim(*content, name + "Dim");
    return screen;
}

// Registers one opening step that plays the fade and the pops, and one closing step that hides
// them. An empty list of pops leaves the fade alone, as the gameplay screen does.
void GameUiBuilder::AddSteps(UIAnimationSequence& steps, UIFade& fade, const std::vector<UIScale*>& pops) {
    engine::Ref<UIFade> fadeRef(fade);
    // The raw pointers are turned into Refs because the steps run long after this call; a widget
    // destroyed in the meantime is skipped.
    std::vector<engine::Ref<UIScale>> popRefs(pops.begin(), pops.end());
    // The fade and the pops share one step at time 0, so they start together, not one after the
    // other.
    steps.AddOpenStep(0.0f, [fadeRef, popRefs] {
        if (fadeRef) fadeRef->Play();
        for (const auto& pop : popRefs) {
            if (pop) pop->Play();
        }
    });
    steps.AddCloseStep(0.0f, [fadeRef, popRefs] {
        if (fadeRef) fadeRef->Hide();
        for (const auto& pop : popRefs) {
            if (pop) pop->Hide();
        }
    });
}

// Builds a modal screen with a centred panel, a title and one button, taking colour and texts from
// the style entry of that name. The button passes the screen to onClick, so a caller can supply a
// plain lambda that captures nothing.
template <typename Screen>
Screen& GameUiBuilder::PanelScreen(const std::string& name, const std::string& buttonName,
                                   std::function<void(Screen&)> onClick) {
    const ScreenStyle look = _style.Screen(name);
    engine::Entity* content = nullptr;
    Screen& screen = NewScreen<Screen>(name, content, true);
    UIFade& fade = _factory.AddFade(*content);
    fade.FadeEase = engine::Ease::OutQuad;

    // The panel's name is the screen's name plus "Panel". BuildInfluenceRewardPopup finds the
    // panel by that name, so a change of the suffix has to be made in both places.
    engine::Entity& panel =
        _factory.Panel(*content, name + "Panel", UiPlacement::At({0.5f, 0.5f}, {900.0f, 1100.0f}), look.Colour);
    UIScale& pop = _factory.AddScale(panel);
    _factory.Label(panel, name + "Title", look.Title, UiPlacement::TopBand(90.0f, 200.0f, 40.0f),
                   _style.TitleFontSize, _style.TitleColour);
    engine::Ref<Screen> screenRef(screen);
    _factory.TextButton(panel, buttonName, look.Button,
                        UiPlacement{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, _style.ButtonSize},
                        _style.ButtonColour, [screenRef, onClick] {
                            // Tests the Ref first, so onClick is handed a screen that still
                            // exists.
                            if (screenRef) onClick(*screenRef);
                        });
    AddSteps(Get<UIAnimationSequence>(screen.GetEntity()), fade, {&pop});
    return screen;
}

void GameUiBuilder::BuildConstantScreen() {
    engine::Entity* content = nullptr;
    ConstantScreen& bar = NewScreen<ConstantScreen>("ConstantScreen", content, false);
    UIFade& fade = _factory.AddFade(*content);
    fade.FadeEase = engine::Ease::OutQuad;
    engine::Entity& strip = _factory.Rect(*content, "CurrencyBar",
                                          UiPlacement::TopBand(_style.Margin, _style.TopBarHeight, _style.Margin));
    KeepClearOfTheNotch(strip);

    // The counters are 20 units lower than the bar, which leaves 10 above and below them when
    // centred.
    const glm::vec2 counterSize(340.0f, _style.TopBarHeight - 20.0f);
    struct Counter {
        engine::Entity* box;
        engine::Text* amount;
    };
    // Makes one counter and returns its two useful ends: the box, which gets a pop, and the amount
    // text, which the screen writes to.
    auto counter = [&](const std::string& name, float x, const glm::vec4& colour, const std::string& sprite) {
        engine::Entity& box = _factory.Panel(
            strip, name, UiPlacement{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, counterSize}, _style.PanelColour);
        _factory.Panel(box, name + "Icon", UiPlacement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14.0f, 0}, {90.0f, 90.0f}},
                       colour, sprite);
        // The label stretches over the box, less 130 in width and shifted right by 55. In a box
        // 340 wide it runs from 120 to 330, clear of the icon, which ends at 104.
        engine::Entity& amount =
            _factory.Label(box, name + "Amount", "0",
                           UiPlacement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {55.0f, 0.0f}, {-130.0f, 0.0f}},
                           _style.BodyFontSize, _style.TextColour);
        return Counter{&box, &Get<engine::Text>(amount)};
    };
    const Counter coins = counter("CoinsCounter", 0.0f, _style.CoinColour, "Icons/Coin");
    // Starts at 370, the first counter's width of 340 plus a gap of 30.
    const Counter blocks = counter("BlocksCounter", counterSize.x + 30.0f, _style.BlockColour, "Icons/Block");
    engine::Entity& settings =
        _factory.Place(strip, "SettingsListPlace",
                       UiPlacement{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, glm::vec2(_style.TopBarHeight - 20.0f)});

    HudMenuButtons::Build(_factory, settings);

    UIScale& blocksPop = _factory.AddScale(*blocks.box);
    UIScale& settingsPop = _factory.AddScale(settings);
    // The two pops go to the bar as parts and also into its opening steps below, so they can be
    // played apart from the bar's own opening and closing.
    ConstantScreen::Parts parts;
    parts.CoinsAmountText = coins.amount;
    parts.BlocksAmountText = blocks.amount;
    parts.BlocksCounterUIScale = &blocksPop;
    parts.SettingsListUIScale = &settingsPop;
    bar.SetParts(parts);
    AddSteps(Get<UIAnimationSequence>(bar.GetEntity()), fade, {&blocksPop, &settingsPop});
}

void GameUiBuilder::BuildMainMenuScreen() {
    engine::Entity* content = nullptr;
    MainMenuScreen& menu = NewScreen<MainMenuScreen>("MainMenuScreen", content, false);
    UIFade& fade = _factory.AddFade(*content);
    fade.FadeEase = engine::Ease::OutQuad;
    // The currency bar belongs to another screen, so nothing in this layout pushes the header
    // below it. The sum is the bar's top margin and height plus a gap of 30; a change to the bar's
    // place must be repeated here and in BuildGameplayScreen.
    const float belowBar = _style.Margin + _style.TopBarHeight + 30.0f;

    engine::Entity& header = _factory.Label(*content, "LevelHeader", "", UiPlacement::TopBand(belowBar, 120.0f),
                                            _style.HeaderFontSize, _style.TitleColour);
    header.AddComponent<LevelHeader>();
    KeepClearOfTheNotch(header);
    // The header above is 120 high, so starting 140 down leaves a gap of 20.
    engine::Entity& progress = _factory.Rect(*content, "ProgressIndicators",
                                             UiPlacement::TopBand(belowBar + 140.0f, 130.0f, 150.0f));
    KeepClearOfTheNotch(progress);
    BuildProgressRow(progress);

    const glm::vec2 side = _style.IconButtonSize;
    // Held as a Ref and tested in each button's callback, as the presses come long after this
    // method has returned.
    engine::Ref<UIFacade> facade(_root->GetComponent<UIFacade>());
    engine::Entity& shop = _factory.TextButton(
        *content, "ShopButton", "Shop",
        UiPlacement{{0.0f, 0.6f}, {0.0f, 0.6f}, {0.0f, 0.5f}, {_style.Margin, 0.0f}, side},
        _style.SecondaryButtonColour,
        [facade] {
            if (facade) facade->OpenShopSkinScreen();
        },
        _style.SmallFontSize);
    // Mirrors the shop button: same height on the screen, but anchored and pivoted at the right
    // edge.
    engine::Entity& meta = _factory.TextButton(
        *content, "MetaButton", "Rooms",
        UiPlacement{{1.0f, 0.6f}, {1.0f, 0.6f}, {1.0f, 0.5f}, {-_style.Margin, 0.0f}, side},
        _style.SecondaryButtonColour,
        [facade] {
            if (facade) facade->OpenMetaScreen();
        },
        _style.SmallFontSize);
    // The left column steps down by a button's height plus 40. With buttons 160 high, shop, store
    // and quests sit at 0, -200 and -400 from the shared anchor.
    engine::Entity& store = _factory.TextButton(
        *content, "StoreButton", "Store",
        UiPlacement{{0.0f, 0.6f}, {0.0f, 0.6f}, {0.0f, 0.5f}, {_style.Margin, -side.y - 40.0f}, side},
        _style.SecondaryButtonColour,
        [facade] {
            if (facade) facade->OpenInAppScreen();
        },
        _style.SmallFontSize);
    engine::Entity& quests = _factory.TextButton(
        *content, "QuestsButton", "Quests",
        UiPlacement{{0.0f, 0.6f}, {0.0f, 0.6f}, {0.0f, 0.5f}, {_style.Margin, -2.0f * (side.y + 40.0f)}, side},
        _style.SecondaryButtonColour,
        [facade] {
            if (facade) facade->OpenQuestsScreen();
        },
        _style.SmallFontSize);
    _factory.Label(*content, "TapToPlay", _style.Screen("MainMenuScreen").Title, UiPlacement::At({0.5f, 0.34f}, {900.0f, 120.0f}),
                   _style.HeaderFontSize, _style.TextColour);

    engine::Entity& upgrades = _factory.Rect(*content, "UpgradeButtons",
                                             UiPlacement::BottomBand(_style.Margin, 300.0f, _style.Margin));
    const char* places[] = {"HealthUpgradePlace", "DamageUpgradePlace", "CoinUpgradePlace"};
    for (int i = 0; i < 3; ++i) {
        const float left = static_cast<float>(i) / 3.0f;
        // Anchors divide the row in thirds, so the middle place spans 1/3 to 2/3. The width of -24
        // takes 12 off each side, leaving 24 between neighbours at any row width.
        _factory.Place(upgrades, places[i],
                       UiPlacement{{left, 0.0f}, {left + 1.0f / 3.0f, 1.0f}, {0.5f, 0.5f}, {0, 0}, {-24.0f, 0.0f}});
    }
    // Gets the row after its three places have been added to it.
    BuildUpgradeButtons(_factory, upgrades);

    UIScale& shopPop = _factory.AddScale(shop);
    UIScale& metaPop = _factory.AddScale(meta);
    UIScale& storePop = _factory.AddScale(store);
    UIScale& questsPop = _factory.AddScale(quests);
    MainMenuScreen::Parts parts;
    parts.ShopButton = &Get<engine::Button>(shop);
    parts.MetaButton = &Get<engine::Button>(meta);
    parts.ProgressIndicators = &progress;
    parts.UpgradeButtons = &upgrades;
    // The same list feeds the menu and AddSteps, so a pop added here joins the opening and closing
    // steps too.
    parts.Widgets = {&shopPop, &metaPop, &storePop, &questsPop};
    menu.SetParts(parts);
    AddSteps(Get<UIAnimationSequence>(menu.GetEntity()), fade, parts.Widgets);
}

// Builds the row of level cells and the picture of the next zone, then hands both to the
// ProgressController on the row's own entity.
void GameUiBuilder::BuildProgressRow(engine::Entity& parent) {
    auto& controller = parent.AddComponent<ProgressController>();
    std::vector<ProgressIndicator*> indicators;
    // The cells take the row's width but the last fifth, which shows the next zone's picture.
    constexpr float kCells = kProgressIndicatorCount + 1;
    for (int i = 0; i < kProgressIndicatorCount; ++i) {
        // With five indicators kCells is 6, so a cell is one sixth of the row: the first spans 0
        // to 1/6, the last 4/6 to 5/6.
        const float left = static_cast<float>(i) / kCells;
        engine::Entity& cell = _factory.Rect(
            parent, "ProgressIndicator" + std::to_string(i),
            UiPlacement{{left, 0.0f}, {left + 1.0f / kCells, 1.0f}, {0.5f, 0.5f}, {0, 0}, {-16.0f, 0.0f}});
        // Added before the bar because the bar's height is read from this component's BaseHeight.
        auto& indicator = cell.AddComponent<ProgressIndicator>();
        engine::Entity& bar = _factory.Panel(cell, "Indicator" + std::to_string(i),
                                             UiPlacement{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, indicator.BaseHeight}},
                                             _style.ButtonColour);
        engine::Entity& icon = _factory.Panel(cell, "Icon" + std::to_string(i),
                                              UiPlacement::At({0.5f, 0.5f}, {84.0f, 84.0f}), _style.TitleColour,
                                              "Circle");
        // These pictures are decoration; as raycast targets they would catch presses meant for
        // what lies behind them.
        for (engine::Entity* part : {&bar, &icon}) Get<engine::Image>(*part).RaycastTarget = false;
        indicator.SetParts(Get<engine::RectTransform>(bar), Get<engine::Image>(icon));
        indicators.push_back(&indicator);
    }
    // The list runs from left to right, in the order the cells were made.
    controller.SetProgressIndicators(indicators);
    // Left edge of the remaining column, 5/6 of the row; adding half a cell centres the picture at
    // 5.5/6, about 0.917.
    const float left = kProgressIndicatorCount / kCells;
    engine::Entity& zone =
        _factory.Panel(parent, "NextZone", UiPlacement::At({left + 0.5f / kCells, 0.5f}, {110.0f, 110.0f}),
                       _style.TitleColour, "Icons/Trophy");
    Get<engine::Image>(zone).RaycastTarget = false;
    // The goal at the end of the row: every zone ends in a trophy.
    controller.SetLevelZonesSprites({"Icons/Trophy"});
    controller.SetNextZoneImage(Get<engine::Image>(zone));
}

// Builds the screen shown during play. Its texts start empty, and the places for the rage button
// and the reward popup are passed to GameplayScreen along with them.
void GameUiBuilder::BuildGameplayScreen() {
    engine::Entity* content = nullptr;
    GameplayScreen& hud = NewScreen<GameplayScreen>("GameplayScreen", content, false);
    UIFade& fade = _factory.AddFade(*content);
    fade.FadeEase = engine::Ease::OutQuad;

    // Made before the labels, so it precedes them among the children of Content.
    Vignette& vignette = VignetteBuilder::Build(*content);
    const float belowBar = _style.Margin + _style.TopBarHeight + 30.0f;
    engine::Entity& header = _factory.Label(*content, "GameplayLevelHeader", "", UiPlacement::TopBand(belowBar, 100.0f),
                                            _style.BodyFontSize, _style.TextColour);
    header.AddComponent<LevelHeader>();
    KeepClearOfTheNotch(header);
    engine::Entity& combo = _factory.Label(*content, "ComboText", "", UiPlacement::At({0.5f, 0.74f}, {900.0f, 130.0f}),
                                           _style.HeaderFontSize, _style.TitleColour);
    engine::Entity& praise = _factory.Label(*content, "PraiseText", "", UiPlacement::At({0.5f, 0.66f}, {900.0f, 120.0f}),
                                            _style.HeaderFontSize, _style.TextColour);
    // Anchored and pivoted at the bottom right corner, then raised 120 above the usual margin.
    engine::Entity& rage = _factory.Place(
        *content, "RageButtonPlace",
        UiPlacement{{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-_style.Margin, _style.Margin + 120.0f}, {260.0f, 260.0f}});
    engine::Entity& popup = _factory.Rect(*content, "RewardPopupPlace", UiPlacement::Fill());

    GameplayScreen::Parts parts;
    parts.RageButtonPlace = &rage;
    parts.ComboText = &Get<engine::Text>(combo);
    parts.PraiseText = &Get<engine::Text>(praise);
    parts.RewardPopupPlace = &popup;
    // Relies on VignetteBuilder giving its entity a child named "HealVignette"; the result of Find
    // is dereferenced at once, so renaming that child breaks the build of the UI here.
    parts.Vignette = vignette.GetEntity().GetTransform().Find("HealVignette")->GetEntity().GetComponent<engine::Image>();
    hud.SetParts(parts);
    AddSteps(Get<UIAnimationSequence>(hud.GetEntity()), fade, {});
}

// Doesn't go through NewScreen: there is no animation sequence, and the fade is given straight to
// the TutorialCanvas component.
void GameUiBuilder::BuildTutorialCanvas() {
    const ScreenStyle look = _style.Screen("TutorialCanvas");
    engine::Entity& root = _factory.ScreenRoot("TutorialCanvas", look.SortOrder, &_root->GetTransform());
    // A hint only: the canvas takes no presses, so they reach the play area under it.
    root.DestroyComponent(Get<engine::UiRaycaster>(root));
    auto& tutorial = root.AddComponent<TutorialCanvas>();
    engine::Entity& content = _factory.Rect(root, "Content", UiPlacement::Fill());
    tutorial.SetFade(_factory.AddFade(content));
    engine::Entity& hint = _factory.Label(content, "TutorialHint", look.Title,
                                          UiPlacement::At({0.5f, 0.42f}, {960.0f, 140.0f}), _style.HeaderFontSize,
                                          _style.TextColour);
    tutorial.SetHint(Get<engine::Text>(hint), look.Title);
    engine::Entity& finger = _factory.Panel(content, "TutorialFinger", UiPlacement::At({0.5f, 0.3f}, {140.0f, 140.0f}),
                                            _style.TextColour, "Icons/Hand");
    Get<engine::Image>(finger).RaycastTarget = false;
}

// The builders called with the factory and the root make their own screens; the last three are
// laid out in this class.
void GameUiBuilder::BuildFlowScreens() {
    BuildShopScreen(_factory, *_root);
    MetaScreenBuilder::Build(_factory, *_root);
    BuildStoreUi(_factory, *_root);
    // The level's end: the failed and complete screens, their reward popups and the completion watch.
    BuildLevelEndUi(_factory, *_root);
    BuildChestMiniGameUi(_factory, *_root);
    BuildDailyRewardUi(_factory, *_root);
    BuildQuestUi(_factory, *_root);
    BuildInfluenceRewardPopup();
    BuildStoreReviewPopup();
    BuildCrossPromoCard();
}

void GameUiBuilder::BuildInfluenceRewardPopup() {
    InfluenceRewardPopup& popup = PanelScreen<InfluenceRewardPopup>(
        "InfluenceRewardPopup", "InfluenceRewardCloseButton", [](InfluenceRewardPopup& s) { s.Close(); });
    // Follows the names given by NewScreen ("Content") and PanelScreen (the screen's name plus
    // "Panel"). Neither lookup is tested, so the names have to stay in step.
    engine::Transform* panel =
        popup.GetEntity().GetTransform().Find("Content")->Find("InfluenceRewardPopupPanel");
    engine::Entity& text = _factory.Label(panel->GetEntity(), "InfluenceRewardText", "",
                                          UiPlacement::At({0.5f, 0.55f}, {800.0f, 460.0f}), _style.HeaderFontSize,
                                          _style.TextColour);
    // The label starts empty; the popup receives it here so that it can write the reward's text.
    popup.SetRewardText(Get<engine::Text>(text));
}

void GameUiBuilder::BuildStoreReviewPopup() {
    engine::Entity* panel = nullptr;
    // ModalScreen sets panel through its last argument, which is why the null pointer can be
    // dereferenced right after the call.
    StoreReviewPopup& popup = ModalScreen<StoreReviewPopup>(_factory, *_root, "StoreReviewPopup", {900.0f, 980.0f}, panel);
    engine::Entity& star = _factory.Panel(*panel, "StoreReviewIcon", UiPlacement::TopCentre(250.0f, {220.0f, 220.0f}),
                                          _style.TitleColour, "Icons/Star");
    Get<engine::Image>(star).RaycastTarget = false;
    engine::Ref<StoreReviewPopup> popupRef(popup);
    // The answers are 360 wide and centred 200 to either side, so they run from 20 to 380 on the
    // right and mirror that on the left. That leaves 40 between them and stays inside the panel's
    // half width of 450.
    const glm::vec2 answer(360.0f, 160.0f);
    _factory.TextButton(*panel, "StoreReviewYesButton", "Yes", UiPlacement::BottomCentre(250.0f, answer, 200.0f),
                        _style.ButtonColour, [popupRef] {
                            if (popupRef) popupRef->Yes();
                        });
    _factory.TextButton(*panel, "StoreReviewNoButton", "No", UiPlacement::BottomCentre(250.0f, answer, -200.0f),
                        _style.SecondaryButtonColour, [popupRef] {
                            if (popupRef) popupRef->No();
                        });
    _factory.TextButton(*panel, "StoreReviewCloseButton", "Not now", UiPlacement::BottomCentre(60.0f, {440.0f, 130.0f}),
                        _style.PanelColour, [popupRef] {
                            if (popupRef) popupRef->NotNow();
                        },
                        _style.SmallFontSize);
}

// A small card at the right edge, under the rooms button, clear of the play area's middle.
void GameUiBuilder::BuildCrossPromoCard() {
    const ScreenStyle look = _style.Screen("CrossPromoCard");
    // Built on a bare screen root, with no Content rect, fade or opening steps; the card button
    // sits directly on it.
    engine::Entity& root = _factory.ScreenRoot("CrossPromoCard", look.SortOrder, &_root->GetTransform());
    CrossPromoCard& screen = root.AddComponent<CrossPromoCard>();
    const glm::vec2 size(300.0f, 330.0f);
    // Halved below to reach just under the rooms button, which is centred on the same anchor. With
    // a button 160 high its lower edge is at -80, and the card, pivoted at its top, begins at
    // -100: a gap of 20.
    const float belowRooms = _style.IconButtonSize.y + 40.0f;
    // The whole card is one button. It is given no callback here; the controller receives the
    // button with the other parts.
    engine::Entity& card = _factory.TextButton(
        root, "CrossPromoCardButton", "", UiPlacement{{1.0f, 0.6f}, {1.0f, 0.6f}, {1.0f, 1.0f}, {-_style.Margin, -belowRooms * 0.5f}, size},
        look.Colour, nullptr);
    _factory.Label(card, "CrossPromoHeader", look.Title, UiPlacement::TopCentre(14.0f, {size.x - 20.0f, 60.0f}),
                   _style.SmallFontSize, _style.TitleColour);
    engine::Entity& icon = _factory.Panel(card, "CrossPromoIcon", UiPlacement::TopCentre(80.0f, {120.0f, 120.0f}),
                                          _style.TextColour, "Icons/Star");
    // Lets a press on the icon reach the card's button behind it.
    Get<engine::Image>(icon).RaycastTarget = false;
    engine::Entity& title = _factory.Label(card, "CrossPromoTitle", "", UiPlacement::BottomCentre(60.0f, {size.x - 20.0f, 60.0f}),
                                           _style.SmallFontSize, _style.TextColour);
    // At 14 from the bottom and 44 high the text ends at 58, just under the title, which starts at
    // 60.
    engine::Entity& text = _factory.Label(card, "CrossPromoText", "", UiPlacement::BottomCentre(14.0f, {size.x - 20.0f, 44.0f}),
                                          _style.SmallFontSize * 0.75f, _style.TextColour);
    // Title and text are still empty at this point, and the icon shows a star until the controller
    // puts something else there.
    CrossPromoController::Card parts;
    parts.Screen = &screen;
    parts.Title = &Get<engine::Text>(title);
    parts.Text = &Get<engine::Text>(text);
    parts.Icon = &Get<engine::Image>(icon);
    parts.Button = &Get<engine::Button>(card);
    _root->GetComponent<CrossPromoController>()->SetCard(parts);
}

}  // namespace game
