/*
 * Reads the game's content files once and gathers what is wrong with them into a list of lines,
 * instead of stopping at the first fault. Run passes one Checker through the tuning files, the
 * services' files, the enemies and the levels, and each failed read adds its line in that order.
 * The enemies come before the levels because a placed enemy's tuning is tried against the settings
 * loaded for its kind. What the reads produce is otherwise thrown away.
 */
#include "game/session/ContentCheck.h"

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"
#include "engine/localization/Localization.h"
#include "engine/log/LogCapture.h"
#include "engine/render/SpriteCatalog.h"
#include "game/common/audio/AudioSettings.h"
#include "game/core/LevelManager.h"
#include "game/core/camera/CameraSettings.h"
#include "game/core/level/EnvironmentFileReader.h"
#include "game/core/level/LevelFileReader.h"
#include "game/core/level/LevelSequenceReader.h"
#include "game/gameplay/enemy/EnemySettings.h"
#include "game/gameplay/feedback/FeedbackSettings.h"
#include "game/gameplay/level/PropsSettings.h"
#include "game/gameplay/player/HeroSettings.h"
#include "game/gameplay/ragdoll/ContentFile.h"
#include "game/gameplay/ragdoll/HumanoidParameters.h"
#include "game/progression/chests/ChestSettings.h"
#include "game/progression/comeback/ComebackNotificationSettings.h"
#include "game/progression/completion/LevelEndSettings.h"
#include "game/progression/daily/DailyRewardCalendar.h"
#include "game/progression/influence/InfluencerCodes.h"
#include "game/progression/meta/MetaConfig.h"
#include "game/progression/meta/MetaHouseSettings.h"
#include "game/progression/quests/QuestPool.h"
#include "game/progression/rewards/RewardCatalogue.h"
#include "game/progression/shop/ShopService.h"
#include "game/services/ads/sdk/AdNetworkSettings.h"
#include "game/services/attribution/AttributionConstants.h"
#include "game/services/config/sdk/LocalRemoteConfigSdk.h"
#include "game/services/crosspromo/CrossPromoConfig.h"
#include "game/services/purchase/PurchaseConfig.h"
#include "game/services/purchase/sdk/StoreSettings.h"
#include "game/services/review/StoreReviewSettings.h"
#include "game/services/vexaro/VexaroBuildSettings.h"
#include "game/services/vexaro/VexaroSettings.h"
#include "game/ui/framework/ResolutionConfig.h"
#include "game/ui/framework/SpriteSheet.h"
#include "game/ui/framework/UiStyle.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace game {

namespace {

constexpr const char* kEnemyTemplatePrefix = "Enemies/";

class Checker {
public:
    explicit Checker(std::filesystem::path root) : _root(std::move(root)) {}

    // Runs one read; a failure becomes one line of the report.
    void Check(const std::function<void()>& read) {
        try {
            // The first exception ends the read, so a file with two faults may show the second
            // only once the first is mended. Checks may be nested: an inner one records its own
            // failure and lets the outer read go on.
            read();
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
        } catch (const std::exception& error) {
            _problems.push_back(error.what());
        }
    }

    // A file the game reads with a Read(ContentNode) of its own, strictly.
    template <typename Settings>
    void CheckFile(const char* relativePath) {
        // The settings read are discarded; only an exception matters.
        Check([&] { Settings::Read(ReadContentFile(_root / relativePath).Root()); });
    }

