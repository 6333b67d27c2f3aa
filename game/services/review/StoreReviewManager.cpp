/*
 * Decides when the review prompt is due from a count, a next level and an answer kept in the
 * preferences. OnCreated loads the settings or switches the prompt off. After that IsPromptDue is
 * asked, PromptShown moves the count and the next level on, and the player's answer either closes
 * the matter or leaves it open.
 */
#include "game/services/review/StoreReviewManager.h"

#include "engine/content/ContentError.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/core/GuardedSdkCall.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

void StoreReviewManager::OnCreated() {
    // A run without the player's screens (tests, tools, a headless bot) has nobody to ask.
    if (!_context || _context->Headless()) {
        _off = true;
        return;
    }
    try {
        _settings = StoreReviewSettings::Load(_context->VexaroContentFolder());
    } catch (const engine::ContentError& error) {
        engine::Log::Error("[Vexaro SDK] The store review prompt is off: {}", error.what());
        _off = true;
    }
}

int StoreReviewManager::Prompts() const { return _context ? _context->Preferences().GetInt(kPromptsKey) : 0; }

bool StoreReviewManager::IsPromptDue(int completedLevels) const {
    if (_off || !_context) return false;
    const engine::Preferences& prefs = _context->Preferences();
    if (prefs.GetInt(kAnsweredKey) != 0 || prefs.GetInt(kPromptsKey) >= _settings.MaxPrompts) return false;
    // With FirstAfterLevels 1 and LevelsBetweenPrompts 3, the prompt is due at 1 completed level;
    // showing it there stores 4, and showing it at 4 stores 7.
    return completedLevels >= prefs.GetInt(kNextLevelKey, _settings.FirstAfterLevels);
}

void StoreReviewManager::PromptShown(int completedLevels) {
    if (!_context) return;
    engine::Preferences& prefs = _context->Preferences();
    prefs.SetInt(kPromptsKey, prefs.GetInt(kPromptsKey) + 1);
    prefs.SetInt(kNextLevelKey, completedLevels + _settings.LevelsBetweenPrompts);
    AnalyticsEventSender::SendDesignEvent("StoreReview", "Shown");
}

void StoreReviewManager::Liked() {
    // Stored before the SDK is called, so the prompt is over whatever becomes of the request.
    Answered("Yes");
    if (!_context) return;
    IStoreReviewSdk& sdk = _context->StoreReview();
    GuardedSdkCall("store review", [&sdk] { sdk.RequestReview(); });
}

void StoreReviewManager::Disliked() { Answered("No"); }

// Writes no preference: PromptShown has already counted this prompt and set the next level.
void StoreReviewManager::PutOff() { AnalyticsEventSender::SendDesignEvent("StoreReview", "Later"); }

void StoreReviewManager::Answered(const char* answer) {
    if (_context) _context->Preferences().SetInt(kAnsweredKey, 1);
    AnalyticsEventSender::SendDesignEvent("StoreReview", answer);
}

}  // namespace game
