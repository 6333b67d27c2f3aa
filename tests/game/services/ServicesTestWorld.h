#pragma once

#include "engine/content/ContentRoot.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/base/EventManager.h"
#include "game/services/vexaro/VexaroContext.h"

#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brim-services-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Everything logged while it lives.
class LogCapture {
public:
    LogCapture() {
        _id = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            std::lock_guard lock(_mutex);
            _lines.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(_id); }

    bool Contains(const std::string& text, std::optional<engine::LogLevel> level = std::nullopt) const {
        std::lock_guard lock(_mutex);
        for (const auto& [lineLevel, line] : _lines) {
            if (line.find(text) != std::string::npos && (!level || *level == lineLevel)) return true;
        }
        return false;
    }
    int Count(const std::string& text) const {
        std::lock_guard lock(_mutex);
        int count = 0;
        for (const auto& line : _lines) count += line.second.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::string All() const {
        std::lock_guard lock(_mutex);
        std::string all;
        for (const auto& line : _lines) all += line.second + "\n";
        return all;
    }
    // Index of the first line holding the text, or -1.
    int IndexOf(const std::string& text) const {
        std::lock_guard lock(_mutex);
        for (size_t i = 0; i < _lines.size(); ++i) {
            if (_lines[i].second.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
    int _id = 0;
};

// A copy of the services' content that a test may change file by file.
class TestContent {
public:
    TestContent() {
        std::filesystem::create_directories(Folder());
        for (const auto& file : std::filesystem::directory_iterator(engine::ContentRoot::Path() / "Vexaro")) {
            std::filesystem::copy_file(file.path(), Folder() / file.path().filename());
        }
    }
    const std::filesystem::path& Root() const { return _folder.Path(); }
    std::filesystem::path Folder() const { return _folder.Path() / "Vexaro"; }

    nlohmann::json Read(const std::string& file) const {
        std::ifstream in(Folder() / file);
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& file, const nlohmann::json& json) const {
        std::ofstream(Folder() / file) << json.dump(2);
    }
    void Set(const std::string& file, const std::string& field, const nlohmann::json& value) const {
        nlohmann::json json = Read(file);
        json[field] = value;
        Write(file, json);
    }
    void Remove(const std::string& file) const { std::filesystem::remove(Folder() / file); }

private:
    TempFolder _folder;
};

struct WorldOptions {
    std::optional<double> FillRate;
    double LoadLatencySeconds = 1.0;
    bool Headless = true;
    uint64_t Seed = 7;
    // A data folder of the caller's, left in place at the end; empty: a fresh one of the fixture's.
    std::filesystem::path DataFolder;
    // Changes the content copy before the first launch.
    std::function<void(const TestContent&)> EditContent;

    WorldOptions& WithFillRate(double rate) { FillRate = rate; return *this; }
    WorldOptions& WithLatency(double seconds) { LoadLatencySeconds = seconds; return *this; }
    WorldOptions& WithSeed(uint64_t seed) { Seed = seed; return *this; }
    WorldOptions& Windowed() { Headless = false; return *this; }
    WorldOptions& InFolder(std::filesystem::path folder) { DataFolder = std::move(folder); return *this; }
    WorldOptions& WithContent(std::function<void(const TestContent&)> edit) { EditContent = std::move(edit); return *this; }
};

// A headless world with the services' context bound and attached, over a data folder that lasts
// as long as the fixture (so a second world can be made over the same folder: a second launch).
class ServicesTestWorld {
public:
    explicit ServicesTestWorld(WorldOptions options = {})
        : _options(options), _dataPath(options.DataFolder.empty() ? _ownData.emplace().Path() : options.DataFolder) {
        _content.Set("AdNetwork.json", "loadLatencySeconds", options.LoadLatencySeconds);
        // Tests never reach outside the machine; the network tests serve their own probe address.
        _content.Set("BuildSettings.json", "internetProbeAddress", "");
        if (options.EditContent) options.EditContent(_content);
        Launch();
    }
    ~ServicesTestWorld() { Close(); }

    // Ends this launch (world first, then the SDKs) and starts a new one over the same data folder.
    void Relaunch() {
        Close();
        Launch();
    }

    engine::World& World() { return *_world; }
    VexaroContext& Context() { return *_context; }
    engine::Preferences& Prefs() { return *_prefs; }
    const TestContent& Content() const { return _content; }
    const std::filesystem::path& DataFolder() const { return _dataPath; }
    LogCapture& Logs() { return *_log; }
    const EventRecorder& Recorder(std::string_view sdk) const { return _context->Recorder(sdk); }

    // Real seconds of the headless clock, frame by frame.
    void Advance(double seconds) { _world->Advance(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _world->Tick(1.0f / 60.0f);
    }
    // Runs frames until the condition holds, at most maxSeconds of simulated time.
    bool AdvanceUntil(const std::function<bool()>& condition, double maxSeconds = 120.0) {
        const double end = _world->GetTime().RealTime() + maxSeconds;
        while (!condition()) {
            if (_world->GetTime().RealTime() >= end) return false;
            _world->Tick(1.0f / 60.0f);
        }
        return true;
    }
    double Now() const { return _world->GetTime().RealTime(); }

private:
    void Launch() {
        EventManager::Shutdown();
        EventManager::Init();
        _log = std::make_unique<LogCapture>();
        _prefs = std::make_unique<engine::Preferences>(_dataPath / "prefs.json");
        VexaroContextOptions options;
        options.DataFolder = _dataPath;
        options.ContentRoot = _content.Root();
        options.Preferences = _prefs.get();
        options.Seed = _options.Seed;
        options.Headless = _options.Headless;
        options.FillRate = _options.FillRate;
        _context = std::make_unique<VexaroContext>(options);
        _world = std::make_unique<engine::World>(_options.Seed);
        _context->AttachTo(*_world);
        _world->AddSystem(*_prefs);
        _world->ProjectContainer().Bind(*_context);
    }
    void Close() {
        _world.reset();
        _context.reset();
        if (_prefs) _prefs->Save();
        _prefs.reset();
        _log.reset();
        EventManager::Shutdown();
    }

    WorldOptions _options;
    std::optional<TempFolder> _ownData;
    std::filesystem::path _dataPath;
    TestContent _content;
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<engine::Preferences> _prefs;
    std::unique_ptr<VexaroContext> _context;
    std::unique_ptr<engine::World> _world;
};

}  // namespace game::test
