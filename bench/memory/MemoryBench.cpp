// Memory over a long headless run: the bot plays level after level (100 by default,
// BRIM_MEMORY_LEVELS=N for another count) and the heap in use (malloc's own count) and the
// resident set are sampled as each level is completed. The growth per level is the slope of a
// least-squares line through the samples after the first ten levels, which warm the caches up.

#include "engine/core/World.h"
#include "game/persistence/GameSaveManager.h"
#include "game/session/GameSession.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWarmLevels = 10;

int Levels() {
    const char* levels = std::getenv("BRIM_MEMORY_LEVELS");
    return levels && std::atoi(levels) > kWarmLevels + 1 ? std::atoi(levels) : 100;
}

double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

double ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    }
    return 0.0;
}

// The slope of the least-squares line through (i, samples[i]).
double Slope(const std::vector<double>& samples) {
    const double n = static_cast<double>(samples.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double x = static_cast<double>(i);
        sumX += x;
        sumY += samples[i];
        sumXY += x * samples[i];
        sumXX += x * x;
    }
    const double denominator = n * sumXX - sumX * sumX;
    return denominator > 0 ? (n * sumXY - sumX * sumY) / denominator : 0.0;
}

void BM_MemoryPerLevel(benchmark::State& state) {
    const int levels = Levels();
    std::vector<double> heap;
    std::vector<double> resident;
    double reached = 0;
    for (auto _ : state) {
        std::string folder = (std::filesystem::temp_directory_path() / "brim-memorybench-XXXXXX").string();
        if (!::mkdtemp(folder.data())) std::abort();
        {
            game::SessionOptions options;
            options.autoplay = true;
            options.seed = 1;
            options.dataDir = folder;
            game::GameSession session(options);
            session.Boot();
            engine::World& world = session.GetWorld();
            auto* save = world.FindFirstOfType<game::GameSaveManager>(true);
            const int start = save ? save->OverallLevel() : 0;
            int completed = 0;
            // A level takes well under ten simulated minutes; a run stuck longer than that stops.
            const double limit = 600.0 * (levels + 1);
            while (save && completed < levels && world.GetTime().RealTime() < limit) {
                session.Step();
                if (save->OverallLevel() - start <= completed) continue;
                completed = save->OverallLevel() - start;
                if (completed > kWarmLevels) {
                    heap.push_back(HeapBytes());
                    resident.push_back(ResidentBytes());
                }
            }
            reached = completed;
        }
        std::filesystem::remove_all(folder);
    }
    state.counters["levels"] = reached;
    state.counters["heap_KiB_per_level"] = Slope(heap) / 1024.0;
    state.counters["rss_KiB_per_level"] = Slope(resident) / 1024.0;
    state.counters["heap_MiB_at_end"] = heap.empty() ? 0.0 : heap.back() / (1024.0 * 1024.0);
}

BENCHMARK(BM_MemoryPerLevel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
