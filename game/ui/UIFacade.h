#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/persistence/CurrencyData.h"

#include <string>
#include <vector>

namespace engine {
class Light;
}

namespace game {

class GameStateManager;
class CameraController;
class InterstitialShower;
class LoadingCanvas;
class GameSaveManager;
class MainMenuScreen;
class GameplayScreen;
class ShopSkinScreen;
class MetaScreen;
class InAppScreen;
class LevelFailedScreen;
class LevelCompleteScreen;
class ChestMiniGameScreen;
class DailyRewardScreen;
class QuestsScreen;
class ConstantScreen;
class InfluenceRewardPopup;
class StoreReviewPopup;
class NoADSPopup;
class TutorialCanvas;
class CrossPromoController;

// The one place that switches between the game's screens. Each switch also sets what belongs to it:
// the game state, the camera, the on-screen joystick and the analytics. The screens are found in
// the facade's scene when it is created.
class UIFacade : public engine::Component {
public:
    // The on-screen joystick. "On" enables the component and shows its entity; shown and hidden
    // concern the entity only. Empty until the joystick is placed in the scene.
    engine::Ref<engine::Component> Joystick;
    // The meta room's light, switched on while the room is shown.
    engine::Ref<engine::Light> DirectionalLightMeta;

    void Construct(GameStateManager& gameStateManager, CameraController& cameraController,
                   InterstitialShower& interstitialShower, LoadingCanvas& loadingCanvas,
                   GameSaveManager& gameSaveManager);
    void OnCreated() override;
    void OnDestroyed() override;

    // On every LevelLoadingCompleted: the currency bar, the joystick and the main menu.
    void StartSetup();
    void OpenMainMenuScreen();
    void OpenShopSkinScreen();
    void OpenGameplayScreen();
    void OpenChestMiniGameScreen();
    void OpenLevelCompleteScreen();
    void OpenLevelFailedScreen();
    void OpenMetaScreen();
    // The store over the main menu; closing it leaves the menu as it was.
    void OpenInAppScreen();
    // What an influencer's code paid, over the main menu.
    void OpenInfluenceRewardPopup(const std::string& code, const std::vector<CurrencyData>& rewards);
    // "Do you like Brimwarden?" over the main menu.
    void OpenStoreReviewPopup();
    // The daily reward's calendar over the main menu, and back to the menu.
    void OpenDailyRewardScreen();
    void CloseDailyRewardScreen();
    // The day's quests over the main menu.
    void OpenQuestsScreen();

    // The environment's own light or the meta room's light.
    void SetMetaLighting(bool metaRoomShown);

    MainMenuScreen* GetMainMenuScreen() const { return _mainMenuScreen.Get(); }
    GameplayScreen* GetGameplayScreen() const { return _gameplayScreen.Get(); }
    ShopSkinScreen* GetShopSkinScreen() const { return _shopSkinScreen.Get(); }
    MetaScreen* GetMetaScreen() const { return _metaScreen.Get(); }
    InAppScreen* GetInAppScreen() const { return _inAppScreen.Get(); }
    LevelFailedScreen* GetLevelFailedScreen() const { return _levelFailedScreen.Get(); }
    LevelCompleteScreen* GetLevelCompleteScreen() const { return _levelCompleteScreen.Get(); }
    ChestMiniGameScreen* GetChestMiniGameScreen() const { return _chestMiniGameScreen.Get(); }
    DailyRewardScreen* GetDailyRewardScreen() const { return _dailyRewardScreen.Get(); }
    QuestsScreen* GetQuestsScreen() const { return _questsScreen.Get(); }
    ConstantScreen* GetConstantScreen() const { return _constantScreen.Get(); }
    InfluenceRewardPopup* GetInfluenceRewardPopup() const { return _influenceRewardPopup.Get(); }
    StoreReviewPopup* GetStoreReviewPopup() const { return _storeReviewPopup.Get(); }
    NoADSPopup* GetNoAdsPopup() const { return _noAdsPopup.Get(); }
    TutorialCanvas* GetTutorialCanvas() const { return _tutorialCanvas.Get(); }
    // The "more games" card, found in the scene.
    CrossPromoController* GetCrossPromoController() const { return _crossPromoController.Get(); }

    bool IsJoystickOn() const;
    bool IsJoystickShown() const;

private:
    void JoystickOn();
    void JoystickOff();
    void ShowJoystick(bool shown);
    void InterstitialCheck();
    void SendOpeningEvent(const char* eventName) const;
    engine::Sequence MetaOpeningSequence();

    GameStateManager* _gameStateManager = nullptr;
    CameraController* _cameraController = nullptr;
    InterstitialShower* _interstitialShower = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;

    engine::Ref<MainMenuScreen> _mainMenuScreen;
    engine::Ref<GameplayScreen> _gameplayScreen;
    engine::Ref<ShopSkinScreen> _shopSkinScreen;
    engine::Ref<MetaScreen> _metaScreen;
    engine::Ref<InAppScreen> _inAppScreen;
    engine::Ref<LevelFailedScreen> _levelFailedScreen;
    engine::Ref<LevelCompleteScreen> _levelCompleteScreen;
    engine::Ref<ChestMiniGameScreen> _chestMiniGameScreen;
    engine::Ref<DailyRewardScreen> _dailyRewardScreen;
    engine::Ref<QuestsScreen> _questsScreen;
    engine::Ref<ConstantScreen> _constantScreen;
    engine::Ref<InfluenceRewardPopup> _influenceRewardPopup;
    engine::Ref<StoreReviewPopup> _storeReviewPopup;
    engine::Ref<NoADSPopup> _noAdsPopup;
    engine::Ref<TutorialCanvas> _tutorialCanvas;
    engine::Ref<CrossPromoController> _crossPromoController;
};

}  // namespace game
