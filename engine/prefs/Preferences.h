#pragma once

#include "engine/core/WorldSystem.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Key-value preferences: strings, ints and floats by key, kept in memory and stored in one JSON file
// (prefs.json in the data folder). The file is replaced atomically on Save(), when the application
// is paused or quits, and, while values keep changing, at most once per second of real time.
//
// Added to the world as a system it finds those moments itself; without a world, call Tick().
// A value read with another type than it was stored with reads as the default. A file that cannot
// be parsed, is not a regular file or is larger than kMaxFileBytes is kept aside and the preferences
// start empty.
class Preferences : public WorldSystem {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr double kAutoSaveIntervalSeconds = 1.0;
    // A few hundred values take a few kilobytes: a file far larger is not one the game wrote.
    static constexpr uintmax_t kMaxFileBytes = 1024 * 1024;

    // Reads prefs.json in the data folder.
    Preferences();
    explicit Preferences(std::filesystem::path file);
    // Writes pending changes.
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(const std::string& key) const { return _values.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    // Writes the file now. False when the write failed (logged); the changes stay pending.
    bool Save();
    // Writes pending changes when the last write is at least kAutoSaveIntervalSeconds old.
    void Tick(double realSeconds);
    bool HasUnsavedChanges() const { return _dirty; }
    const std::filesystem::path& File() const { return _file; }

    void OnAnimate(World& world) override;
    void OnApplicationPause(World& world, bool paused) override;
    void OnApplicationQuit(World& world) override;

private:
    using Value = std::variant<std::string, int, float>;

    void Load();
    void Store(const std::string& key, Value value);
    template <typename T>
    std::optional<T> Find(const std::string& key) const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _dirty = false;
    std::optional<double> _lastSaveTime;
};

}  // namespace engine
