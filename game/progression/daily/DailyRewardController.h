#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/daily/DailyRewardCalendar.h"
#include "game/progression/daily/DailyRewardRules.h"
#include "game/persistence/SkinType.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CurrencyAnimator;
class GameCalendar;
class GameSaveManager;
class RewardButtonTimer;
class ShopService;
class UIFacade;

// The daily reward on its screen. On a level load with a claim due (and once the player has
// completed the calendar's first levels) it asks the facade to open the screen; the screen shows
// the calendar's days, those of the streak ticked off and today's picked out. The claim pays
// today's reward at once and keeps the day through the save manager. A currency day then offers
// its multiplier for a video, counting down from x5 to x2: the video adds the base times the
// timer's RemainingDuration, so the player ends with the base times the multiplier that was on
// the button. The count pauses while the video plays; once it has ended the offer stays at its
// last value (x2), which RemainingDuration then still pays.
class DailyRewardController : public engine::Component {
public:
    // Real seconds a pressed multiplier waits for its video before it counts on.
    static constexpr double kVideoPatienceSeconds = 1.5;

    struct DayCell {
        engine::Image* Background = nullptr;
        engine::Text* Title = nullptr;
        engine::Image* Icon = nullptr;
        engine::Text* Amount = nullptr;
        engine::Image* Check = nullptr;
    };
    struct Parts {
        std::vector<DayCell> Days;
        engine::Text* Status = nullptr;
        engine::Button* ClaimButton = nullptr;
        engine::Button* MultiplyButton = nullptr;
        engine::Text* MultiplyAmount = nullptr;
        RewardButtonTimer* Timer = nullptr;
        engine::Button* ContinueButton = nullptr;
        engine::Button* CloseButton = nullptr;
        glm::vec4 ClaimedColour{0.2f, 0.2f, 0.25f, 1.0f};
        glm::vec4 TodayColour{0.9f, 0.6f, 0.15f, 1.0f};
        glm::vec4 UpcomingColour{0.25f, 0.3f, 0.45f, 1.0f};
        glm::vec4 CoinColour{1.0f};
        glm::vec4 BlockColour{1.0f};
    };
    void SetParts(const Parts& parts);
    void SetCalendar(DailyRewardCalendar calendar) { _calendar = std::move(calendar); }
    const DailyRewardCalendar& Calendar() const { return _calendar; }

    void Construct(GameSaveManager& gameSaveManager, GameCalendar& gameCalendar, UIFacade& uiFacade,
                   CurrencyAnimator& currencyAnimator, ShopService& shopService);
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    // The calendar day a claim today pays; nothing when today's reward was taken.
    std::optional<int> DayToClaim();
    bool IsClaimDue() { return DayToClaim().has_value(); }
    void OnLevelLoadingCompleted();
    // The screen opened: the days as they stand, a skin day's skin drawn afresh.
    void OnScreenOpen();

    // The claim button: today's reward, at once.
    void Claim();
    // The multiplier button: a video for base times the multiplier shown.
    void MultiplyRewardCall();
    void MultiplyRewardComplete();
    // The continue and close buttons.
    void Close();

    // What the last claim paid (currency claims): its base and, after a video, the extra.
    double LastBase() const { return _base; }
    double LastExtra() const { return _extra; }

private:
    DailyRewardRules::Streak SavedStreak() const;
    const CurrencyRewardData* CurrencyOf(const DailyRewardCalendar::Day& day) const;
    // The skin a skin day pays now, drawn among the locked skins of its kinds; nothing when none.
    void DrawSkin(const DailyRewardCalendar::Day& day);
    void ShowDays(int claimedDays, std::optional<int> today);
    void ShowDay(const DayCell& cell, int number, const DailyRewardCalendar::Day& day);
    void ShowButtons(bool claim, bool multiply, bool goOn);
    void ShowMultipliedAmount(int multiplier);
    void PayDay(const DailyRewardCalendar::Day& day);
    void EndMultiplier();

    GameSaveManager* _gameSaveManager = nullptr;
    GameCalendar* _gameCalendar = nullptr;
    UIFacade* _uiFacade = nullptr;
    CurrencyAnimator* _currencyAnimator = nullptr;
    ShopService* _shopService = nullptr;
    DailyRewardCalendar _calendar;
    std::vector<DayCell> _days;
    engine::Ref<engine::Text> _status;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Button> _multiplyButton;
    engine::Ref<engine::Text> _multiplyAmount;
    engine::Ref<RewardButtonTimer> _timer;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Button> _closeButton;
    Parts _looks;
    // The skin drawn for a skin day, by its kind and id.
    std::optional<std::pair<SkinType, int>> _skin;
    // The currency paid by today's claim, while its multiplier is offered.
    const CurrencyRewardData* _multiplied = nullptr;
    double _base = 0.0;
    double _extra = 0.0;
    bool _videoAsked = false;
    bool _videoSeen = false;
    double _videoAskedAt = 0.0;  // real seconds
};

}  // namespace game