    const std::filesystem::path& Root() const { return _root; }
    // Callable only on an expiring Checker, because it moves the list out; nothing should be
    // checked with it afterwards.
    std::vector<std::string> Problems() && { return std::move(_problems); }

private:
    std::filesystem::path _root;
    std::vector<std::string> _problems;
};

void CheckTuningFiles(Checker& checker) {
    const std::filesystem::path& root = checker.Root();
    checker.CheckFile<UiStyle>(UiStyle::kDefaultFile);
    checker.CheckFile<ResolutionConfig>(ResolutionConfig::kDefaultFile);
    checker.CheckFile<AudioSettings>(AudioSettings::kDefaultFile);
    checker.CheckFile<CameraSettings>(CameraSettings::kDefaultFile);
    checker.CheckFile<FeedbackSettings>(FeedbackSettings::kDefaultFile);
    // The files that name reward records are read against the catalogue, once it reads.
    auto rewards = std::make_shared<RewardCatalogue>();
    bool rewardsRead = false;
    checker.Check([&] {
        *rewards = RewardCatalogue::Read(ReadContentFile(root / RewardCatalogue::kDefaultFile).Root());
        // Set between the two reads on purpose. A faulty chest file still lets the calendar and
        // the quests be checked, while a faulty catalogue skips them, so its one fault is not
        // reported again by each file that leans on it.
        rewardsRead = true;
        ChestSettings::Read(ReadContentFile(root / ChestSettings::kDefaultFile).Root(), *rewards);
    });
    if (rewardsRead) {
        checker.Check([&] { DailyRewardCalendar::Read(ReadContentFile(root / DailyRewardCalendar::kDefaultFile).Root(), rewards); });
        checker.Check([&] { QuestPool::Read(ReadContentFile(root / QuestPool::kDefaultFile).Root(), rewards); });
    }
    checker.CheckFile<LevelEndSettings>(LevelEndSettings::kDefaultFile);
    checker.Check([&] { InfluencerCodes::Load(root / InfluencerCodes::kDefaultFile); });
    checker.Check([&] { MetaConfig::Load(root / "meta" / "MetaConfig.json"); });
    checker.Check([&] { MetaHouseSettings::Load(root / MetaHouseSettings::kDefaultFile); });
    checker.Check([&] { ShopService shop(root / "shop" / "Skins.json"); });
    checker.Check([&] { PropsSettings::Load(root / "props"); });
    checker.Check([&] {
        const HeroSettings hero = HeroSettings::Load(root / "characters" / "Hero.json");
        // The hero's settings name the body file: a Body of "Knight" would read
        // characters/Knight.json. If Hero.json fails, this read is skipped.
        HumanoidParameters::Load(root / "characters" / (hero.Body + ".json"));
    });
    checker.Check([&] { HumanoidParameters::Load(root / "characters" / "Humanoid.json"); });
    checker.Check([&] {
        engine::SpriteCatalog sprites;
        SpriteSheet::Read(ReadContentFile(root / SpriteSheet::kDefaultFile).Root(), sprites);
    });
    checker.Check([&] {
        engine::Localization localization;
        std::string error;
        // LoadFolder reports failure by its result and a message, so it is turned into the
        // exception that Check expects.
        if (!localization.LoadFolder(root / "localization", error)) throw std::runtime_error(error);
    });
}

// The services read their settings leniently, field by field, keeping a default for what is wrong
// and logging it; at the start every such complaint is a problem of the content.
// "[Vexaro SDK] Store.json: latencySeconds is out of range; the default is kept" reads as
// "Store.json: latencySeconds is out of range": nothing is kept when the start is refused.
std::string AsProblem(std::string_view complaint) {
    constexpr std::string_view kPrefix = "[Vexaro SDK] ";
    if (complaint.substr(0, kPrefix.size()) == kPrefix) complaint.remove_prefix(kPrefix.size());
    // Only the text after the last "; " is a candidate for removal, so "a; b; the default is kept"
    // becomes "a; b". A last part with neither phrase stays, as it may be the complaint itself.
    const size_t tail = complaint.rfind("; ");
    if (tail != std::string_view::npos) {
        const std::string_view fallback = complaint.substr(tail);
        if (fallback.find("kept") != std::string_view::npos || fallback.find("not sold") != std::string_view::npos) {
            complaint = complaint.substr(0, tail);
        }
    }
    return std::string(complaint);
}

// Turns logged complaints into problems. A capture collects messages of Warning level and above
// while the read runs, and each is then thrown inside a Check of its own, which gives it a
// separate line. If the read itself throws, that line comes first.
void CheckLenientRead(Checker& checker, const std::function<void()>& read) {
    std::vector<std::string> complaints;
    {
        // The inner block ends the capture before the list is walked, so nothing logged later can
        // add to it.
        const engine::LogCapture capture([&](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(message);
        });
        checker.Check(read);
    }
    for (const std::string& complaint : complaints) {
        checker.Check([&] { throw std::runtime_error(AsProblem(complaint)); });
    }
}

void CheckServiceFiles(Checker& checker) {
    const std::filesystem::path& root = checker.Root();
    const std::filesystem::path folder = root / "Vexaro";
    // These reads share one Check, so an exception from one skips those after it; the complaints
    // logged up to then are still reported.
    CheckLenientRead(checker, [&] {
        VexaroBuildSettings::Load(folder);
        AttributionConstants::Load(folder);
        VexaroSettings::Load(root);
        AdNetworkSettings::Load(folder / "AdNetwork.json");
        // A temporary, made and dropped at once; what counts here is only what it throws or logs.
        LocalRemoteConfigSdk(folder / "RemoteConfig.json", std::filesystem::path());
        StoreSettings::Load(folder);
        PurchaseConfig::Load(root);
    });
    // No log capture surrounds these three, so only exceptions become problems. Each has its own
    // Check, and one failure does not hide the others.
    checker.Check([&] { StoreReviewSettings::Load(folder); });
    checker.Check([&] { ComebackNotificationSettings::Load(folder); });
    checker.Check([&] { CrossPromoConfig::Load(folder); });
}

std::map<std::string, EnemySettings> CheckEnemies(Checker& checker) {
    std::map<std::string, EnemySettings> enemies;
    std::error_code ec;
    // With an error code given, a folder that cannot be opened yields an empty loop instead of an
    // exception, and the map stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(checker.Root() / "enemies", ec)) {
        if (entry.path().extension() != ".json") continue;
        // The key is the file name without its extension, so enemies/Archer.json is stored as
        // "Archer". A file that fails to load is reported here and gets no entry.
        checker.Check([&] { enemies.emplace(entry.path().stem().string(), EnemySettings::Load(entry.path())); });
    }
    return enemies;
}

