/*
 * Keeps typed values in a map and mirrors them to a JSON file. Load fills the map once, at
 * construction; after that the file is only written, from the map as a whole. A change that alters
 * something sets _dirty, the flag that Tick, the pause and quit handlers and the destructor check
 * before they call Save. Only a successful Save clears it, so a failed write is tried again at a
 * later one of these moments.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/World.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/RegularFile.h"

#include <climits>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// nlohmann writes a non-finite float as null, which would read back as nothing at all.
nlohmann::json ToJson(float value) { return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(0.0f); }

// A number beyond float range would load as infinity (and be saved back as 0): it is no float value.
bool IsFloat(double value) { return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max(); }

}  // namespace

Preferences::Preferences() : Preferences(DataFolder::File(kFileName)) {}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

Preferences::~Preferences() {
    if (_dirty) Save();
}

void Preferences::Load() {
    std::string text;
    std::string reason;
    const RegularFile::Read read = RegularFile::ReadAll(_file, kMaxFileBytes, text, reason);
    if (read == RegularFile::Read::Missing) return;
    if (read == RegularFile::Read::Failed) {
        // Left in place, the file would be replaced by the next save.
        AtomicFile::KeepAside(_file, reason);
        return;
    }
    // A zero-length file counts as holding no preferences and stays where it is.
    if (text.empty()) return;

    nlohmann::json parsed;
    std::string error;
    if (!ParseJsonSafe(text, parsed, error)) {
        AtomicFile::KeepAside(_file, error);
        return;
    }
    if (!parsed.is_object()) {
        AtomicFile::KeepAside(_file, "not a JSON object");
        return;
    }
    // Entries go into _values directly rather than through Store, so reading marks nothing as
    // unsaved. An entry of an unsupported type is skipped without losing the rest.
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) {
            // The form of the JSON number picks the type: 3 becomes an int, 3.0 a float.
            // 3000000000 is above INT_MAX and, being written as an integer, is not tried as a
            // float either, so it ends in the warning.
            _values[key] = value.get<int>();
        } else if (value.is_number_float() && IsFloat(value.get<double>())) {
            _values[key] = value.get<float>();
        } else {
            Log::Warning("{}: ignored the preference \"{}\", which is not a string, a 32-bit int or a finite float",
                         _file.string(), key);
        }
    }
}

void Preferences::Store(const std::string& key, Value value) {
    auto found = _values.find(key);
    // Variants are equal only when both type and value match: storing int 1 over float 1.0 is a
    // change, storing int 1 over int 1 is not and causes no write.
    if (found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    _dirty = true;
}

void Preferences::DeleteKey(const std::string& key) {
    // erase returns the number of entries removed, so deleting an unknown key leaves nothing to
    // save.
    if (_values.erase(key) > 0) _dirty = true;
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

void Preferences::SetString(const std::string& key, std::string value) { Store(key, std::move(value)); }
void Preferences::SetInt(const std::string& key, int value) { Store(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Store(key, value); }

template <typename T>
std::optional<T> Preferences::Find(const std::string& key) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    // get_if gives null when the variant holds another type, so a stored int is not converted for
    // GetFloat; the caller's default is returned instead.
    if (const T* typed = std::get_if<T>(&found->second)) return *typed;
    return std::nullopt;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Find<std::string>(key).value_or(defaultValue);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    return Find<int>(key).value_or(defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return Find<float>(key).value_or(defaultValue);
}

bool Preferences::Save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : _values) {
        // Named rather than a structured binding: clang 14 cannot capture those in a lambda.
        const std::string& key = entry.first;
        std::visit(
            [&document, &key](const auto& typed) {
                // typed is a const reference, so its plain decltype would never equal float;
                // decay_t strips that and sends floats through ToJson. Whole floats are written
                // with a decimal point, 2.0f as 2.0, so Load gets a float back.
                if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, float>) {
                    document[key] = ToJson(typed);
                } else {
                    document[key] = typed;
                }
            },
            entry.second);
    }
    // Strings set by the game may hold bytes that are not UTF-8; those are replaced, not fatal.
    const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!AtomicFile::Write(_file, text, error)) {
        Log::Error("Cannot save the preferences: {}", error);
        return false;
    }
    _dirty = false;
    return true;
}

void Preferences::Tick(double realSeconds) {
    if (!_dirty) return;
    // With no earlier save time the write happens at once. After a save at 10.0 s, a change at
    // 10.4 s waits, as 0.4 is below 1.0, until a call at 11.0 s or later.
    if (_lastSaveTime && realSeconds - *_lastSaveTime < kAutoSaveIntervalSeconds) return;
    // Set before the outcome is known, so that a failing write is retried once per interval and
    // not on every call.
    _lastSaveTime = realSeconds;
    Save();
}

void Preferences::OnAnimate(World& world) { Tick(world.GetTime().RealTime()); }

void Preferences::OnApplicationPause(World&, bool paused) {
    // Does not wait for the interval, since a paused application may be ended without another
    // call.
    if (paused && _dirty) Save();
}

void Preferences::OnApplicationQuit(World&) {
    if (_dirty) Save();
}

}  // namespace engine
