#include "game/gameplay/feedback/FeedbackSettings.h"

#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

namespace {

float Positive(const engine::ContentNode& node, std::string_view key, float fallback) {
    const float value = node.Number(key, fallback);
    if (value <= 0.0f) node.Member(key).Fail("must be above 0");
    return value;
}

void ReadCombo(const engine::ContentNode& node, FeedbackSettings::Combo& combo) {
    node.RequireOnly({"term", "delayToReset", "appearSeconds"});
    combo.Term = node.String("term", combo.Term);
    combo.DelayToReset = Positive(node, "delayToReset", combo.DelayToReset);
    combo.AppearSeconds = Positive(node, "appearSeconds", combo.AppearSeconds);
}

void ReadPraise(const engine::ContentNode& node, FeedbackSettings::Praise& praise) {
    node.RequireOnly({"terms", "appearSeconds", "showSeconds"});
    if (auto terms = node.Find("terms")) {
        praise.Terms.clear();
        for (const engine::ContentNode& term : terms->Elements()) praise.Terms.push_back(term.AsString());
        if (praise.Terms.empty()) terms->Fail("needs at least one term");
    }
    praise.AppearSeconds = Positive(node, "appearSeconds", praise.AppearSeconds);
    praise.ShowSeconds = Positive(node, "showSeconds", praise.ShowSeconds);
}

void ReadCurrency(const engine::ContentNode& node, FeedbackSettings::Currency& currency) {
    node.RequireOnly({"animationDuration", "circleRadius", "collectAnimationDuration", "collectScale", "iconSize",
                      "keyCounterShowSeconds", "keyCounterHoldSeconds", "keySlotGrowSeconds"});
    currency.AnimationDuration = Positive(node, "animationDuration", currency.AnimationDuration);
    currency.CircleRadius = node.Number("circleRadius", currency.CircleRadius);
    if (currency.CircleRadius < 0.0f) node.Member("circleRadius").Fail("must not be negative");
    currency.CollectAnimationDuration = Positive(node, "collectAnimationDuration", currency.CollectAnimationDuration);
    currency.CollectScale = Positive(node, "collectScale", currency.CollectScale);
    currency.IconSize = Positive(node, "iconSize", currency.IconSize);
    currency.KeyCounterShowSeconds = Positive(node, "keyCounterShowSeconds", currency.KeyCounterShowSeconds);
    currency.KeyCounterHoldSeconds = Positive(node, "keyCounterHoldSeconds", currency.KeyCounterHoldSeconds);
    currency.KeySlotGrowSeconds = Positive(node, "keySlotGrowSeconds", currency.KeySlotGrowSeconds);
}

void ReadRage(const engine::ContentNode& node, FeedbackSettings::Rage& rage) {
    node.RequireOnly({"killsCountToFill", "duration", "damageBoost", "fillDuration"});
    rage.KillsCountToFill = node.Int("killsCountToFill", rage.KillsCountToFill);
    if (rage.KillsCountToFill < 1) node.Member("killsCountToFill").Fail("must be at least 1");
    rage.Duration = Positive(node, "duration", rage.Duration);
    rage.DamageBoost = Positive(node, "damageBoost", rage.DamageBoost);
    rage.FillDuration = Positive(node, "fillDuration", rage.FillDuration);
}

}  // namespace

FeedbackSettings FeedbackSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"combo", "praise", "currency", "rage"});
    FeedbackSettings settings;
    if (auto combo = root.Find("combo")) ReadCombo(*combo, settings.ComboText);
    if (auto praise = root.Find("praise")) ReadPraise(*praise, settings.PraiseText);
    if (auto currency = root.Find("currency")) ReadCurrency(*currency, settings.CurrencyAnimation);
    if (auto rage = root.Find("rage")) ReadRage(*rage, settings.RageMode);
    return settings;
}

FeedbackSettings FeedbackSettings::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("fight feedback: {}; the defaults are used", error);
        return {};
    }
    try {
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("fight feedback: {}; the defaults are used", bad.what());
        return {};
    }
}

const FeedbackSettings& FeedbackSettings::Default() {
    static const FeedbackSettings settings = Load(std::filesystem::path(BRIM_CONTENT_DIR) / kDefaultFile);
    return settings;
}

}  // namespace game
