#pragma once

#include "game/base/Singleton.h"
#include "game/services/review/StoreReviewSettings.h"

namespace game {

class VexaroContext;

// Decides when the "Do you like Brimwarden?" prompt is due and hands a yes to the store's review
// SDK. Due once the first levels are completed; a player who puts it off is asked again some levels
// later, at most a few times; a yes or a no ends it for good. Its state is kept in the preferences.
// Only a run with the player's screens asks.
// Found through Singleton<StoreReviewManager>::Instance.
class StoreReviewManager : public Singleton<StoreReviewManager> {
public:
    static constexpr const char* kPromptsKey = "StoreReview_Prompts";
    static constexpr const char* kNextLevelKey = "StoreReview_NextLevel";
    static constexpr const char* kAnsweredKey = "StoreReview_Answered";

    void Construct(VexaroContext& vexaroContext) { _context = &vexaroContext; }
    // Reads the settings from content; a bad file (logged) or a run without the player's screens
    // leaves the prompt off.
    void OnCreated() override;

    bool IsPromptDue(int completedLevels) const;
    // The prompt is on screen: one more of the few, the next not before some more levels.
    void PromptShown(int completedLevels);
    // Yes: the store's review sheet, and no more prompts.
    void Liked();
    // No: no more prompts.
    void Disliked();
    // Not now: asked again later while prompts remain.
    void PutOff();

    int Prompts() const;
    void SetSettings(const StoreReviewSettings& settings) { _settings = settings; }

private:
    void Answered(const char* answer);

    VexaroContext* _context = nullptr;
    StoreReviewSettings _settings;
    bool _off = false;
};

}  // namespace game
