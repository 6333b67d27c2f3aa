#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "game/persistence/Saveable.h"
#include "game/persistence/SerializationManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A save of a player some way into the game: a dozen skins of each kind, furniture, both currencies.
game::GameSaveData PlayedGame() {
    game::GameSaveData data;
    data.OverallLevel = 42;
    data.TutorialLevel = 3;
    data.StartingLevel = 5;
    data.KeysForChests = 2;
    data.Currencies = {{game::CurrencyType::Soft, 123456.75}, {game::CurrencyType::Hard, 987.0}};
    for (int id = 0; id < 12; ++id) {
        data.WeaponDataSaves.emplace_back(id, id == 3 ? game::SkinState::Use : game::SkinState::Unlock);
        data.SkinDataSaves.emplace_back(id, id == 0 ? game::SkinState::Use : game::SkinState::Lock);
        data.MetaDataSaves.emplace_back(id, game::MetaFurnitureState::BaseBuilding);
    }
    return data;
}

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brim-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Serialise the whole record and replace the file atomically, with both flushes to the disk.
void BM_FullSave(benchmark::State& state) {
    const std::filesystem::path folder = MakeFolder();
    engine::DataFolder::Set(folder);
    game::GameSaveData data = PlayedGame();
    for (auto _ : state) {
        ++data.OverallLevel;
        benchmark::DoNotOptimize(game::SerializationManager::SaveGameData(data));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullSave)->Repetitions(5)->ReportAggregatesOnly(true);

// Serialising alone, for comparison with the disk's share of a save.
void BM_SerialiseOnly(benchmark::State& state) {
    const game::GameSaveData data = PlayedGame();
    for (auto _ : state) benchmark::DoNotOptimize(game::SerializationManager::ToJson(data));
}
BENCHMARK(BM_SerialiseOnly)->Repetitions(5)->ReportAggregatesOnly(true);

// One read of a stored value: the stored text is parsed every time.
void BM_SaveableRead(benchmark::State& state) {
    const std::filesystem::path folder = MakeFolder();
    {
        engine::Preferences prefs(folder / "prefs.json");
        game::Saveable<int> playTime(prefs, "playTime", 0);
        playTime.Save(3600);
        for (auto _ : state) benchmark::DoNotOptimize(playTime.Value());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveableRead)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
