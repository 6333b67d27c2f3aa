/*
 * Times three engine basics apart from any game: a tick over many entities, an event with many
 * subscribers, and sequences started and finished. Each benchmark builds its world before the
 * timed loop, so setup is not counted.
 */
#include "engine/core/World.h"
#include "game/base/EventManager.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
public:
    void OnFrame() override { angle += GetTime().DeltaTime(); }
    float angle = 0.0f;
};

void BM_FrameOf1000Entities(benchmark::State& state) {
    engine::World world;
    engine::Scene& scene = world.CreateScene("Bench");
    for (int i = 0; i < 1000; ++i) scene.CreateEntity("E").AddComponent<Spinner>();
    // One tick goes untimed, so work that only the first frame has to do stays out of the
    // measurement.
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
}
BENCHMARK(BM_FrameOf1000Entities);

class Listener : public engine::Component {
public:
    void OnEvent() { ++count; }
    int count = 0;
};

void BM_RaiseWith20Handlers(benchmark::State& state) {
    engine::World world;
    engine::Scene& scene = world.CreateScene("Bench");
    // The event manager is static and outlives this function, so it is restarted here and shut
    // down again while the listeners still exist.
    game::EventManager::Shutdown();
    game::EventManager::Init();
    for (int i = 0; i < 20; ++i) {
        auto& listener = scene.CreateEntity("L").AddComponent<Listener>();
        game::EventManager::Subscribe(game::EventName::EnemyDeath, &listener, &Listener::OnEvent);
    }
    for (auto _ : state) game::EventManager::Raise(game::EventName::EnemyDeath);
    game::EventManager::Shutdown();
}
BENCHMARK(BM_RaiseWith20Handlers);

engine::Sequence Short() { co_await engine::NextFrame(); }

void BM_Start10000SequencesAndFinishThem(benchmark::State& state) {
    engine::World world;
    auto& host = world.CreateScene("Bench").CreateEntity("H").AddComponent<Listener>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) host.StartSequence(Short());
        // Short waits for a single frame, so one tick is enough to finish the whole batch.
        world.Tick(1.0f / 60);
    }
}
BENCHMARK(BM_Start10000SequencesAndFinishThem)->Unit(benchmark::kMillisecond);

}  // namespace
