/*
 * Maps keys to files through mounted prefixes and runs loads as queued work. Start records the
 * real time and frame of a request along with a function, and OnInput later runs that function on
 * the frame loop once the load is due. Content and scene loads differ only in the function they
 * queue. Whatever it throws as a standard exception becomes the operation's error, whereas a
 * direct LoadNow throws to its caller.
 */
#include "engine/content/AssetLoader.h"

#include "engine/content/Templates.h"
#include "engine/core/World.h"
#include "engine/json/SafeJson.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Progress stays below one until the load has really finished.
constexpr float kMaxPendingProgress = 0.9f;

std::string LastPart(const std::string& key) {
    const size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

}  // namespace

// Takes the loader out of the world's systems, so an attached world must still exist at this
// point.
AssetLoader::~AssetLoader() { Detach(); }

void AssetLoader::Attach(World& world) {
    // Leaves the previous world first, so the loader is registered with one world at a time.
    Detach();
    _world = &world;
    _world->AddSystem(*this);
}

void AssetLoader::Detach() {
    if (_world) _world->RemoveSystem(*this);
    _world = nullptr;
}

void AssetLoader::Mount(const std::string& prefix, std::filesystem::path folder, std::string extension) {
    // Mounting a prefix again replaces its folder and moves it to the end of the search order.
    std::erase_if(_mounts, [&](const Mounted& mounted) { return mounted.prefix == prefix; });
    _mounts.push_back({prefix, std::move(folder), std::move(extension)});
}

const AssetLoader::Mounted* AssetLoader::MountFor(const std::string& key) const {
    for (const Mounted& mounted : _mounts) {
        // Needs a slash right after the prefix and something behind it: with "Levels" mounted,
        // "Levels/A" matches, but "Levels/" and "LevelsOld/A" do not. The first match in mount
        // order wins, which matters when one prefix extends another.
        if (key.size() > mounted.prefix.size() + 1 && key.compare(0, mounted.prefix.size(), mounted.prefix) == 0 &&
            key[mounted.prefix.size()] == '/') {
            return &mounted;
        }
    }
    return nullptr;
}

std::filesystem::path AssetLoader::PathOf(const std::string& key) const {
    const Mounted* mounted = MountFor(key);
    if (!mounted) return {};
    return mounted->folder / (key.substr(mounted->prefix.size() + 1) + mounted->extension);
}

bool AssetLoader::Exists(const std::string& key) const {
    const std::filesystem::path path = PathOf(key);
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

std::vector<std::string> AssetLoader::KeysUnder(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (const Mounted& mounted : _mounts) {
        if (mounted.prefix != prefix) continue;
        std::error_code error;
        // Lists direct children only. If the folder cannot be opened, the error code overload
        // yields an empty range, so the result is empty.
        for (const auto& entry : std::filesystem::directory_iterator(mounted.folder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == mounted.extension) {
                keys.push_back(prefix + "/" + entry.path().stem().string());
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::shared_ptr<const ContentAsset> AssetLoader::LoadNow(const std::string& key) const {
    const std::filesystem::path path = PathOf(key);
    if (path.empty()) throw ContentError(key, "", "no content folder is mounted for this key");
    auto asset = std::make_shared<ContentAsset>();
    asset->Key = key;
    asset->Name = LastPart(key);
    asset->Path = path;
    std::string error;
    if (!ReadJsonFile(path, asset->Document, error)) {
        // The reader's message already starts with the file's name when it could not open it.
        const std::string file = path.string();
        // Drops the file name and the two characters after it, as the name is passed to
        // ContentError separately. The min keeps substr in range when the message ends sooner.
        if (error.rfind(file, 0) == 0) error = error.substr(std::min(error.size(), file.size() + 2));
        throw ContentError(file, "", error);
    }
    return asset;
}

AsyncOperation AssetLoader::Start(const std::string& key, std::function<void(AsyncOperation::State&)> work) {
    // Without a world there is no clock to stamp the request and no frame loop to finish it.
    if (!_world) throw std::logic_error("AssetLoader: asynchronous load of " + key + " before Attach");
    auto state = std::make_shared<AsyncOperation::State>();
    state->key = key;
    const Time& time = _world->GetTime();
    _pending.push_back({state, time.RealTime(), time.FrameCount(), std::move(work)});
    return AsyncOperation(state);
}

AsyncOperation AssetLoader::LoadAsync(const std::string& key) {
    return Start(key, [this, key](AsyncOperation::State& state) { state.asset = LoadNow(key); });
}

AsyncOperation AssetLoader::LoadSceneAsync(const Templates& templates, const std::string& key, SceneLoadMode mode,
                                           std::function<void(Scene&)> hook) {
    // Templates are captured by reference and must outlive the pending load; the key and hook are
    // stored in the closure.
    return Start(key, [this, &templates, key, mode, hook = std::move(hook)](AsyncOperation::State& state) {
        // Checked before anything is unloaded, so an unknown key leaves the current scenes in
        // place.
        if (!templates.HasScene(key)) throw ConfigurationError("no scene registered as \"" + key + "\"");
        if (mode == SceneLoadMode::Single) _world->UnloadAllScenes();
        Scene& scene = _world->CreateScene(key);
        scene.BeginBatch();
        try {
            templates.BuildScene(key, scene);
            if (hook) hook(scene);
        } catch (...) {
            // The batch is closed on the failing path too, before the exception travels on to
            // OnInput. The scene is not stored in the state then, so the operation reports none.
            scene.EndBatch();
            throw;
        }
        scene.EndBatch();
        state.scene = &scene;
    });
}

void AssetLoader::OnInput(World& world) {
    const Time& time = world.GetTime();
    // Due loads leave the queue before any work runs, because a nested Start appends to _pending
    // and would disturb a loop over it.
    std::vector<Pending> finished;
    std::erase_if(_pending, [&](Pending& pending) {
        const double elapsed = time.RealTime() - pending.startRealTime;
        // Even zero latency waits for the next frame. The small tolerance absorbs rounding in the
        // subtraction of times.
        const bool due = time.FrameCount() > pending.startFrame && elapsed + 1e-9 >= _latency;
        if (!due) {
            // With 0.5 s latency, 0.25 s elapsed shows 0.5, while 0.48 s would be 0.96 and is held
            // at 0.9.
            pending.state->progress = _latency > 0.0 ? std::min(kMaxPendingProgress, static_cast<float>(elapsed / _latency)) : 0.0f;
            return false;
        }
        finished.push_back(std::move(pending));
        return true;
    });
    // Work and callbacks may start new loads; they wait for a later frame.
    for (Pending& pending : finished) {
        AsyncStatus status = AsyncStatus::Succeeded;
        try {
            pending.work(*pending.state);
        } catch (const std::exception& error) {
            // Recorded on this operation alone, so the other loads due in the same frame still
            // run.
            pending.state->error = error.what();
            status = AsyncStatus::Failed;
        }
        AsyncOperation::Finish(pending.state, status);
    }
}

}  // namespace engine
