/*
 * Runs the daily reward screen: it shows the calendar, pays the day that is due and then may offer
 * a video that multiplies a currency reward. OnScreenOpen reads the saved streak and draws today's
 * skin, Claim pays through PayDay and records the day, and the multiplier's timer runs until
 * MultiplyRewardComplete or Close ends it. _multiplied and _base link the two halves: PayDay sets
 * them for a currency payment, and a null _multiplied means there is nothing to multiply.
 * Construct has to come before the other calls, which use the services it stores.
 */
#include "game/progression/daily/DailyRewardController.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/rewards/GameCalendar.h"
#include "game/progression/rewards/RewardButtonTimer.h"
#include "game/progression/rewards/RewardGranter.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/progression/shop/RandomSkinUnlock.h"
#include "game/progression/shop/ShopService.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/framework/UiFactory.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

// Keys held at which a key day pays its fallback instead.
constexpr int kMaxKeys = 3;

void Show(engine::Button* button, bool shown) {
    if (button) button->GetEntity().SetActive(shown);
}

// Rounds down, so a text does not show more than the amount behind it: 7.5 is shown as 7.
std::string AmountText(double amount) { return fmt::format("{}", static_cast<long long>(std::floor(amount))); }

const char* CurrencyIcon(CurrencyType type) { return type == CurrencyType::Hard ? "Icons/Block" : "Icons/Coin"; }

const char* CurrencyName(CurrencyType type) { return type == CurrencyType::Hard ? "Hard" : "Soft"; }

}  // namespace

void DailyRewardController::SetParts(const Parts& parts) {
    // The whole struct is kept for its colours, which ShowDays and ShowDay read later.
    _looks = parts;
    _days = parts.Days;
    _status = parts.Status;
    _claimButton = parts.ClaimButton;
    _multiplyButton = parts.MultiplyButton;
    _multiplyAmount = parts.MultiplyAmount;
    _timer = parts.Timer;
    _continueButton = parts.ContinueButton;
    _closeButton = parts.CloseButton;
}

void DailyRewardController::Construct(GameSaveManager& gameSaveManager, GameCalendar& gameCalendar, UIFacade& uiFacade,
                                      CurrencyAnimator& currencyAnimator, ShopService& shopService) {
    _gameSaveManager = &gameSaveManager;
    _gameCalendar = &gameCalendar;
    _uiFacade = &uiFacade;
    _currencyAnimator = &currencyAnimator;
    _shopService = &shopService;
}

void DailyRewardController::OnCreated() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &DailyRewardController::OnLevelLoadingCompleted);
}

// Must mirror OnCreated, since the subscription holds this object's address.
void DailyRewardController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &DailyRewardController::OnLevelLoadingCompleted);
}

// An empty saved day means that nothing was claimed yet and passes silently; text that does not
// parse is logged. Both leave LastClaim empty.
DailyRewardRules::Streak DailyRewardController::SavedStreak() const {
    const GameSaveData& data = _gameSaveManager->Data();
    DailyRewardRules::Streak streak;
    streak.LastClaim = GameCalendar::ParseDay(data.DailyRewardLastClaim);
    if (!streak.LastClaim && !data.DailyRewardLastClaim.empty()) {
        engine::Log::Warning("daily reward: the saved claim day \"{}\" is no day; the calendar starts over",
                             data.DailyRewardLastClaim);
    }
    streak.Days = data.DailyRewardStreak;
    return streak;
}

// The result counts from 1, so callers take 1 off to index _calendar.Days. It is empty when
// nothing can be claimed today.
std::optional<int> DailyRewardController::DayToClaim() {
    return DailyRewardRules::DayToClaim(SavedStreak(), _gameCalendar->Today(), _calendar.DayCount());
}

void DailyRewardController::OnLevelLoadingCompleted() {
    if (_gameSaveManager->OverallLevel() < _calendar.OpensFromLevel || !IsClaimDue()) return;
    _uiFacade->OpenDailyRewardScreen();
}

// Null when the catalogue has no such currency record, which the callers test for.
const CurrencyRewardData* DailyRewardController::CurrencyOf(const DailyRewardCalendar::Day& day) const {
    return _calendar.Catalogue->Currency(day.RewardName);
}

