/*
 * Reads the combo, praise, currency and rage settings from a JSON file on top of built-in
 * defaults. Default loads the file once through Load, which parses it and hands it to Read, and
 * Read passes each section present to its own reader. A bad value raises a ContentError that Load
 * catches, so callers of Load and Default still get usable settings. Code calling Read directly
 * has to handle that error itself.
 */
#include "game/gameplay/feedback/FeedbackSettings.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

namespace {

void ReadCombo(const engine::ContentNode& node, FeedbackSettings::Combo& combo) {
    // Names outside this list are refused, so a misspelt key is reported and not silently ignored.
    // A new setting must be added here as well as read below.
    node.RequireOnly({"term", "delayToReset", "appearSeconds"});
    // The current value is passed as the fallback, so a key that is left out keeps its default.
    combo.Term = node.String("term", combo.Term);
    combo.DelayToReset = node.Positive("delayToReset", combo.DelayToReset);
    combo.AppearSeconds = node.Positive("appearSeconds", combo.AppearSeconds);
}

void ReadPraise(const engine::ContentNode& node, FeedbackSettings::Praise& praise) {
    node.RequireOnly({"terms", "appearSeconds", "showSeconds"});
    if (auto terms = node.Find("terms")) {
        // A given list replaces the default terms and does not add to them; leaving the key out
        // keeps them.
        praise.Terms.clear();
        for (const engine::ContentNode& term : terms->Elements()) praise.Terms.push_back(term.AsString());
        // An empty list is an error, so praise read from a file has at least one term to show.
        if (praise.Terms.empty()) terms->Fail("needs at least one term");
    }
    praise.AppearSeconds = node.Positive("appearSeconds", praise.AppearSeconds);
    praise.ShowSeconds = node.Positive("showSeconds", praise.ShowSeconds);
}

void ReadCurrency(const engine::ContentNode& node, FeedbackSettings::Currency& currency) {
    node.RequireOnly({"animationDuration", "circleRadius", "collectAnimationDuration", "collectScale", "iconSize",
                      "keyCounterShowSeconds", "keyCounterHoldSeconds", "keySlotGrowSeconds"});
    currency.AnimationDuration = node.Positive("animationDuration", currency.AnimationDuration);
    // Read as a plain number because a radius of zero is allowed, which Positive would refuse;
    // only negatives fail below.
    currency.CircleRadius = node.Number("circleRadius", currency.CircleRadius);
    if (currency.CircleRadius < 0.0f) node.Member("circleRadius").Fail("must not be negative");
    currency.CollectAnimationDuration = node.Positive("collectAnimationDuration", currency.CollectAnimationDuration);
    currency.CollectScale = node.Positive("collectScale", currency.CollectScale);
    currency.IconSize = node.Positive("iconSize", currency.IconSize);
    currency.KeyCounterShowSeconds = node.Positive("keyCounterShowSeconds", currency.KeyCounterShowSeconds);
    currency.KeyCounterHoldSeconds = node.Positive("keyCounterHoldSeconds", currency.KeyCounterHoldSeconds);
    currency.KeySlotGrowSeconds = node.Positive("keySlotGrowSeconds", currency.KeySlotGrowSeconds);
}

void ReadRage(const engine::ContentNode& node, FeedbackSettings::Rage& rage) {
    node.RequireOnly({"killsCountToFill", "duration", "damageBoost", "fillDuration"});
    rage.KillsCountToFill = node.Int("killsCountToFill", rage.KillsCountToFill);
    // Zero or fewer kills is refused; 1 is the smallest count accepted. Failing on the member
    // names the key at fault.
    if (rage.KillsCountToFill < 1) node.Member("killsCountToFill").Fail("must be at least 1");
    rage.Duration = node.Positive("duration", rage.Duration);
    rage.DamageBoost = node.Positive("damageBoost", rage.DamageBoost);
    rage.FillDuration = node.Positive("fillDuration", rage.FillDuration);
}

}  // namespace

FeedbackSettings FeedbackSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"combo", "praise", "currency", "rage"});
    // Starts out with the defaults, so an absent section stays wholly as it was.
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
        // The file's name goes along as the label of the root node.
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("fight feedback: {}; the defaults are used", bad.what());
        // One bad value drops the whole file: a valid combo section is lost too when rage fails,
        // because fresh defaults are returned and not the partly read settings.
        return {};
    }
}

const FeedbackSettings& FeedbackSettings::Default() {
    // Loaded on the first call and kept for the rest of the run, so later edits to the file have
    // no effect until a restart. The returned reference stays valid throughout.
    static const FeedbackSettings settings = Load(engine::ContentRoot::Path() / kDefaultFile);
    return settings;
}

}  // namespace game
