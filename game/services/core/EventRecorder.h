#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game {

// What one outside SDK received: each event is kept in memory and appended as one JSON line to
// <data folder>/analytics/<sdk>.jsonl. Without a data folder the events stay in memory only.
class EventRecorder {
public:
    EventRecorder(std::string sdkName, std::filesystem::path dataFolder, std::function<double()> clock = {});

    // Adds "sdk", "seq" and "time" (real seconds of the run; kept when the event already has one)
    // in front of the event's own fields.
    void Record(const nlohmann::ordered_json& event);
    double Now() const;

    const std::string& SdkName() const { return _sdkName; }
    // The events in memory: all of them when there is no file (or it cannot be written), else the
    // latest few hundred (the file has them all), so a long run does not grow with every event.
    const std::vector<nlohmann::ordered_json>& Events() const { return _events; }
    // The "event" field of every record, in order.
    std::vector<std::string> EventNames() const;
    // The records whose "event" field equals the name.
    std::vector<nlohmann::ordered_json> EventsNamed(const std::string& name) const;
    const std::filesystem::path& FilePath() const { return _filePath; }
    void ClearMemory() { _events.clear(); }

private:
    std::string _sdkName;
    std::filesystem::path _filePath;
    std::function<double()> _clock;
    std::vector<nlohmann::ordered_json> _events;
    uint64_t _sequence = 0;
    bool _writeFailureLogged = false;
};

}  // namespace game
