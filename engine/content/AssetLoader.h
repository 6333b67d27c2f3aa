#pragma once

#include "engine/content/AsyncOperation.h"
#include "engine/content/ContentAsset.h"
#include "engine/core/WorldSystem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Templates;
class World;

enum class SceneLoadMode {
    Single,    // every loaded scene goes first
    Additive,  // the scene is added to those loaded
};

// Loads assets by key, asynchronously. A key names a file through a mounted folder: with "Levels"
// mounted on content/levels, "Levels/Level_01" is content/levels/Level_01.json. A load finishes
// on a later frame than the one that asked for it, once the simulated latency (real seconds) has
// passed, so loads behave alike with a window and headless; the file is read when it finishes.
// Scenes are built from their registered builders the same way.
class AssetLoader : public WorldSystem {
public:
    AssetLoader() = default;
    ~AssetLoader() override;
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Joins the world's frame loop; asynchronous loads need it.
    void Attach(World& world);
    void Detach();

    void Mount(const std::string& prefix, std::filesystem::path folder, std::string extension = ".json");
    // The file behind a key; empty when no folder is mounted for it.
    std::filesystem::path PathOf(const std::string& key) const;
    bool Exists(const std::string& key) const;
    // The keys of every file in the folder mounted for the prefix, sorted.
    std::vector<std::string> KeysUnder(const std::string& prefix) const;

    void SetSimulatedLatency(double seconds) { _latency = seconds < 0.0 ? 0.0 : seconds; }
    double SimulatedLatency() const { return _latency; }

    AsyncOperation LoadAsync(const std::string& key);
    // Builds the registered scene when the load finishes. The hook runs inside the scene's build
    // batch, after its builders, so what it binds is there before any object is injected.
    AsyncOperation LoadSceneAsync(const Templates& templates, const std::string& key, SceneLoadMode mode,
                                  std::function<void(Scene&)> hook = {});
    // Reads at once. Throws ContentError naming the file.
    std::shared_ptr<const ContentAsset> LoadNow(const std::string& key) const;

    size_t PendingCount() const { return _pending.size(); }

    void OnInput(World& world) override;

private:
    struct Mounted {
        std::string prefix;
        std::filesystem::path folder;
        std::string extension;
    };
    struct Pending {
        std::shared_ptr<AsyncOperation::State> state;
        double startRealTime = 0.0;
        uint64_t startFrame = 0;
        std::function<void(AsyncOperation::State&)> work;
    };

    AsyncOperation Start(const std::string& key, std::function<void(AsyncOperation::State&)> work);
    const Mounted* MountFor(const std::string& key) const;

    World* _world = nullptr;
    std::vector<Mounted> _mounts;
    std::vector<Pending> _pending;
    double _latency = 0.0;
};

}  // namespace engine