// Picks the skin that ShowDay pictures and PayDay hands over. Skin records of one kind limit the
// draw to that kind; a mix, such as one weapon and one body record, draws with no kind given. The
// record lookup is dereferenced directly, relying on the names having been checked when the
// calendar was read.
void DailyRewardController::DrawSkin(const DailyRewardCalendar::Day& day) {
    std::optional<SkinType> kind;
    bool oneKind = true;
    for (const std::string& name : day.SkinNames) {
        const SkinType type = _calendar.Catalogue->Skin(name)->SkinType;
        // Comparing with the name just before is enough, as a mixed list has two unlike neighbours
        // somewhere.
        if (kind && *kind != type) oneKind = false;
        kind = type;
    }
    const std::optional<RandomSkinUnlock::Skin> drawn =
        RandomSkinUnlock::Draw(*_gameSaveManager, GetWorld().GetRandom(), oneKind ? kind : std::nullopt);
    // Cleared first, so a draw that finds nothing leaves no earlier skin behind and PayDay goes on
    // to the fallback.
    _skin.reset();
    if (drawn) _skin = std::make_pair(drawn->Type, drawn->Id);
}

void DailyRewardController::OnScreenOpen() {
    const DailyRewardRules::Streak streak = SavedStreak();
    const LocalDate today = _gameCalendar->Today();
    const std::optional<int> due = DailyRewardRules::DayToClaim(streak, today, _calendar.DayCount());
    const int claimed = DailyRewardRules::DaysClaimed(streak, today, _calendar.DayCount());
    // Drops what an earlier opening left, so an old payment cannot be multiplied now.
    _multiplied = nullptr;
    _base = 0.0;
    _extra = 0.0;
    _videoAsked = false;
    // Has to come before ShowDays, which pictures the drawn skin in its cell.
    if (due && _calendar.Days[static_cast<size_t>(*due - 1)].IsSkin()) DrawSkin(_calendar.Days[static_cast<size_t>(*due - 1)]);
    ShowDays(claimed, due);
    if (engine::Text* status = _status.Get()) {
        // The restart text needs a gap of more than one day: a last claim on the 10th gives 2 on
        // the 12th and may show it, but 1 on the 11th, which gets the normal prompt. LastClaim is
        // tested first because the subtraction dereferences it.
        if (!due) {
            status->Value = UiFactory::Translate(GetWorld(), "Come back tomorrow for your next reward!");
        } else if (streak.LastClaim && claimed == 0 && streak.Days > 0 && (today - *streak.LastClaim).count() > 1) {
            status->Value = UiFactory::Translate(GetWorld(), "You missed a day: the calendar starts again at day 1");
        } else {
            status->Value = fmt::format("{} {}", UiFactory::Translate(GetWorld(), "Claim your reward of day"), *due);
        }
    }
    ShowButtons(due.has_value(), false, !due);
}

// Stops at the shorter of cells and days. With 2 days claimed and day 3 due, cells 1 and 2 get the
// claimed colour and the check, cell 3 today's colour and the rest the upcoming one. Claimed wins
// over today.
void DailyRewardController::ShowDays(int claimedDays, std::optional<int> today) {
    for (size_t i = 0; i < _days.size() && i < _calendar.Days.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const DayCell& cell = _days[i];
        ShowDay(cell, number, _calendar.Days[i]);
        const bool claimed = number <= claimedDays;
        const bool isToday = today && *today == number;
        if (cell.Background) {
            cell.Background->Colour = claimed ? _looks.ClaimedColour : isToday ? _looks.TodayColour : _looks.UpcomingColour;
        }
        if (cell.Check) cell.Check->GetEntity().SetActive(claimed);
    }
}

// The order of the branches matters: key and skin days also carry a RewardName, so the plain
// currency case comes last. White leaves a picture untinted, and that last case is the one that
// replaces it.
void DailyRewardController::ShowDay(const DayCell& cell, int number, const DailyRewardCalendar::Day& day) {
    if (cell.Title) cell.Title->Value = fmt::format("{} {}", UiFactory::Translate(GetWorld(), "Day"), number);
    std::string sprite;
    std::string amount;
    glm::vec4 colour(1.0f);
    if (day.IsKeys()) {
        sprite = "Icons/Key";
        amount = fmt::format("x{}", day.Keys);
    } else if (day.IsSkin() && _skin) {
        const SkinData* skin = _shopService->GetSkinDataByTypeAndID(_skin->first, _skin->second);
        sprite = skin && !skin->Icon.empty() ? skin->Icon : "Icons/Gift";
        amount = UiFactory::Translate(GetWorld(), "New skin");
    } else if (day.IsSkin()) {
        // Shown before the day comes: which skin is drawn when it does.
        const CurrencyRewardData* fallback = CurrencyOf(day);
        bool anySkinLeft = false;
        for (const std::string& name : day.SkinNames) {
            // One skin still locked among the named kinds is enough to promise a skin; with none
            // left the cell shows the fallback currency.
            anySkinLeft = anySkinLeft || !_gameSaveManager->GetLockedSkins(_calendar.Catalogue->Skin(name)->SkinType).empty();
        }
        sprite = anySkinLeft || !fallback ? "Icons/Gift" : CurrencyIcon(fallback->CurrencyType);
        amount = anySkinLeft || !fallback ? UiFactory::Translate(GetWorld(), "New skin") : AmountText(fallback->Amount);
    } else if (const CurrencyRewardData* currency = CurrencyOf(day)) {
        sprite = CurrencyIcon(currency->CurrencyType);
        colour = currency->CurrencyType == CurrencyType::Hard ? _looks.BlockColour : _looks.CoinColour;
        amount = AmountText(currency->Amount);
    }
    if (cell.Icon) {
        cell.Icon->Sprite = sprite;
        cell.Icon->Colour = colour;
    }
    if (cell.Amount) cell.Amount->Value = amount;
}

