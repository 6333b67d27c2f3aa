#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Decides which button of the open screens the player bot presses, like a player who takes every
// rewarded offer it is given and otherwise goes on: a rewarded offer first (a revive, a multiplied
// payout, a reward popup's claim); when pressing it brought no video, the plain way on (next
// level, no thanks, reject, continue, close, accepting the terms). Buttons it does not know (the shop, the rooms, the
// upgrades, purchases) it leaves alone. A claim that pays without a video (the daily reward, a
// finished quest) comes before the plain way on. Times are real seconds: popups may stop the game's clock.
class ScreenPilot {
public:
    enum class Kind { Rewarded, Claim, Plain, Unknown };

    // Seconds between two presses, so screens can play their animations.
    static constexpr double kPressInterval = 0.5;
    // Seconds after pressing a rewarded offer that is still there with no video playing before
    // the offer counts as unfilled.
    static constexpr double kRewardedPatience = 1.5;
    // Seconds before an unfilled offer is tried again when there is no other way on.
    static constexpr double kRewardedRetry = 3.0;

    struct Pressable {
        std::string Name;  // the button's entity name
        std::string Screen;  // the screen it is on
    };

    static Kind KindOf(std::string_view buttonName);

    // The button to press now, if any. `visit` names what is on screen (its open screens); a new
    // visit forgets the offers that went unfilled on the last one.
    std::optional<std::string> Choose(const std::vector<Pressable>& pressable, const std::string& visit,
                                      bool adShowing, double now);
    // Tells the pilot a button was pressed.
    void Pressed(const std::string& buttonName, double now);

private:
    struct Offer {
        double pressedAt = 0.0;
        bool unfilled = false;
    };

    void NoteUnfilled(const std::vector<Pressable>& pressable, double now);

    std::string _visit;
    std::map<std::string, Offer, std::less<>> _offers;
    double _lastPress = -1e9;
};

}  // namespace game
