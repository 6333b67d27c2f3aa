/*
 * Maps string keys to the functions that build the game's services and scenes. RegisterGameContent
 * hands these functions to the template registry, and they run later, when a key is instantiated
 * or a scene is built. The start scene holds just enough to get the game scene loading, while the
 * game scene is assembled in a fixed order because the meta house looks up an object that must
 * already be there. Several keys are also written as constants in other classes, and both
 * spellings have to stay equal.
 */
#include "game/session/GameContent.h"

#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/core/ContentLoader.h"
#include "game/core/CoroutineRunner.h"
#include "game/core/GameStateManager.h"
#include "game/core/LevelManager.h"
#include "game/core/level/LevelContent.h"
#include "game/gameplay/enemy/EnemyContent.h"
#include "game/gameplay/level/LevelObjectsContent.h"
#include "game/gameplay/player/PlayerContent.h"
#include "game/persistence/GameSaveManager.h"
#include "game/persistence/SettingsSaveManager.h"
#include "engine/render/Light.h"
#include "game/progression/comeback/ComebackNotifications.h"
#include "game/progression/influence/InfluenceRewardManager.h"
#include "game/progression/meta/MetaHouseBuilder.h"
#include "game/progression/meta/MetaManager.h"
#include "game/progression/shop/ShopService.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/services/purchase/InAppPurchaseService.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/session/GameInitializer.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/loading/LoadingCanvasBuilder.h"
#include "game/ui/screens/GameUiBuilder.h"

namespace game {

namespace {

// Registers a template that makes one entity carrying a single T. The entity is named by `name`
// and placed under the parent the caller passes in.
template <typename T>
void RegisterService(engine::Templates& templates, const std::string& key, const std::string& name) {
    // `name` is captured by copy: the factory runs long after this call, when the string behind
    // the reference is gone.
    templates.RegisterTemplate(key, [name](engine::Scene& scene, engine::Transform* parent) -> engine::Entity& {
        engine::Entity& entity = scene.CreateEntity(name, parent);
        entity.AddComponent<T>();
        return entity;
    });
}

// GameInitializer starts the move to the game scene, so nothing of the game itself belongs here.
void BuildStartScene(engine::Scene& scene) {
    scene.CreateEntity("CoroutineRunner").AddComponent<CoroutineRunner>();
    scene.CreateEntity("GameInitializer").AddComponent<GameInitializer>();
}

// The meta house stands in the game scene, far from the levels; its light is the facade's meta light.
void BuildMetaHouse(engine::Scene& scene) {
    const MetaHouseSettings settings = MetaHouseSettings::LoadDefault();
    const MetaConfig config = MetaConfig::Load();
    MetaHouseBuilder builder(scene, settings, config);
    builder.Build();
    // The light is handed over when the scene has a facade and the builder made a light. If either
    // is missing, the facade keeps the value it had and no error is raised.
    UIFacade* facade = scene.FindFirstOfType<UIFacade>(true);
    if (facade && builder.BuiltLight()) facade->DirectionalLightMeta = *builder.BuiltLight();
}

// GameSceneInstaller later searches this scene for the UI facade, camera controller, interstitial
// shower, audio manager, currency animator and meta manager, and throws if one is absent.
// GameStateManager is left out on purpose of that search: the installer instantiates it from its
// template.
void BuildGameScene(engine::Scene& scene) {
    BuildGameUi(scene);
    PauseMenu::Build(scene);
    scene.CreateEntity("Cameras").AddComponent<CameraController>();
    scene.CreateEntity("InterstitialShower").AddComponent<InterstitialShower>();
    scene.CreateEntity("Audio").AddComponent<AudioSourceManager>();
    scene.CreateEntity("CurrencyAnimator").AddComponent<CurrencyAnimator>();
    // Has to follow the UI, since BuildMetaHouse searches the scene for the UIFacade.
    BuildMetaHouse(scene);
    scene.CreateEntity("InfluenceRewardManager").AddComponent<InfluenceRewardManager>();
    scene.CreateEntity("ComebackNotifications").AddComponent<ComebackNotifications>();
    scene.CreateEntity("Content").SetTag(ContentLoader::kContentParentTag);
}

}  // namespace

void RegisterGameContent(engine::Templates& templates) {
    RegisterService<LevelManager>(templates, "Services/LevelManager", "LevelManager");
    RegisterService<GameSaveManager>(templates, "Services/GameSaveManager", "GameSaveManager");
    RegisterService<SettingsSaveManager>(templates, "Services/SettingsSaveManager", "SettingsSaveManager");
    LoadingCanvasBuilder::Register(templates);
    RegisterService<ShopService>(templates, "Services/ShopService", "ShopService");
    RegisterService<InAppPurchaseService>(templates, "Services/InAppPurchaseService", "InAppPurchaseService");
    // GameSceneInstaller::kGameStateManagerTemplate names this same key, and the installer throws
    // if the entity has no GameStateManager.
    RegisterService<GameStateManager>(templates, "Services/GameStateManager", "GameStateManager");
    // Must equal GameBootstrap::kStartSceneKey, the key the run starts from.
    templates.RegisterScene("Scenes/Start", BuildStartScene);
    templates.RegisterScene(ContentLoader::kGameSceneKey, BuildGameScene);
    RegisterLevelContent(templates);
    RegisterPlayerContent(templates);
    RegisterEnemyContent(templates);
    RegisterLevelObjectsContent(templates);
}

}  // namespace game
