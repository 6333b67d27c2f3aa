// Fuzzes the reader of SaveData.json: any text either is refused as a whole or gives a record that
// is written and read back unchanged.
#include "engine/log/Log.h"
#include "game/persistence/JsonRecordReader.h"
#include "game/persistence/SerializationManager.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const game::GameSaveData record = game::SerializationManager::GameSaveDataFromJson(text);
        const std::string written = game::SerializationManager::ToJson(record);
        if (!(game::SerializationManager::GameSaveDataFromJson(written) == record)) std::abort();
    } catch (const game::RecordFormatError&) {
    }
    return 0;
}
