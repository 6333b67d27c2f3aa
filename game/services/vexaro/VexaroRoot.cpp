/*
 * Assembles the services entity, with its nine components, inside one scene batch and returns it.
 * The entity is created directly in the scene because VexaroInternalBehaviour refuses to start
 * under a parent. Each call makes a new entity; if a root is already live, that behaviour destroys
 * the newcomer when it is created.
 */
#include "game/services/vexaro/VexaroRoot.h"

#include "game/services/ads/AdsManager.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/attribution/AttributionService.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/review/StoreReviewManager.h"
#include "game/services/vexaro/ConsentDialog.h"
#include "game/services/vexaro/OpenEventScript.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/services/vexaro/VexaroInternalBehaviour.h"

namespace game {

engine::Entity& VexaroRoot::Create(engine::Scene& scene) {
    scene.BeginBatch();
    engine::Entity& root = scene.CreateEntity(kEntityName);
    root.AddComponent<VexaroInternalBehaviour>();
    root.AddComponent<OpenEventScript>();
    root.AddComponent<AttributionService>();
    root.AddComponent<ConsentDialog>();
    root.AddComponent<AdsManager>();
    root.AddComponent<InternetChecker>();
    root.AddComponent<DisconnectionAdRequester>();
    root.AddComponent<NotificationController>();
    root.AddComponent<StoreReviewManager>();
    scene.EndBatch();
    return root;
}

}  // namespace game
