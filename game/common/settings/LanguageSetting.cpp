/*
 * Carries the language choice between the preferences and the localization, which holds the
 * current language. Next only names a candidate; Choose is what applies and stores it.
 */
#include "game/common/settings/LanguageSetting.h"

#include "engine/localization/Localization.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>

namespace game {

void LanguageSetting::ApplyStored(engine::Localization& localization, const engine::Preferences& preferences) {
    const std::string stored = preferences.GetString(kLanguageKey);
    if (!stored.empty()) localization.SetLanguage(stored);
}

bool LanguageSetting::Choose(engine::Localization& localization, engine::Preferences& preferences,
                             std::string_view language) {
    // SetLanguage doubles as the check: when it refuses, the stored choice stays as it was.
    if (!localization.SetLanguage(language)) return false;
    preferences.SetString(kLanguageKey, std::string(language));
    // A settings change is rare and must survive the app being killed right after it.
    preferences.Save();
    return true;
}

std::string LanguageSetting::Next(const engine::Localization& localization) {
    const std::vector<std::string> languages = localization.Languages();
    if (languages.empty()) return localization.CurrentLanguage();
    auto current = std::find(languages.begin(), languages.end(), localization.CurrentLanguage());
    // With English and Spanish, English gives Spanish, and Spanish steps to the end and wraps to
    // English. An unknown current language also gives the first one.
    if (current == languages.end() || ++current == languages.end()) return languages.front();
    return *current;
}

}  // namespace game
