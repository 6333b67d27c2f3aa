// Fuzzes the level reader: any document is read or refused with a content error naming the file.
#include "engine/content/AssetLoader.h"
#include "engine/content/ContentAsset.h"
#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"
#include "game/core/level/LevelFileReader.h"

#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    // Made once and shared by all runs, while the asset is new for every input, so no document
    // carries over to the next.
    static const engine::AssetLoader assets;
    auto asset = std::make_shared<engine::ContentAsset>();
    asset->Key = "Levels/Fuzz";
    asset->Name = "Fuzz";
    asset->Path = "Fuzz.json";
    std::string error;
    // Text that is not valid JSON ends here; only parsed documents reach the level reader.
    if (!engine::ParseJsonSafe(std::string_view(reinterpret_cast<const char*>(data), size), asset->Document, error)) {
        return 0;
    }
    // Only ContentError counts as a refusal. Another exception leaves the function and ends the
    // run as a finding.
    try {
        game::LevelFileReader::ReadType(*asset);
        game::LevelFileReader::Read(asset, assets);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
