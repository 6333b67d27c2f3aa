#pragma once

#include <string>
#include <string_view>

namespace engine {
class Localization;
class Preferences;
}  // namespace engine

namespace game {

// The language the game shows, kept in the preference "language" (the name a translation table
// gives itself: "English", "Spanish"). A stored language no table has leaves the default.
class LanguageSetting {
public:
    static constexpr const char* kLanguageKey = "language";

    // At start: shows the stored language, if any.
    static void ApplyStored(engine::Localization& localization, const engine::Preferences& preferences);
    // Shows the language at once and keeps it; false (nothing stored) when no table has it.
    static bool Choose(engine::Localization& localization, engine::Preferences& preferences, std::string_view language);
    // The language after the current one, in the tables' order, wrapping round.
    static std::string Next(const engine::Localization& localization);
};

}  // namespace game
