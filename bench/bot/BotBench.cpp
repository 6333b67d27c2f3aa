// The player bot playing the heaviest level headless for a minute of simulated time: how many
// simulated seconds pass per second of CPU time, and what one frame costs, split into the physics
// step (Bullet and the contact reports it hands to the components) and everything else (game
// logic, the components' own physics-step hooks, the bot, the UI layout and the null renderer).
//
// Beside it, in the same run, bare Bullet: every two simulated seconds (and whenever the game's
// world gains objects) the game's Bullet world is copied into a bare one (same bodies, joints,
// filter and solver settings), which records the game's world just before each of its steps and,
// once the stretch is played, steps as often from the same states: the same bodies in the same
// motion, awake and asleep with the game's.
// bare_ratio is the game's speed over the bare world's: 1.0 would be a game that costs nothing but
// its physics. Game and bare world take turns every two seconds, so a change in the machine's load
// falls on both. Times are this thread's CPU time, and recording is not counted on either side.

#include "BareWorldCopy.h"
#include "ThreadClock.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/World.h"
#include "engine/json/SafeJson.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/LevelManager.h"
#include "game/session/GameSession.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Clock = bench::ThreadClock;

constexpr double kSimulatedSeconds = 60.0;
constexpr double kCopySeconds = 2.0;

// Times the physics world's steps: a marker runs just before it in the frame loop's physics phase
// and another just after it.
class PhysicsTimer {
public:
    void Install(engine::World& world, engine::PhysicsWorld& physics) {
        world.RemoveSystem(physics);
        world.AddSystem(_before);
        world.AddSystem(physics);
        world.AddSystem(_after);
    }
    void Uninstall(engine::World& world) {
        world.RemoveSystem(_before);
        world.RemoveSystem(_after);
    }
    double Seconds() const { return _seconds; }
    long Steps() const { return _steps; }

private:
    struct Before : engine::WorldSystem {
        explicit Before(PhysicsTimer& owner) : timer(owner) {}
        void OnPhysicsStep(engine::World&, float) override { timer._start = Clock::now(); }
        PhysicsTimer& timer;
    };
    struct After : engine::WorldSystem {
        explicit After(PhysicsTimer& owner) : timer(owner) {}
        void OnPhysicsStep(engine::World&, float) override {
            timer._seconds += std::chrono::duration<double>(Clock::now() - timer._start).count();
            ++timer._steps;
        }
        PhysicsTimer& timer;
    };

    Before _before{*this};
    After _after{*this};
    Clock::time_point _start;
    double _seconds = 0.0;
    long _steps = 0;
};

// Counts the enemies killed over the run.
class KillCounter : public engine::Component {
public:
    int kills = 0;
    void OnCreated() override { game::EventManager::Subscribe(game::EventName::EnemyDeath, this, &KillCounter::OnEnemyDeath); }

private:
    void OnEnemyDeath() { ++kills; }
};

int EnemiesIn(const std::filesystem::path& levelFile) {
    nlohmann::json level;
    std::string error;
    int enemies = 0;
    if (!engine::ReadJsonFile(levelFile, level, error) || !level.is_object() || !level.contains("objects")) return 0;
    for (const nlohmann::json& object : level["objects"]) {
        if (object.value("template", "").rfind("Enemies/", 0) == 0) ++enemies;
    }
    return enemies;
}

// The shipped level with the most enemies (the heaviest has ten).
std::string HeaviestLevel(int& enemies) {
    std::string key;
    enemies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::ContentRoot::Path() / "levels")) {
        const int count = EnemiesIn(entry.path());
        if (count > enemies) {
            enemies = count;
            key = "Levels/" + entry.path().stem().string();
        }
    }
    return key;
}

