// The game itself in a window: the bot playing the heaviest level, each frame drawn through OpenGL
// (on this machine Mesa's software rasteriser) and swapped, at 540x960. Gives the median and the
// 90th percentile of the wall time of a frame, at both qualities.

#include "engine/content/ContentRoot.h"
#include "engine/core/World.h"
#include "engine/json/SafeJson.h"
#include "game/base/GameSystems.h"
#include "game/core/LevelManager.h"
#include "game/session/GameSession.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Both spans are compared with the world's RealTime, so sampling covers 6 s to 16 s on that clock,
// however many frames that takes.
constexpr double kWarmSeconds = 6.0;  // menus and the level's start
constexpr double kMeasuredSeconds = 10.0;

// Counts the enemy objects in every readable level file and returns the key of the level with the
// most. On a tie the first file met wins, and directory iteration has no fixed order. The key
// stays empty when no level holds an enemy.
std::string HeaviestLevel() {
    std::string key;
    size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::ContentRoot::Path() / "levels")) {
        nlohmann::json level;
        std::string error;
        if (!engine::ReadJsonFile(entry.path(), level, error) || !level.is_object() || !level.contains("objects")) continue;
        size_t enemies = 0;
        for (const nlohmann::json& object : level["objects"]) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "Enemies/A" counts, "Props/Enemies/A" does not.
            if (object.value("template", "").rfind("Enemies/", 0) == 0) ++enemies;
        }
        if (enemies > most) {
            most = enemies;
            key = "Levels/" + entry.path().stem().string();
        }
    }
    return key;
}

void GameWindowFrame(benchmark::State& state, engine::RenderQuality quality) {
    // The last argument 0 keeps a video driver the caller has already chosen.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string folder = (std::filesystem::temp_directory_path() / "brim-windowbench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so folder holds the real, unique path from here on.
    if (!::mkdtemp(folder.data())) std::abort();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        game::SessionOptions options;
        options.headless = false;
        options.autoplay = true;
        options.seed = 1;
        options.dataDir = folder;
        game::GameSession session(options);
        if (!session.HasWindow()) {
            state.SkipWithError("no window could be opened");
            break;
        }
        session.Boot();
        session.Systems().SetRenderQuality(quality);
        engine::World& world = session.GetWorld();
        world.FindFirstOfType<game::LevelManager>(true)->SetDebugLevel(HeaviestLevel());
        while (world.GetTime().RealTime() < kWarmSeconds) session.Step();
        while (world.GetTime().RealTime() < kWarmSeconds + kMeasuredSeconds) {
            const auto start = std::chrono::steady_clock::now();
            session.Step();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // The session lives inside the loop body, so it is already destroyed when its data folder is
    // deleted.
    std::filesystem::remove_all(folder);
    // No samples exist after a skipped run, and the indexing below needs at least one.
    if (milliseconds.empty()) return;
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    // With 600 sorted samples this reads index 540, and the median reads index 300.
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["frames"] = static_cast<double>(milliseconds.size());
}

void BM_GameWindowFrame(benchmark::State& state) { GameWindowFrame(state, engine::RenderQuality::High); }
void BM_GameWindowFrameLow(benchmark::State& state) { GameWindowFrame(state, engine::RenderQuality::Low); }

// One iteration already collects a sample per frame over the whole measured span, so the framework
// has no need to repeat it.
BENCHMARK(BM_GameWindowFrame)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GameWindowFrameLow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
