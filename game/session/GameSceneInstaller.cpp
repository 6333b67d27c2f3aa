/*
 * Fills the game scene's container with services, most of them found among the objects
 * BuildGameScene placed there and one instantiated from a template. A missing service stops the
 * installation with a ConfigurationError.
 */
#include "game/session/GameSceneInstaller.h"

#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/core/GameStateManager.h"
#include "game/progression/meta/MetaManager.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"

namespace game {

namespace {

// Binds the T that already stands in the scene; the container gets a reference to that object, not
// a new one. The error names the missing type.
template <typename T>
void BindFromScene(engine::Scene& scene) {
    T* found = scene.FindFirstOfType<T>(true);
    if (!found) {
        throw engine::ConfigurationError("the game scene has no " + engine::TypeName<T>());
    }
    scene.GetContainer().Bind<T>(*found);
}

}  // namespace

void GameSceneInstaller::Install(engine::Scene& scene, const engine::Templates& templates) {
    BindFromScene<UIFacade>(scene);
    BindFromScene<CameraController>(scene);
    // The state manager is created here, after the facade and the camera controller are bound and
    // before the remaining services.
    engine::Entity& stateEntity = templates.Instantiate(kGameStateManagerTemplate, scene);
    GameStateManager* gameStateManager = stateEntity.GetComponent<GameStateManager>();
    if (!gameStateManager) throw engine::ConfigurationError("template Services/GameStateManager has no GameStateManager");
    scene.GetContainer().Bind<GameStateManager>(*gameStateManager);
    BindFromScene<InterstitialShower>(scene);
    BindFromScene<AudioSourceManager>(scene);
    BindFromScene<CurrencyAnimator>(scene);
    BindFromScene<MetaManager>(scene);
}

}  // namespace game