// Close goes with Claim, so the player can leave without claiming; in the other states Continue is
// the way out.
void DailyRewardController::ShowButtons(bool claim, bool multiply, bool goOn) {
    Show(_claimButton.Get(), claim);
    Show(_closeButton.Get(), claim);
    Show(_multiplyButton.Get(), multiply);
    Show(_continueButton.Get(), goOn);
}

// Asks again for the due day instead of keeping the one from OnScreenOpen, so that a press after
// the day has been recorded ends here without paying twice.
void DailyRewardController::Claim() {
    const std::optional<int> due = DayToClaim();
    if (!due) return;
    const DailyRewardCalendar::Day& day = _calendar.Days[static_cast<size_t>(*due - 1)];
    // PayDay works out the day's number from its address, so it gets the element of _calendar.Days
    // itself and not a copy.
    PayDay(day);
    _gameSaveManager->SetDailyRewardClaim(GameCalendar::DayText(_gameCalendar->Today()), *due);
    // Paints the day just paid as claimed and leaves no cell marked as today's.
    ShowDays(*due, std::nullopt);
    // A key or skin payment leaves _multiplied null, so a video is offered for currency alone,
    // including a fallback.
    const bool offer = _multiplied && _base > 0.0 && _timer;
    if (engine::Text* status = _status.Get()) {
        status->Value = UiFactory::Translate(GetWorld(), offer ? "Watch a video to multiply your reward!"
                                                               : "Come back tomorrow for your next reward!");
    }
    if (offer) {
        ShowButtons(false, true, true);
        // The timer's callback may run after this component is gone; the Ref is tested before use.
        engine::Ref<DailyRewardController> self(this);
        _timer->SetStartAndStopValue(_calendar.MultiplierStart, _calendar.MultiplierEnd)
            .OnChange([self](int multiplier) {
                if (self) self->ShowMultipliedAmount(multiplier);
            })
            .Begin();
    } else {
        ShowButtons(false, false, true);
    }
}

// Tries the day's own reward first and falls through to its currency record when that cannot be
// given: a key day with 3 keys held, or a skin day with no skin drawn. The key and skin branches
// return early and so leave no multiplier to offer.
void DailyRewardController::PayDay(const DailyRewardCalendar::Day& day) {
    // Valid only for an element of _calendar.Days: the third one lies 2 past the start and gives
    // day 3.
    const int number = static_cast<int>(&day - _calendar.Days.data()) + 1;
    // The coins fly from the day's own picture.
    const engine::Image* icon = static_cast<size_t>(number) <= _days.size() ? _days[static_cast<size_t>(number - 1)].Icon : nullptr;
    const auto* iconRect = icon ? icon->GetEntity().GetComponent<engine::RectTransform>() : nullptr;
    const glm::vec2 from = iconRect ? iconRect->PivotInWindow() : glm::vec2(0.0f);
    if (day.IsKeys() && _gameSaveManager->Data().KeysForChests < kMaxKeys) {
        for (int i = 0; i < day.Keys; ++i) _gameSaveManager->IncreaseKeysCount();
        if (ConstantScreen* bar = _uiFacade->GetConstantScreen()) bar->ResetKeyIcons();
        AnalyticsEventSender::SendDesignEvent("DailyRewardClaim", fmt::format("Day{}", number), fmt::format("Keys:{}", day.Keys));
        return;
    }
    if (day.IsSkin() && _skin) {
        _gameSaveManager->UseSkin(_skin->second, _skin->first);
        AnalyticsEventSender::SendDesignEvent("DailyRewardClaim", fmt::format("Day{}", number),
                                              fmt::format("{}:{}", _skin->first == SkinType::Weapon ? "Weapon" : "Skin",
                                                          _skin->second));
        return;
    }
    const CurrencyRewardData* currency = CurrencyOf(day);
    if (!currency) return;
    RewardGranter::Grant(*currency, *_gameSaveManager, _currencyAnimator, from);
    // Points into the catalogue that the calendar keeps alive. Set after the grant, these two
    // values are what the video offer builds on.
    _multiplied = currency;
    _base = currency->Amount;
    AnalyticsEventSender::SendDesignEvent("DailyRewardClaim", fmt::format("Day{}", number),
                                          fmt::format("{}:{}", CurrencyName(currency->CurrencyType), AmountText(_base)));
}

