/*
 * Holds the two toggles, the first-run flag and the user id as static values in memory, backed by
 * the preferences of the current VexaroContext. Load fills them from the preferences, or writes a
 * first-run set when a toggle is missing. The setters and CreateUserId change memory first and the
 * stored copy second, so with no context alive they still work but nothing is stored. Making a
 * context calls ResetForNewRun, so Load has to come after that.
 */
#include "game/services/vexaro/Settings.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/services/core/DateTimeText.h"
#include "game/services/vexaro/VexaroContext.h"

#include <fmt/format.h>

namespace game {

namespace {

engine::Preferences* Prefs() {
    VexaroContext* context = VexaroContext::Current();
    return context ? &context->Preferences() : nullptr;
}

LocalDate Today() {
    VexaroContext* context = VexaroContext::Current();
    return context ? context->Clock().Today() : std::chrono::floor<std::chrono::days>(ServicesClock::SystemLocalNow());
}

// The id must differ between devices, so its generator is seeded from the run's seed and the wall
// clock; nothing in play depends on it.
std::string NewUuidV4() {
    VexaroContext* context = VexaroContext::Current();
    const uint64_t runSeed = context ? context->Seed() : 1;
    const auto wallNanos = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::Random random(runSeed * 0x9E3779B97F4A7C15ull ^ wallNanos);
    uint64_t high = random.NextU64();
    uint64_t low = random.NextU64();
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    // Clearing and then setting the top two bits makes the fourth group start with 8, 9, a or b: a
    // top byte of 0xFF becomes 0xBF.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // variant 10
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace

void Settings::SetVibrationIsActive(bool active) {
    _vibrationIsActive = active;
    if (auto* prefs = Prefs()) prefs->SetInt(VIBRO_KEY, active ? 1 : 0);
}

void Settings::SetSoundIsActive(bool active) {
    _soundIsActive = active;
    if (auto* prefs = Prefs()) prefs->SetInt(SOUND_KEY, active ? 1 : 0);
}

void Settings::Load(const VexaroSettings&) {
    // Set before the preferences are looked for, so IsLoad tells that Load ran, not that stored
    // values were found.
    isLoad = true;
    LoadPlayerSettings();
}

void Settings::LoadPlayerSettings() {
    engine::Preferences* prefs = Prefs();
    if (!prefs) {
        engine::Log::Warning("[Vexaro SDK] No preferences; the services settings stay at their defaults");
        return;
    }
    // Both toggles must be stored for this to count as a later run. With only vibro stored, as 0,
    // both become 1 and a new date and id are written.
    if (prefs->HasKey(VIBRO_KEY) && prefs->HasKey(SOUND_KEY)) {
        _vibrationIsActive = prefs->GetInt(VIBRO_KEY) != 0;
        _soundIsActive = prefs->GetInt(SOUND_KEY) != 0;
        _userId = prefs->GetString(USER_ID);
        // An install with toggles but no id gets one here without becoming a first run.
        if (_userId.empty()) CreateUserId();
        return;
    }
    _vibrationIsActive = _soundIsActive = _isFirstRun = true;
    prefs->SetInt(VIBRO_KEY, 1);
    prefs->SetInt(SOUND_KEY, 1);
    prefs->SetString(START_GAME_STAMP, FormatShortDate(Today()));
    CreateUserId();
}

void Settings::CreateUserId() {
    _userId = NewUuidV4();
    if (auto* prefs = Prefs()) prefs->SetString(USER_ID, _userId);
}

LocalDate Settings::GetStartGameDate() {
    const LocalDate smallest = std::chrono::floor<std::chrono::days>(SmallestDateTime());
    engine::Preferences* prefs = Prefs();
    if (!prefs || !prefs->HasKey(START_GAME_STAMP)) return smallest;
    return ParseShortDate(prefs->GetString(START_GAME_STAMP)).value_or(smallest);
}

// Clears memory only; the preferences keep their values, and the next Load reads them back.
void Settings::ResetForNewRun() {
    _vibrationIsActive = true;
    _soundIsActive = true;
    _isFirstRun = false;
    isLoad = false;
    _userId.clear();
}

}  // namespace game
