#pragma once

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/di/Container.h"
#include "engine/sequence/SequenceRunner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The frame loop. Each frame: physics steps from an accumulator of scaled time, input, OnStart of
// new components, OnFrame, sequences, animation (tweens), late destruction, render.
class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }
    SequenceRunner& Sequences() { return _sequences; }
    Container& ProjectContainer() { return _projectContainer; }

    // The scene of objects kept across scene loads; it holds the project context's services.
    Scene& PersistentScene() { return *_persistent; }
    Scene& CreateScene(std::string name);
    // The scene's entities are destroyed at the end of the frame (or at once outside a frame).
    void UnloadScene(Scene& scene);
    // Every scene but the persistent one goes.
    void UnloadAllScenes();
    std::vector<Scene*> Scenes() const;
    void KeepAcrossScenes(Entity& entity);

    void AddSystem(WorldSystem& system);
    void RemoveSystem(WorldSystem& system);
    template <typename T>
    T* FindSystem() const {
        for (WorldSystem* system : _systems) {
            if (auto* typed = dynamic_cast<T*>(system)) return typed;
        }
        return nullptr;
    }

    // One frame of the given real seconds.
    void Tick(float realSeconds);
    // At most this many physics steps per frame (0: no limit). A frame that would need more counts
    // as only as long as those steps, so a slow machine slows the game rather than spiralling.
    void SetMaxPhysicsStepsPerFrame(int steps) { _maxPhysicsStepsPerFrame = steps < 0 ? 0 : steps; }
    int MaxPhysicsStepsPerFrame() const { return _maxPhysicsStepsPerFrame; }
    // Runs frames of 1/60 s of real time until this many real seconds have passed (headless clock).
    void Advance(double realSeconds, float frameSeconds = 1.0f / 60.0f);

    // Destroys every entity of every scene now (their OnDestroyed runs while the systems still exist).
    void Shutdown();

    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return _paused; }
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    // Changes whenever an entity or a component of any scene is made, destroyed or moved, and when
    // a scene is made or unloaded: what FindAllOfType(true) finds holds while it stays.
    uint64_t StructureVersion() const { return _structureVersion; }
    void StructureChanged() { ++_structureVersion; }

    template <typename T>
    T* FindFirstOfType(bool includeInactive = false) const {
        for (Scene* scene : Scenes()) {
            if (T* found = scene->FindFirstOfType<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindAllOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : Scenes()) {
            for (T* component : scene->FindAllOfType<T>(includeInactive)) found.push_back(component);
        }
        return found;
    }

private:
    float LimitToCatchUp(float realSeconds) const;
    void RunPhysicsSteps(float scaledSeconds);
    void UnloadSceneNow(Scene& scene);
    void FlushUnloadedScenes();
    void ForEachLiveComponent(const std::function<void(Component&)>& visit, uint8_t hook = 0);

    Time _time;
    Random _random;
    SequenceRunner _sequences;
    Container _projectContainer;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<WorldSystem*> _systems;
    std::vector<Scene*> _scenesToUnload;
    bool _inFrame = false;
    double _physicsAccumulator = 0.0;
    int _maxPhysicsStepsPerFrame = 0;
    bool _paused = false;
    bool _quitRequested = false;
    uint64_t _structureVersion = 1;
};

}  // namespace engine
