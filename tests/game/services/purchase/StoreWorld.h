/*
 * Runs the purchase flow over a local store and lets a test close and reopen the game on one data
 * folder. Construction points the process-wide data folder at the test world's folder and then
 * boots, and Relaunch restarts the world and boots again, so whatever was written to disk is what
 * the next launch finds. Booting rebuilds the save manager, purchase service, controller and event
 * counter, while the level manager and shop are members that stay the same across launches. A test
 * usually waits for the store, buys, lets frames pass, and reads coins, completion counts or
 * recorded analytics.
 */
#pragma once

#include "engine/prefs/DataFolder.h"
#include "game/core/LevelManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/persistence/SerializationManager.h"
#include "game/progression/shop/ShopService.h"
#include "game/services/purchase/InAppPurchaseService.h"
#include "game/services/purchase/PurchaseController.h"
#include "tests/game/services/ServicesTestWorld.h"

#include <fstream>

namespace game::test {

// Counts raises of one event of the bus.
class RaiseCounter : public engine::Component {
public:
    void Watch(EventName name) { EventManager::Subscribe(name, this, &RaiseCounter::OnRaised); }
    void OnRaised() { ++Count; }
    int Count = 0;
};

// The store and the purchase flow over a real save manager, in a data folder that outlives
// relaunches: a launch is the services, the save manager, the grant service and the controller.
class StoreWorld {
public:
    // Latency is set to zero before editContent runs, so a test that needs a slow store can still
    // set its own value.
    explicit StoreWorld(std::function<void(const TestContent&)> editContent = {}, std::filesystem::path folder = {})
        : _world(WorldOptions().InFolder(std::move(folder)).WithContent([editContent](const TestContent& content) {
              content.Set("Store.json", "latencySeconds", 0.0);
              if (editContent) editContent(content);
          })) {
        engine::DataFolder::Set(_world.DataFolder());
        Boot();
    }
    ~StoreWorld() { engine::DataFolder::Clear(); }

    // Boot replaces the save manager, controller and counter, so references taken from Saves() or
    // Controller() before a relaunch must be fetched again after it.
    void Relaunch() {
        _world.Relaunch();
        Boot();
    }

    ServicesTestWorld& Services() { return _world; }
    LocalStoreSdk& Store() { return _world.Context().LocalStore(); }
    PurchaseController& Controller() { return *_controller; }
    GameSaveManager& Saves() { return *_saves; }
    engine::Preferences& Prefs() { return _world.Prefs(); }
    // Counts since the last boot only, because a relaunch creates a new counter that starts at 0.
    int PurchaseCompletes() const { return _completes->Count; }

    double Coins() { return _saves->GetCurrency(CurrencyType::Soft); }
    bool StoreReady() { return _world.AdvanceUntil([&] { return _controller->IsStoreReady(); }, 0.5); }
    // Frames until the store has nothing left to say.
    void Settle() { _world.Frames(6); }
    void Buy(const std::string& product) {
        _controller->YourProductBuy(product);
        Settle();
    }
    std::vector<std::string> AppAnalyticsNames() const { return _world.Recorder("app_analytics").EventNames(); }
    std::vector<std::string> AttributionTokens() const {
        std::vector<std::string> tokens;
        for (const auto& event : _world.Recorder("attribution").EventsNamed("event")) tokens.push_back(event["token"]);
        return tokens;
    }

    // A store file as an earlier run left it.
    static void WriteStoreFile(const std::filesystem::path& folder, const nlohmann::json& transactions) {
        // Replaces the whole file with an object holding the one key. The temporary stream closes
        // at the end of the statement, so the text is on disk before the caller builds a world
        // over the folder.
        std::ofstream(folder / LocalStoreSdk::kFileName) << nlohmann::json{{"transactions", transactions}}.dump();
    }

private:
    void Boot() {
        // The level manager, shop and save manager are bound before the service and the controller
        // are added, so those components can find them in the container.
        engine::Scene& scene = _world.World().CreateScene("Project");
        scene.GetContainer().Bind<LevelManager>(_levelManager);
        scene.GetContainer().Bind<ShopService>(_shop);
        _saves = &scene.CreateEntity("GameSaveManager").AddComponent<GameSaveManager>(MetaConfig());
        scene.GetContainer().Bind<GameSaveManager>(*_saves);
        auto& service = scene.CreateEntity("InAppPurchaseService").AddComponent<InAppPurchaseService>();
        scene.GetContainer().Bind<InAppPurchaseService>(service);
        _controller = &scene.CreateEntity("PurchaseController").AddComponent<PurchaseController>();
        _completes = &scene.CreateEntity("Watcher").AddComponent<RaiseCounter>();
        _completes->Watch(EventName::PurchaseComplete);
        // This flag is static and would otherwise carry over from the previous launch or the
        // previous test in the same process.
        PurchaseController::purchaseCalled = false;
    }

    ServicesTestWorld _world;
    LevelManager _levelManager;
    ShopService _shop{std::vector<SkinData>{{0, SkinType::Weapon}, {1, SkinType::Weapon}},
                      std::vector<SkinData>{{0, SkinType::Skin}, {1, SkinType::Skin}}};
    GameSaveManager* _saves = nullptr;
    PurchaseController* _controller = nullptr;
    RaiseCounter* _completes = nullptr;
};

}  // namespace game::test
