#pragma once

#include "engine/content/ContentNode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Tuning of the fight feedback: the combo counter, the praise words, the flying currency icons and
// rage mode. Read from content/feedback/Feedback.json; a bad file is logged and the defaults stay.
struct FeedbackSettings {
    struct Combo {
        std::string Term = "COMBO";
        float DelayToReset = 5.0f;  // seconds of game time without a kill that end the combo
        float AppearSeconds = 0.25f;  // real seconds of the pop-in
    };
    struct Praise {
        std::vector<std::string> Terms{"PERFECT!", "SWEET!", "NICE!", "TASTY!"};
        float AppearSeconds = 0.25f;
        float ShowSeconds = 1.2f;  // real seconds the word stays before it shrinks away
    };
    struct Currency {
        float AnimationDuration = 1.0f;  // seconds of one flight; half of it scatters
        float CircleRadius = 150.0f;  // canvas units around the start point
        float CollectAnimationDuration = 0.1f;  // seconds of one counter pulse
        float CollectScale = 1.2f;
        float IconSize = 70.0f;  // canvas units
        float KeyCounterShowSeconds = 0.5f;
        float KeyCounterHoldSeconds = 2.5f;
        float KeySlotGrowSeconds = 0.5f;
    };
    struct Rage {
        int KillsCountToFill = 5;
        float Duration = 5.0f;  // seconds of game time
        float DamageBoost = 5.0f;
        float FillDuration = 0.3f;
    };

    Combo ComboText;
    Praise PraiseText;
    Currency CurrencyAnimation;
    Rage RageMode;

    static constexpr const char* kDefaultFile = "feedback/Feedback.json";

    // Throws engine::ContentError naming the field on bad values.
    static FeedbackSettings Read(const engine::ContentNode& root);
    static FeedbackSettings Load(const std::filesystem::path& file);
    // The shipped file, read once and kept.
    static const FeedbackSettings& Default();
};

}  // namespace game