// BRIM_BOT_BARE=0 leaves the bare world out (the callgrind script counts the game alone).
bool WithBareWorld() {
    const char* bare = std::getenv("BRIM_BOT_BARE");
    return !bare || std::string(bare) != "0";
}

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brim-botbench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void BM_BotPlaysHeaviestLevel(benchmark::State& state) {
    int enemies = 0;
    const std::string level = HeaviestLevel(enemies);
    double wall = 0.0;
    double physics = 0.0;
    double frames = 0.0;
    double steps = 0.0;
    double kills = 0.0;
    double wins = 0.0;
    double bareWall = 0.0;
    double bareObjects = 0.0;
    double unmatched = 0.0;
    double copies = 0.0;
    for (auto _ : state) {
        const std::filesystem::path data = FreshFolder();
        game::SessionOptions options;
        options.autoplay = true;
        options.seed = 1;
        options.dataDir = data;
        {
            game::GameSession session(options);
            session.Boot();
            engine::World& world = session.GetWorld();
            world.FindFirstOfType<game::LevelManager>(true)->SetDebugLevel(level);
            KillCounter& counter = world.PersistentScene().CreateEntity("KillCounter").AddComponent<KillCounter>();
            engine::PhysicsWorld& physicsWorld = game::GameSystems::Of(world)->Physics();
            PhysicsTimer timer;
            timer.Install(world, physicsWorld);

            std::unique_ptr<bench::BareWorldCopy> bare;
            double recording = 0.0;
            if (WithBareWorld()) physicsWorld.SetStepWatcher([&](const btDiscreteDynamicsWorld& source, float seconds) {
                const Clock::time_point start = Clock::now();
                bare->Record(source, seconds);
                recording += Clock::Since(start);
            });
            while (world.GetTime().RealTime() + 1e-9 < kSimulatedSeconds) {
                bare = std::make_unique<bench::BareWorldCopy>(physicsWorld.BulletWorld());
                ++copies;
                recording = 0.0;
                const double until = std::min(world.GetTime().RealTime() + kCopySeconds, kSimulatedSeconds);
                const double physicsBefore = timer.Seconds();
                const Clock::time_point start = Clock::now();
                while (world.GetTime().RealTime() + 1e-9 < until && !bare->Stale()) session.Step();
                wall += Clock::Since(start) - recording;
                physics += timer.Seconds() - physicsBefore - recording;
                bareWall += bare->Replay();
                bareObjects = std::max(bareObjects, static_cast<double>(bare->ObjectCount()));
                unmatched += static_cast<double>(bare->UnmatchedObjects());
            }
            physicsWorld.SetStepWatcher({});
            steps += static_cast<double>(timer.Steps());
            frames += static_cast<double>(world.GetTime().FrameCount());
            const game::SessionSummary summary = session.Summarize("seconds");
            wins += summary.levelsCompleted;
            kills += counter.kills;

            timer.Uninstall(world);
        }
        std::filesystem::remove_all(data);
    }
    const double runs = static_cast<double>(state.iterations());
    state.SetLabel(level);
    state.counters["enemies"] = enemies;
    state.counters["sim_s_per_cpu_s"] = kSimulatedSeconds * runs / wall;
    state.counters["frame_ms"] = wall / frames * 1e3;
    state.counters["physics_ms_per_frame"] = physics / frames * 1e3;
    state.counters["logic_ms_per_frame"] = (wall - physics) / frames * 1e3;
    state.counters["physics_ms_per_step"] = steps > 0 ? physics / steps * 1e3 : 0.0;
    state.counters["bare_ms_per_step"] = steps > 0 ? bareWall / steps * 1e3 : 0.0;
    state.counters["physics_steps"] = steps / runs;
    state.counters["bare_sim_s_per_cpu_s"] = kSimulatedSeconds * runs / bareWall;
    state.counters["bare_ratio"] = bareWall / wall;
    state.counters["bare_objects"] = bareObjects;
    // Objects made after a copy (projectiles, pickups) that it lacks, per step.
    state.counters["unmatched_per_step"] = steps > 0 ? unmatched / steps : 0.0;
    // Copies made: one every two seconds, and another whenever the game's world gains objects.
    state.counters["bare_copies"] = copies / runs;
    state.counters["levels_won"] = wins / runs;
    state.counters["kills"] = kills / runs;
}

// BRIM_BOT_RUNS=1 plays the level once (the callgrind script under bench/ does that).
int Runs() {
    const char* runs = std::getenv("BRIM_BOT_RUNS");
    return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 3;
}

BENCHMARK(BM_BotPlaysHeaviestLevel)->Unit(benchmark::kSecond)->Iterations(Runs());

}  // namespace
