/*
 * Turns each event into a numbered, timed record, keeps it in memory and, when there is a data
 * folder, appends it to the SDK's file. The name lookups scan memory alone, so they miss records
 * that were trimmed or cleared.
 */
#include "game/services/core/EventRecorder.h"

#include "engine/log/Log.h"
#include "game/services/core/LineAppender.h"

#include <cmath>

namespace game {

namespace {

// Events kept in memory beside a file that has them all: between this many and twice as many.
constexpr size_t kRecentEvents = 256;

}  // namespace

EventRecorder::EventRecorder(std::string sdkName, std::filesystem::path dataFolder, std::function<double()> clock)
    : _sdkName(std::move(sdkName)), _clock(std::move(clock)) {
    if (!dataFolder.empty()) _filePath = dataFolder / "analytics" / (_sdkName + ".jsonl");
}

void EventRecorder::Record(const nlohmann::ordered_json& event) {
    nlohmann::ordered_json record;
    record["sdk"] = _sdkName;
    record["seq"] = ++_sequence;
    // A time already on the event wins, which lets a caller record an event later than it
    // happened.
    record["time"] = event.contains("time") ? event["time"] : nlohmann::ordered_json(Now());
    for (const auto& [key, value] : event.items()) {
        if (key != "time") record[key] = value;
    }
    _events.push_back(record);

    if (_filePath.empty()) return;
    if (!AppendLine(_filePath, record.dump())) {
        if (!_writeFailureLogged) {
            _writeFailureLogged = true;
            engine::Log::Warning("[Vexaro SDK] Cannot append to analytics/{}.jsonl; events stay in memory", _sdkName);
        }
        return;
    }
    // At 512 records the oldest 256 go in one batch, so the costly erase at the front is rare.
    // After one failed append the flag stays set and trimming stops, because the file then lacks a
    // record that memory still has.
    if (!_writeFailureLogged && _events.size() >= 2 * kRecentEvents) {
        _events.erase(_events.begin(), _events.end() - kRecentEvents);
    }
}

double EventRecorder::Now() const {
    // Without a clock the time is 0; otherwise it is rounded to milliseconds, 1.23456 to 1.235.
    const double now = _clock ? _clock() : 0.0;
    return std::round(now * 1000.0) / 1000.0;
}

std::vector<std::string> EventRecorder::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : _events) names.push_back(event.value("event", std::string()));
    return names;
}

std::vector<nlohmann::ordered_json> EventRecorder::EventsNamed(const std::string& name) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& event : _events) {
        if (event.value("event", std::string()) == name) found.push_back(event);
    }
    return found;
}

}  // namespace game
