/*
 * Copies settings out of a parsed JSON object into variables that already hold their defaults.
 * Each read looks the field up, checks its type and limits, and assigns only when all checks pass;
 * a failed check adds a message to the error list instead of stopping the load. The reader keeps a
 * reference to the JSON, which must outlive it.
 */
#include "game/services/core/SettingsReader.h"

#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

SettingsReader::SettingsReader(const nlohmann::json& json, std::string fileName)
    : _json(json), _fileName(std::move(fileName)) {
    if (!_json.is_object()) _errors.push_back(_fileName + ": the file must hold a JSON object");
}

const nlohmann::json* SettingsReader::Find(const char* field) {
    // For a file that is not an object every field counts as missing, so the constructor's single
    // error is not followed by one per field.
    if (!_json.is_object()) return nullptr;
    auto found = _json.find(field);
    return found == _json.end() ? nullptr : &*found;
}

void SettingsReader::Fail(const char* field, const char* what) {
    _errors.push_back(_fileName + ": " + field + " " + what + "; the default is kept");
}

void SettingsReader::Read(const char* field, std::string& out) {
    const nlohmann::json* value = Find(field);
    if (!value) return;
    if (!value->is_string()) return Fail(field, "must be a string");
    out = value->get<std::string>();
}

void SettingsReader::Read(const char* field, bool& out) {
    const nlohmann::json* value = Find(field);
    if (!value) return;
    if (!value->is_boolean()) return Fail(field, "must be true or false");
    out = value->get<bool>();
}

void SettingsReader::Read(const char* field, double& out, double min, double max) {
    const nlohmann::json* value = Find(field);
    if (!value) return;
    if (!value->is_number()) return Fail(field, "must be a number");
    const double number = value->get<double>();
    // Written as a negated in-range test so that NaN, which fails every comparison, is refused
    // too. Both limits are allowed values.
    if (!(number >= min && number <= max)) return Fail(field, "is out of range");
    out = number;
}

void SettingsReader::ReadRange(const char* field, double& min, double& max, double lowest, double highest) {
    const nlohmann::json* value = Find(field);
    if (!value) return;
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
        return Fail(field, "must be a pair of numbers");
    }
    const double a = (*value)[0].get<double>();
    const double b = (*value)[1].get<double>();
    // Both ends are checked before either is assigned, so the caller does not get half a pair.
    // With limits 0 and 10, [2, 5] and [3, 3] pass, while [5, 2] does not.
    if (!(a >= lowest && b <= highest && a <= b)) return Fail(field, "is out of range");
    min = a;
    max = b;
}

void SettingsReader::LogErrors() const {
    for (const std::string& error : _errors) engine::Log::Error("[Vexaro SDK] {}", error);
}

bool ReadSettingsFile(const std::filesystem::path& path, nlohmann::json& out, bool logMissing) {
    // The error_code overload does not throw on a file system error; such a path is then treated
    // as missing.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        if (logMissing) engine::Log::Error("[Vexaro SDK] {}: settings file is missing", path.filename().string());
        return false;
    }
    std::string error;
    if (!engine::ReadJsonFile(path, out, error)) {
        engine::Log::Error("[Vexaro SDK] {}", error);
        return false;
    }
    return true;
}

}  // namespace game
