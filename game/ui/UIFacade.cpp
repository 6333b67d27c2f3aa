/*
 * Switches the game between its screens: the Open methods combine joystick, camera, game state,
 * closing of other screens and an analytics event as the target needs. OnCreated finds the screens
 * once and subscribes StartSetup to LevelLoadingCompleted, which brings up the constant bar and
 * the main menu after a load. Screens are reached through With, so an absent one is skipped, but
 * the injected managers are used unchecked, so Construct must come first. OpenMetaScreen alone
 * hands over to a sequence, which changes the scene behind the loading canvas.
 */
#include "game/ui/UIFacade.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "game/base/EventManager.h"
#include "game/core/CameraController.h"
#include "game/core/GameStateManager.h"
#include "game/core/level/EnviromentFacade.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/crosspromo/CrossPromoController.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/ChestMiniGameScreen.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/DailyRewardScreen.h"
#include "game/ui/screens/GameplayScreen.h"
#include "game/ui/screens/InAppScreen.h"
#include "game/ui/screens/InfluenceRewardPopup.h"
#include "game/ui/screens/LevelCompleteScreen.h"
#include "game/ui/screens/LevelFailedScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/MetaScreen.h"
#include "game/ui/screens/NoADSPopup.h"
#include "game/ui/screens/QuestsScreen.h"
#include "game/ui/screens/ShopSkinScreen.h"
#include "game/ui/screens/StoreReviewPopup.h"
#include "game/ui/screens/TutorialCanvas.h"

namespace game {

namespace {

// T is deduced from the field, so the type searched for is the type the field holds.
template <typename T>
void Find(const engine::Scene& scene, engine::Ref<T>& field) {
    field = scene.FindFirstOfType<T>(true);
}

// The screen switches tolerate a screen that is not in the scene (a test world, a cut-down scene).
template <typename T, typename Operation>
void With(const engine::Ref<T>& screen, Operation operation) {
    if (T* found = screen.Get()) operation(*found);
}

}  // namespace

// Only addresses are stored: the facade owns none of these objects, and they must outlive it.
void UIFacade::Construct(GameStateManager& gameStateManager, CameraController& cameraController,
                         InterstitialShower& interstitialShower, LoadingCanvas& loadingCanvas,
                         GameSaveManager& gameSaveManager) {
    _gameStateManager = &gameStateManager;
    _cameraController = &cameraController;
    _interstitialShower = &interstitialShower;
    _loadingCanvas = &loadingCanvas;
    _gameSaveManager = &gameSaveManager;
}

void UIFacade::OnCreated() {
    // The search runs once, so a screen added to the scene later stays unknown to the facade and
    // its switches skip it.
    const engine::Scene& scene = GetScene();
    Find(scene, _mainMenuScreen);
    Find(scene, _gameplayScreen);
    Find(scene, _shopSkinScreen);
    Find(scene, _metaScreen);
    Find(scene, _inAppScreen);
    Find(scene, _levelFailedScreen);
    Find(scene, _levelCompleteScreen);
    Find(scene, _chestMiniGameScreen);
    Find(scene, _dailyRewardScreen);
    Find(scene, _questsScreen);
    Find(scene, _constantScreen);
    Find(scene, _influenceRewardPopup);
    Find(scene, _storeReviewPopup);
    Find(scene, _noAdsPopup);
    Find(scene, _tutorialCanvas);
    Find(scene, _crossPromoController);
    // Subscribed after the searches, so StartSetup cannot run while the screen fields are still
    // empty.
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &UIFacade::StartSetup);
}

// Names the same event, object and method as the subscription; a leftover entry would call into a
// destroyed facade at the next level load.
void UIFacade::OnDestroyed() { EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &UIFacade::StartSetup); }

void UIFacade::StartSetup() {
    With(_constantScreen, [](ConstantScreen& bar) { bar.Open(); });
    JoystickOn();
    OpenMainMenuScreen();
}

