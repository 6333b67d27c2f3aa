/*
 * Fills the world's persistent scene with the run's services and binds them into the project
 * container. Services with a template go through BindNew, which instantiates, checks and binds in
 * one step; the calendar and the content loader are components on bare new entities instead. The
 * content loader is also given a callback that runs GameSceneInstaller on a game scene, so both
 * installers work from the same templates.
 */
#include "game/session/ProjectInstaller.h"

#include "game/core/ContentLoader.h"
#include "game/core/LevelManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/persistence/SettingsSaveManager.h"
#include "game/progression/rewards/GameCalendar.h"
#include "game/progression/shop/ShopService.h"
#include "game/services/purchase/InAppPurchaseService.h"
#include "game/services/purchase/PurchaseController.h"
#include "game/session/GameSceneInstaller.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace game {

namespace {

// A template without T throws an error naming the key and the type, so a missing component stops
// the install here rather than surfacing later as a null service.
template <typename T>
T& BindNew(engine::World& world, const engine::Templates& templates, const std::string& key) {
    engine::Entity& entity = templates.Instantiate(key, world.PersistentScene());
    T* service = entity.GetComponent<T>();
    if (!service) throw engine::ConfigurationError("template " + key + " has no " + engine::TypeName<T>());
    world.ProjectContainer().Bind<T>(*service);
    return *service;
}

}  // namespace

void ProjectInstaller::Install(engine::World& world, const engine::Templates& templates) {
    engine::Scene& scene = world.PersistentScene();
    scene.BeginBatch();
    try {
        BindNew<LevelManager>(world, templates, "Services/LevelManager");
        BindNew<GameSaveManager>(world, templates, "Services/GameSaveManager");
        BindNew<SettingsSaveManager>(world, templates, "Services/SettingsSaveManager");
        world.ProjectContainer().Bind<GameCalendar>(scene.CreateEntity("GameCalendar").AddComponent<GameCalendar>());
        ContentLoader& contentLoader = scene.CreateEntity("ContentLoader").AddComponent<ContentLoader>();
        // The callback keeps a reference to templates, so they must outlive each later call the
        // content loader makes to it, long after Install has returned.
        contentLoader.SetContent(templates, [&templates](engine::Scene& gameScene) {
            GameSceneInstaller::Install(gameScene, templates);
        });
        world.ProjectContainer().Bind<ContentLoader>(contentLoader);
        BindNew<LoadingCanvas>(world, templates, "Services/LoadingCanvas");
        BindNew<ShopService>(world, templates, "Services/ShopService");
        BindNew<InAppPurchaseService>(world, templates, "Services/InAppPurchaseService");
        // Not bound in the container: PauseMenu, for one, reaches it through
        // PurchaseController::Instance().
        scene.CreateEntity("PurchaseController").AddComponent<PurchaseController>();
    } catch (...) {
        // The batch is closed on failure too; the bare throw then passes the original exception on
        // unchanged.
        scene.EndBatch();
        throw;
    }
    scene.EndBatch();
}

}  // namespace game