// Shows the total and not the extra: a base of 100 at multiplier 3 reads 300, though 100 of it was
// paid by the claim.
void DailyRewardController::ShowMultipliedAmount(int multiplier) {
    if (engine::Text* text = _multiplyAmount.Get()) text->Value = AmountText(_base * multiplier);
}

void DailyRewardController::OnFrame() {
    // The count holds still from the press until the video is over, so the multiplier paid is the
    // one pressed; a video that never comes, or ends without its reward, lets it go on.
    if (!_videoAsked || !_timer) return;
    const bool showing = RewardedOffer::IsVideoShowing();
    // Stays true once a video has been seen, which tells a finished video from one that has not
    // started yet.
    _videoSeen = _videoSeen || showing;
    // A video that was seen is over as soon as it stops showing. One not yet seen is given up
    // after kVideoPatienceSeconds, in real time.
    const bool over = _videoSeen ? !showing : GetTime().RealTime() - _videoAskedAt > kVideoPatienceSeconds;
    if (!over) return;
    _videoAsked = false;
    _timer->SetPaused(false);
}

// If the offer cannot be made, Call returns false and the count-down goes on untouched.
void DailyRewardController::MultiplyRewardCall() {
    if (!_multiplied || !_timer) return;
    engine::Ref<DailyRewardController> self(this);
    if (!RewardedOffer::Call(RewardedPlacements::DailyMultiplyCoins, [self] {
            if (self) self->MultiplyRewardComplete();
        })) {
        return;
    }
    // The callback can run inside Call and has then ended the multiplier. Setting _videoAsked
    // after that would have OnFrame unpause a timer already stopped.
    if (!_multiplied) return;  // paid at once
    _videoAsked = true;
    _videoSeen = false;
    _videoAskedAt = GetTime().RealTime();
    _timer->SetPaused(true);
}

// Pays what the video adds to the claim. EndMultiplier clears _multiplied, so a repeated callback,
// or one that comes after Close, returns here without paying.
void DailyRewardController::MultiplyRewardComplete() {
    if (!_multiplied || !_timer) return;
    RewardedOffer::Report(RewardedPlacements::DailyMultiplyCoins);
    // Read before EndMultiplier resets the timer. The claim has already paid the base once, so
    // this counts the multiples on top: 2 with a base of 100 adds 200, for 300 in total, and is
    // reported as multiplier 3.
    const int extraMultiples = _timer->RemainingDuration();
    _extra = _base * extraMultiples;
    // Copied because _multiplied is cleared further down.
    const CurrencyType type = _multiplied->CurrencyType;
    _gameSaveManager->AddCurrency(type, _extra);
    if (_currencyAnimator && _extra > 0.0 && _multiplyButton) {
        const auto* rect = _multiplyButton->GetEntity().GetComponent<engine::RectTransform>();
        _currencyAnimator->AnimateCollected(rect ? rect->PivotInWindow() : glm::vec2(0.0f), _extra, type);
    }
    AnalyticsEventSender::SendDesignEvent("DailyRewardMultiply", static_cast<float>(extraMultiples + 1));
    _multiplied = nullptr;
    EndMultiplier();
    if (engine::Text* status = _status.Get()) {
        status->Value = UiFactory::Translate(GetWorld(), "Come back tomorrow for your next reward!");
    }
}

// Shared end of the offer, after a paid video and on Close. Clearing _videoAsked keeps OnFrame
// from unpausing the timer. It also runs when nothing was claimed or offered; the next
// OnScreenOpen sets the buttons anew.
void DailyRewardController::EndMultiplier() {
    _videoAsked = false;
    if (RewardButtonTimer* timer = _timer.Get()) {
        timer->ResetTimer();
        timer->StopAllSequences();
    }
    _multiplied = nullptr;
    ShowButtons(false, false, true);
}

void DailyRewardController::Close() {
    // Comes before the screen closes, so the count-down does not run on behind it.
    EndMultiplier();
    if (_uiFacade) _uiFacade->CloseDailyRewardScreen();
}

}  // namespace game