// Turns the joystick back on after the shop or the meta room, but neither closes those screens nor
// switches the lights back; those steps lie outside this method.
void UIFacade::OpenMainMenuScreen() {
    JoystickOn();
    InterstitialCheck();
    _gameStateManager->SetGameState(GameState::MainMenu);
    _cameraController->SetCameraActive(CameraType::MainMenu);
    With(_mainMenuScreen, [](MainMenuScreen& menu) { menu.Open(); });
    With(_crossPromoController, [](CrossPromoController& promo) { promo.Show(); });
}

void UIFacade::OpenInAppScreen() {
    With(_inAppScreen, [](InAppScreen& store) { store.Open(); });
}

void UIFacade::OpenInfluenceRewardPopup(const std::string& code, const std::vector<CurrencyData>& rewards) {
    With(_influenceRewardPopup, [&](InfluenceRewardPopup& popup) { popup.Show(code, rewards); });
}

void UIFacade::OpenStoreReviewPopup() {
    With(_storeReviewPopup, [](StoreReviewPopup& popup) { popup.Open(); });
}

void UIFacade::OpenDailyRewardScreen() {
    // A level load's reset may have left the screen closing: it opens all the same.
    With(_dailyRewardScreen, [](DailyRewardScreen& screen) { screen.OpenForced(); });
    // Sent even when the screen is missing from the scene, since With does not report whether it
    // found one.
    SendOpeningEvent("DailyRewardOpening");
}

void UIFacade::CloseDailyRewardScreen() {
    With(_dailyRewardScreen, [](DailyRewardScreen& screen) { screen.Close(); });
}

void UIFacade::OpenQuestsScreen() {
    With(_questsScreen, [](QuestsScreen& screen) { screen.Open(); });
    SendOpeningEvent("QuestsOpening");
}

void UIFacade::OpenShopSkinScreen() {
    // Fully off, not just hidden: gameplay's ShowJoystick(true) would not bring it back to work
    // without a JoystickOn in between.
    JoystickOff();
    InterstitialCheck();
    _cameraController->SetCameraActive(CameraType::Shop);
    _gameStateManager->SetGameState(GameState::Shop);
    With(_mainMenuScreen, [](MainMenuScreen& menu) { menu.Close(); });
    With(_crossPromoController, [](CrossPromoController& promo) { promo.Hide(); });
    // The bar itself stays open in the shop and only these two parts of it are hidden; either may
    // be absent.
    With(_constantScreen, [](ConstantScreen& bar) {
        if (UIScale* blocks = bar.BlocksCounterUIScale()) blocks->Hide();
        if (UIScale* settings = bar.SettingsListUIScale()) settings->Hide();
    });
    With(_shopSkinScreen, [](ShopSkinScreen& shop) { shop.OpenForced(); });
    SendOpeningEvent("SkinStoreOpening");
}

void UIFacade::OpenGameplayScreen() {
    // Changes the entity's visibility only and relies on JoystickOn having enabled the component,
    // as OpenMainMenuScreen does. The game state is not set here either; a press handled by
    // PlayAreaInput sets Gameplay itself.
    ShowJoystick(true);
    With(_levelCompleteScreen, [](LevelCompleteScreen& screen) { screen.Close(); });
    With(_mainMenuScreen, [](MainMenuScreen& menu) { menu.Close(); });
    With(_crossPromoController, [](CrossPromoController& promo) { promo.Hide(); });
    With(_gameplayScreen, [](GameplayScreen& screen) { screen.Open(); });
}

void UIFacade::OpenChestMiniGameScreen() {
    With(_gameplayScreen, [](GameplayScreen& screen) { screen.Close(); });
    With(_chestMiniGameScreen, [](ChestMiniGameScreen& screen) { screen.Open(); });
}

void UIFacade::OpenLevelCompleteScreen() {
    engine::Log::Warning("UIFacade_OpenLevelCompleteScreen");
    ShowJoystick(false);
    // The level can end from play or from the chest game, and OpenChestMiniGameScreen has already
    // put one in place of the other, so both are told to close.
    With(_gameplayScreen, [](GameplayScreen& screen) { screen.Close(); });
    With(_chestMiniGameScreen, [](ChestMiniGameScreen& screen) { screen.Close(); });
    With(_levelCompleteScreen, [](LevelCompleteScreen& screen) { screen.Open(); });
}

