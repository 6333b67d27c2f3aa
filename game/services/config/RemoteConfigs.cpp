/*
 * Answers typed reads of remote settings from the current VexaroContext, converting the stored
 * JSON where it can. The getters go through Lookup: a missing context or unknown key gives the
 * default quietly, while a value that cannot be read as the wanted number also logs a warning.
 * Reads do not wait for IsReady; InitializeSequence only waits and reports.
 */
#include "game/services/config/RemoteConfigs.h"

#include "engine/log/Log.h"
#include "game/services/vexaro/VexaroContext.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

std::optional<nlohmann::json> Lookup(const std::string& key) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return std::nullopt;
    return context->RemoteConfig().Value(key);
}

void WarnKind(const std::string& key, const char* kind) {
    engine::Log::Warning("[Vexaro SDK] Remote setting {} is not {}; its default is used", key, kind);
}

// Takes the text only if all of it is a number: 12 parses, but 12px and, for an int, 3.0 do not.
// std::from_chars also refuses a leading space or plus sign.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int RemoteConfigs::GetInt(const std::string& key, int defaultValue) {
    const auto value = Lookup(key);
    if (!value) return defaultValue;
    if (value->is_number()) {
        const double number = value->get<double>();
        // The range is checked on the double because casting one that does not fit an int is
        // undefined; within it the fraction is cut, so 2.9 gives 2.
        if (std::isfinite(number) && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    } else if (value->is_boolean()) {
        return value->get<bool>() ? 1 : 0;
    } else if (value->is_string()) {
        if (auto parsed = ParseNumber<int>(value->get<std::string>())) return *parsed;
    }
    WarnKind(key, "a whole number");
    return defaultValue;
}

float RemoteConfigs::GetFloat(const std::string& key, float defaultValue) {
    const auto value = Lookup(key);
    if (!value) return defaultValue;
    if (value->is_number()) return value->get<float>();
    if (value->is_string()) {
        if (auto parsed = ParseNumber<float>(value->get<std::string>())) return *parsed;
    }
    // A flag ends up here too, unlike in GetInt, where true reads as 1.
    WarnKind(key, "a number");
    return defaultValue;
}

std::string RemoteConfigs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto value = Lookup(key);
    if (!value) return defaultValue;
    if (value->is_string()) return value->get<std::string>();
    // Null counts as no value, without a warning; other kinds come back as JSON text, so the
    // number 5 gives "5" and a true flag "true".
    if (value->is_null()) return defaultValue;
    return value->dump();
}

bool RemoteConfigs::IsReady() {
    VexaroContext* context = VexaroContext::Current();
    return context && context->RemoteConfig().IsReady();
}

engine::Sequence RemoteConfigs::InitializeSequence() {
    if (!VexaroContext::Current()) {
        engine::Log::Warning("[Vexaro SDK] No remote configuration; the defaults are used");
        co_return;
    }
    // IsReady fetches the context anew on each check, so no pointer to it is held across the wait.
    co_await engine::WaitUntil([] { return IsReady(); });
    engine::Log::Info("[Vexaro SDK] Remote config is ready");
}

}  // namespace game