// A placed object names a registered template, and an enemy's tuning reads against its kind.
void CheckPlacedObject(Checker& checker, const PlacedObject& object, const std::string& file, const std::string& field,
                       const engine::Templates& templates, const std::map<std::string, EnemySettings>& enemies) {
    if (!templates.HasTemplate(object.Template)) {
        checker.Check([&] { throw engine::ContentError(file, field, "no template named " + object.Template); });
        return;
    }
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix. Objects of other kinds, or without tuning, need nothing more.
    if (object.Template.rfind(kEnemyTemplatePrefix, 0) != 0 || !object.Tuning) return;
    // Dropping the eight characters of the prefix turns "Enemies/Archer" into the map's key
    // "Archer".
    const auto enemy = enemies.find(object.Template.substr(std::string_view(kEnemyTemplatePrefix).size()));
    // A kind missing from the map is passed over, so an enemy file already reported as faulty does
    // not add a line for each level that places it. Tuned is called only for the exception that
    // bad tuning raises.
    if (enemy != enemies.end()) checker.Check([&] { enemy->second.Tuned(*object.Tuning); });
}

void CheckLevels(Checker& checker, const engine::Templates& templates,
                 const std::map<std::string, EnemySettings>& enemies) {
    engine::AssetLoader assets;
    // Both folders must be mounted before the first read, because the sequence and level readers
    // look up other assets through the same loader.
    assets.Mount("Levels", checker.Root() / "levels");
    assets.Mount("Environments", checker.Root() / "environments");
    checker.Check([&] { LevelSequenceReader::Read(*assets.LoadNow(LevelManager::kDefaultSequenceKey), assets); });
    // Environments are read in their own right, so one that no level uses is checked as well.
    for (const std::string& key : assets.KeysUnder("Environments")) {
        checker.Check([&] { EnvironmentFileReader::Read(*assets.LoadNow(key)); });
    }
    for (const std::string& key : assets.KeysUnder("Levels")) {
        // The level sequence is stored among the levels but has another format, and it was read
        // above.
        if (key == LevelManager::kDefaultSequenceKey) continue;
        // If the level cannot be read, this Check adds one line and its objects are skipped. Once
        // it is read, the objects report through nested Checks, so several bad ones in a level
        // each get a line.
        checker.Check([&] {
            const LevelFile level = LevelFileReader::Read(assets.LoadNow(key), assets);
            // Problems name the source file when the level has one, and the asset key otherwise.
            const std::string file = level.Source ? level.Source->Path.string() : key;
            CheckPlacedObject(checker, level.Player, file, "player", templates, enemies);
            for (size_t i = 0; i < level.Objects.size(); ++i) {
                // The field names the place in the list counting from zero, so the fourth object
                // is "objects[3]".
                CheckPlacedObject(checker, level.Objects[i], file, fmt::format("objects[{}]", i), templates, enemies);
            }
        });
    }
}

}  // namespace

std::vector<std::string> ContentCheck::Run(const std::filesystem::path& root, const engine::Templates& templates) {
    Checker checker(root);
    CheckTuningFiles(checker);
    CheckServiceFiles(checker);
    const std::map<std::string, EnemySettings> enemies = CheckEnemies(checker);
    CheckLevels(checker, templates, enemies);
    return std::move(checker).Problems();
}

}  // namespace game