void UIFacade::OpenLevelFailedScreen() {
    ShowJoystick(false);
    With(_gameplayScreen, [](GameplayScreen& screen) { screen.Close(); });
    With(_levelFailedScreen, [](LevelFailedScreen& screen) { screen.Open(); });
}

// Unlike OpenShopSkinScreen, this sets no game state. While the state is still MainMenu, a press
// that reaches PlayAreaInput starts the level unless a handler has captured it.
void UIFacade::OpenMetaScreen() {
    JoystickOff();
    InterstitialCheck();
    // The menu stays in view until the loading canvas covers it, so its buttons are disabled at
    // once; a second press could otherwise start another sequence.
    With(_mainMenuScreen, [](MainMenuScreen& menu) { menu.DisableButtons(); });
    StartSequence(MetaOpeningSequence());
    SendOpeningEvent("MetaOpening");
}

engine::Sequence UIFacade::MetaOpeningSequence() {
    With(_crossPromoController, [](CrossPromoController& promo) { promo.Hide(); });
    _loadingCanvas->Show();
    // Lights, camera and screens change only after the canvas has had its full ShowDuration to
    // appear, and Hide comes last; in another order the player would see the room half set up.
    co_await engine::Wait(_loadingCanvas->ShowDuration());
    SetMetaLighting(true);
    With(_mainMenuScreen, [](MainMenuScreen& menu) { menu.ResetAllUIElements(); });
    _cameraController->SetCameraActive(CameraType::Meta);
    With(_metaScreen, [](MetaScreen& screen) { screen.Open(); });
    _loadingCanvas->Hide();
}

// The two lights are set to opposite states: true turns the level's base light off and the meta
// light on, false the reverse. The environment is searched for on each call instead of being kept,
// so one that arrives after OnCreated is still found.
void UIFacade::SetMetaLighting(bool metaRoomShown) {
    if (EnviromentFacade* environment = GetScene().FindFirstOfType<EnviromentFacade>()) {
        if (engine::Light* light = environment->BaseDirectionalLight()) light->SetEnabled(!metaRoomShown);
    }
    if (engine::Light* metaLight = DirectionalLightMeta.Get()) metaLight->SetEnabled(metaRoomShown);
}

void UIFacade::JoystickOn() {
    if (engine::Component* joystick = Joystick.Get()) {
        joystick->SetEnabled(true);
        joystick->GetEntity().SetActive(true);
    }
}

// Clears two flags, the component's and the entity's, and JoystickOn sets both again. ShowJoystick
// touches only the second.
void UIFacade::JoystickOff() {
    if (engine::Component* joystick = Joystick.Get()) {
        joystick->SetEnabled(false);
        joystick->GetEntity().SetActive(false);
    }
}

void UIFacade::ShowJoystick(bool shown) {
    if (engine::Component* joystick = Joystick.Get()) joystick->GetEntity().SetActive(shown);
}

// Stricter than IsJoystickShown: after JoystickOff and then ShowJoystick(true) the joystick counts
// as shown but not as on, because its component is still disabled. Both read the entity's own
// flag, so an inactive parent goes unnoticed.
bool UIFacade::IsJoystickOn() const {
    const engine::Component* joystick = Joystick.Get();
    return joystick && joystick->Enabled() && joystick->GetEntity().ActiveSelf();
}

bool UIFacade::IsJoystickShown() const {
    const engine::Component* joystick = Joystick.Get();
    return joystick && joystick->GetEntity().ActiveSelf();
}

void UIFacade::InterstitialCheck() { _interstitialShower->CheckPossibleToShowInterstitial(); }

void UIFacade::SendOpeningEvent(const char* eventName) const {
    // The event's value is one above the stored level: an OverallLevel of 4 is sent as 5.0.
    AnalyticsEventSender::SendDesignEvent(eventName, static_cast<float>(_gameSaveManager->OverallLevel() + 1));
}

}  // namespace game
