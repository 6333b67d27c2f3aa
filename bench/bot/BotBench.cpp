// The player bot playing the heaviest level headless for a minute of simulated time: how many
// simulated seconds pass per wall second, and what one frame costs, split into the physics step
// (Bullet and the contact reports it hands to the components) and everything else (game logic,
// the components' own physics-step hooks, the bot, the UI layout and the null renderer).
//
// Beside it, in the same run, bare Bullet: every ten simulated seconds the game's Bullet world is
// copied into a bare one (same bodies, joints, filter and solver settings), which then steps as
// many times as the game stepped over those ten seconds. bare_ratio is the game's speed over the
// bare world's: 1.0 would be a game that costs nothing but its physics. Times are this thread's CPU
// time, so a busy machine slows neither side.

#include "BareWorldCopy.h"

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

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// CPU time of this thread: what the run costs, whatever else the machine is doing.
struct Clock {
    using time_point = std::chrono::duration<double>;
    static time_point now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec));
    }
};

constexpr double kSimulatedSeconds = 60.0;
constexpr double kCopySeconds = 10.0;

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

int AwakeBodies(const btDiscreteDynamicsWorld& world) {
    int awake = 0;
    for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
        const btRigidBody* body = btRigidBody::upcast(world.getCollisionObjectArray()[i]);
        if (body && body->getInvMass() > 0 && body->isActive()) ++awake;
    }
    return awake;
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
    double bareAwake = 0.0;
    double gameAwake = 0.0;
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
            PhysicsTimer timer;
            timer.Install(world, game::GameSystems::Of(world)->Physics());

            for (double until = kCopySeconds; until < kSimulatedSeconds + kCopySeconds / 2; until += kCopySeconds) {
                bench::BareWorldCopy bare(game::GameSystems::Of(world)->Physics().BulletWorld());
                const float step = world.GetTime().FixedDeltaTime();
                const long stepsBefore = timer.Steps();
                const Clock::time_point start = Clock::now();
                while (world.GetTime().RealTime() + 1e-9 < until) session.Step();
                wall += std::chrono::duration<double>(Clock::now() - start).count();
                const long segmentSteps = timer.Steps() - stepsBefore;
                const Clock::time_point bareStart = Clock::now();
                for (long i = 0; i < segmentSteps; ++i) bare.Step(step);
                bareWall += std::chrono::duration<double>(Clock::now() - bareStart).count();
                bareObjects = std::max(bareObjects, static_cast<double>(bare.ObjectCount()));
                bareAwake += bare.AwakeBodyCount();
                gameAwake += AwakeBodies(game::GameSystems::Of(world)->Physics().BulletWorld());
            }
            physics += timer.Seconds();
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
    state.counters["sim_s_per_wall_s"] = kSimulatedSeconds * runs / wall;
    state.counters["frame_ms"] = wall / frames * 1e3;
    state.counters["physics_ms_per_frame"] = physics / frames * 1e3;
    state.counters["logic_ms_per_frame"] = (wall - physics) / frames * 1e3;
    state.counters["physics_ms_per_step"] = steps > 0 ? physics / steps * 1e3 : 0.0;
    state.counters["physics_steps"] = steps / runs;
    state.counters["bare_sim_s_per_wall_s"] = kSimulatedSeconds * runs / bareWall;
    state.counters["bare_ratio"] = bareWall / wall;
    state.counters["bare_objects"] = bareObjects;
    // Awake bodies at the ends of the copies' stretches, summed: the copy should sleep no sooner.
    state.counters["bare_awake"] = bareAwake / runs;
    state.counters["game_awake"] = gameAwake / runs;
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
