/*
 * Runs the frame: starts, physics steps, input, frame hooks, sequences, animation, destruction,
 * scene unloading and rendering, in that order. It owns the loaded scenes plus a persistent one
 * for entities kept across loads. Unloading asked for inside a frame waits until that frame's
 * objects are flushed, so the walks never lose a scene under them. Loops that call hooks run over
 * copies of the scene and system lists, which lets a hook add or remove entries.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

World::World(uint64_t seed)
    : _random(seed), _sequences(_time), _persistent(std::make_unique<Scene>(*this, "Persistent", &_projectContainer)) {}

World::~World() { Shutdown(); }

void World::Shutdown() {
    // Components are told of their destruction while the systems they use still exist.
    _scenesToUnload.clear();
    while (!_scenes.empty()) UnloadSceneNow(*_scenes.back());
    // The persistent scene goes last, so its entities outlive those of the loaded scenes.
    _persistent->DestroyAllNow();
}

Scene& World::CreateScene(std::string name) {
    StructureChanged();
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name), &_projectContainer));
    return *_scenes.back();
}

void World::UnloadScene(Scene& scene) {
    if (!_inFrame) {
        UnloadSceneNow(scene);
        return;
    }
    if (std::find(_scenesToUnload.begin(), _scenesToUnload.end(), &scene) == _scenesToUnload.end()) {
        _scenesToUnload.push_back(&scene);
    }
}

void World::FlushUnloadedScenes() {
    auto scenes = std::move(_scenesToUnload);
    _scenesToUnload.clear();
    for (Scene* scene : scenes) UnloadSceneNow(*scene);
}

void World::UnloadSceneNow(Scene& scene) {
    auto found = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    // A scene that is not in the list, such as the persistent one, is left alone.
    if (found == _scenes.end()) return;
    StructureChanged();
    // Taken off the list before its hooks run, so Scenes() no longer reports a scene being torn
    // down.
    std::unique_ptr<Scene> owned = std::move(*found);
    _scenes.erase(found);
    owned->DestroyAllNow();
}

void World::UnloadAllScenes() {
    // Outside a frame UnloadScene erases from _scenes at once, so the pointers are copied first.
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    for (Scene* scene : scenes) UnloadScene(*scene);
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    scenes.push_back(_persistent.get());
    return scenes;
}

void World::KeepAcrossScenes(Entity& entity) {
    Entity& root = entity.GetTransform().Root()->GetEntity();
    root.GetScene().MoveRootTo(root, *_persistent);
}

void World::AddSystem(WorldSystem& system) {
    if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end()) _systems.push_back(&system);
}

void World::RemoveSystem(WorldSystem& system) { std::erase(_systems, &system); }

void World::ForEachLiveComponent(const std::function<void(Component&)>& visit, uint8_t hook) {
    for (Scene* scene : Scenes()) scene->ForEachLiveComponent(visit, hook);
}

void World::Tick(float realSeconds) {
    _inFrame = true;
    float scaledSeconds = _time.BeginFrame(LimitToCatchUp(realSeconds));
    for (Scene* scene : Scenes()) scene->RunPendingStarts();
    RunPhysicsSteps(scaledSeconds);
    for (WorldSystem* system : std::vector(_systems)) system->OnInput(*this);
    // A second pass starts components queued by physics or input, so they get OnFrame in this same
    // frame.
    for (Scene* scene : Scenes()) scene->RunPendingStarts();
    ForEachLiveComponent([](Component& component) { component.OnFrame(); }, Component::kFrameHook);
    _sequences.Update();
    for (WorldSystem* system : std::vector(_systems)) system->OnAnimate(*this);
    for (Scene* scene : Scenes()) scene->FlushDestroyed();
    FlushUnloadedScenes();
    // Cleared before rendering: an unload requested from OnRender happens immediately.
    _inFrame = false;
    for (WorldSystem* system : std::vector(_systems)) system->OnRender(*this);
}

// Shortens a frame to what the step cap can absorb. With 5 steps of 0.02 s, 0.01 s left over and
// scale 1, the room is 0.09 s, so a 0.5 s frame counts as 0.09; at scale 0.5 it counts as 0.18. A
// cap of 0 means no limit, and a zero scale returns early to avoid the division.
float World::LimitToCatchUp(float realSeconds) const {
    const float scale = _time.TimeScale();
    if (_maxPhysicsStepsPerFrame == 0 || scale <= 0.0f) return realSeconds;
    const double room = _maxPhysicsStepsPerFrame * static_cast<double>(_time.FixedDeltaTime()) - _physicsAccumulator;
    return std::min(realSeconds, static_cast<float>(std::max(0.0, room) / scale));
}

void World::RunPhysicsSteps(float scaledSeconds) {
    // Time short of a full step carries over: 0.05 s at a step of 0.02 runs two steps and leaves
    // 0.01. The small slack in the loop condition keeps rounding from delaying a step that is due.
    _physicsAccumulator += scaledSeconds;
    int steps = 0;
    // The step length is read before every step: slow motion may change it between steps.
    while (_physicsAccumulator + 1e-7 >= _time.FixedDeltaTime()) {
        if (_maxPhysicsStepsPerFrame > 0 && steps == _maxPhysicsStepsPerFrame) {
            // A step length shortened during this frame: the time beyond the cap is dropped.
            _physicsAccumulator = 0.0;
            break;
        }
        ++steps;
        // Read once, so the time subtracted and the time given to the systems agree even if a hook
        // changes the step length.
        const float step = _time.FixedDeltaTime();
        _physicsAccumulator -= step;
        _time.SetInPhysicsStep(true);
        ForEachLiveComponent([](Component& component) { component.OnPhysicsStep(); }, Component::kPhysicsStepHook);
        for (WorldSystem* system : std::vector(_systems)) system->OnPhysicsStep(*this, step);
        _time.SetInPhysicsStep(false);
    }
}

void World::Advance(double realSeconds, float frameSeconds) {
    // Rounds to whole frames: 1 s in frames of 0.3 s runs three, or 0.9 s.
    const long frames = std::lround(realSeconds / frameSeconds);
    for (long i = 0; i < frames && !_quitRequested; ++i) Tick(frameSeconds);
}

void World::SetApplicationPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    ForEachLiveComponent([paused](Component& component) { component.OnApplicationPause(paused); });
    for (WorldSystem* system : std::vector(_systems)) system->OnApplicationPause(*this, paused);
}

void World::Quit() {
    if (_quitRequested) return;
    // Set before the hooks, so a hook that calls Quit again returns at once.
    _quitRequested = true;
    ForEachLiveComponent([](Component& component) { component.OnApplicationQuit(); });
    for (WorldSystem* system : std::vector(_systems)) system->OnApplicationQuit(*this);
}

}  // namespace engine
