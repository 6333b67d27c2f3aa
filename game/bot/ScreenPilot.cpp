/*
 * Sorts buttons by name and picks the next one to press. Choose only names a button; the caller
 * reports the actual press through Pressed, which starts the clocks that later calls go by. Each
 * rewarded button pressed during a visit has an entry that is first pending, which holds back all
 * presses, and then unfilled, which opens the other ways on.
 */
#include "game/bot/ScreenPilot.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, 5> kRewardedButtons{"ReviveButton", "MultiplyButton", "ClaimButton",
                                                           "FreeKeysButton", "DailyRewardMultiplyButton"};
constexpr std::array<std::string_view, 1> kClaimButtons{"DailyRewardClaimButton"};
// The claim buttons of the quest list are named so, with the quest's place after it.
constexpr std::string_view kQuestClaimPrefix = "QuestClaimButton";
constexpr std::array<std::string_view, 6> kPlainButtons{"NextLevelButton", "NoThanksButton", "RejectButton",
                                                        "ChestContinueButton", "ChestRejectButton",
                                                        "ConsentAcceptButton"};
// Any other button whose name ends so is a plain way on.
constexpr std::array<std::string_view, 2> kPlainEndings{"CloseButton", "ContinueButton"};

// The length test has to come first: for a shorter text the unsigned subtraction would wrap and
// substr would throw.
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

template <size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Whole names are compared before endings, so DailyRewardClaimButton is a plain claim and not
// taken for the rewarded ClaimButton.
ScreenPilot::Kind ScreenPilot::KindOf(std::string_view buttonName) {
    if (Contains(kRewardedButtons, buttonName)) return Kind::Rewarded;
    if (Contains(kClaimButtons, buttonName) || buttonName.starts_with(kQuestClaimPrefix)) return Kind::Claim;
    if (Contains(kPlainButtons, buttonName)) return Kind::Plain;
    for (std::string_view ending : kPlainEndings) {
        if (EndsWith(buttonName, ending)) return Kind::Plain;
    }
    return Kind::Unknown;
}

std::optional<std::string> ScreenPilot::Choose(const std::vector<Pressable>& pressable, const std::string& visit,
                                               bool adShowing, double now) {
    // The time of the last press is kept, so the pause between presses also holds across a change
    // of screens.
    if (visit != _visit) {
        _visit = visit;
        _offers.clear();
    }
    if (adShowing) {
        // The video answers the press; the offer is not unfilled.
        for (auto& [name, offer] : _offers) offer.pressedAt = now;
        return std::nullopt;
    }
    // Runs before the scan, so an offer whose patience has just run out no longer blocks this
    // call.
    NoteUnfilled(pressable, now);
    if (now - _lastPress < kPressInterval) return std::nullopt;

    const Pressable* rewarded = nullptr;
    const Pressable* claim = nullptr;
    const Pressable* plain = nullptr;
    const Pressable* retry = nullptr;
    // Goes through the whole list before deciding, because a pending offer anywhere in it must
    // stop the press, even when a plain button comes earlier. The first button of each kind wins.
    for (const Pressable& button : pressable) {
        const Kind kind = KindOf(button.Name);
        if (kind == Kind::Plain && !plain) plain = &button;
        if (kind == Kind::Claim && !claim) claim = &button;
        if (kind != Kind::Rewarded) continue;
        const auto offer = _offers.find(button.Name);
        if (offer == _offers.end()) {
            if (!rewarded) rewarded = &button;
        } else if (!offer->second.unfilled) {
            // Pressed a moment ago: give the video its time to come.
            return std::nullopt;
        } else if (!retry && now - offer->second.pressedAt >= kRewardedRetry) {
            // An offer pressed at 10.0 s counts as unfilled from 11.5 s and can be retried from
            // 13.0 s, provided no other kind of button is there.
            retry = &button;
        }
    }
    if (rewarded) return rewarded->Name;
    if (claim) return claim->Name;
    if (plain) return plain->Name;
    if (retry) return retry->Name;
    return std::nullopt;
}

// A retried offer keeps its unfilled mark and only gets a new time, so it does not hold back the
// plain buttons again.
void ScreenPilot::Pressed(const std::string& buttonName, double now) {
    _lastPress = now;
    if (KindOf(buttonName) != Kind::Rewarded) return;
    Offer& offer = _offers[buttonName];
    offer.pressedAt = now;
}

// Marks only offers still on screen; find is used so that looking a button up does not create an
// entry for it.
void ScreenPilot::NoteUnfilled(const std::vector<Pressable>& pressable, double now) {
    for (const Pressable& button : pressable) {
        const auto offer = _offers.find(button.Name);
        if (offer != _offers.end() && !offer->second.unfilled && now - offer->second.pressedAt >= kRewardedPatience) {
            offer->second.unfilled = true;
        }
    }
}

}  // namespace game
