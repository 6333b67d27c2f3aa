/*
 * Takes a link through three stages, each of which can end the work with its own Outcome: the
 * once-per-run check of the launch link, the parsing of the link, and the payment of its code.
 * Nothing is announced to analytics or the player until the save manager has accepted the payment.
 */
#include "game/progression/influence/InfluenceRewardManager.h"

#include "engine/log/Log.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/attribution/Deeplink.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/UIFacade.h"

namespace game {

const char* ToString(InfluenceRewardManager::Outcome outcome) {
    switch (outcome) {
        case InfluenceRewardManager::Outcome::NoLink: return "no link";
        case InfluenceRewardManager::Outcome::Paid: return "paid";
        case InfluenceRewardManager::Outcome::AlreadyPaid: return "already paid";
        case InfluenceRewardManager::Outcome::UnknownCode: return "unknown code";
        case InfluenceRewardManager::Outcome::Malformed: return "malformed";
        case InfluenceRewardManager::Outcome::NotSaved: return "not saved";
    }
    return "?";
}

InfluenceRewardManager::InfluenceRewardManager() : _codes(InfluencerCodes::LoadDefault()) {}

void InfluenceRewardManager::Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade,
                                       VexaroContext& vexaroContext) {
    _gameSaveManager = &gameSaveManager;
    _uiFacade = &uiFacade;
    _vexaroContext = &vexaroContext;
}

// Before Construct this returns without setting _checked, so a later call can still look at the
// link. After that the flag is set before the check, and any outcome, NotSaved included, uses up
// the run's one attempt.
InfluenceRewardManager::Outcome InfluenceRewardManager::CheckAttributionDeeplink() {
    if (_checked || !_vexaroContext) return Outcome::NoLink;
    _checked = true;
    return Check(_vexaroContext->Attribution().LaunchDeeplink());
}

InfluenceRewardManager::Outcome InfluenceRewardManager::Check(const std::string& link) {
    if (link.empty()) return Outcome::NoLink;
    std::string whyNot;
    // An empty whyNot is taken as success below, where parsed is dereferenced, so a failed Parse
    // has to leave its reason there.
    std::optional<Deeplink> parsed = Deeplink::Parse(link, whyNot);
    if (parsed && parsed->Action != kRewardAction) whyNot = "no action named " + parsed->Action;
    // A second parameter beside the code makes the whole link malformed, as does a code that is
    // absent or empty.
    if (parsed && parsed->Action == kRewardAction &&
        (parsed->Parameters.size() != 1 || parsed->Parameter(kCodeParameter).empty())) {
        whyNot = "a reward link carries exactly one code";
    }
    if (!whyNot.empty()) {
        engine::Log::Warning("Ignored the link \"{}\": {}", Deeplink::Printable(link), whyNot);
        return Outcome::Malformed;
    }
    return Pay(parsed->Parameter(kCodeParameter));
}

// The code is looked up before the save is touched, so an unknown code is reported as such even
// without a save manager.
InfluenceRewardManager::Outcome InfluenceRewardManager::Pay(const std::string& code) {
    const std::vector<CurrencyData>* rewards = _codes.Rewards(code);
    if (!rewards) {
        engine::Log::Warning("Ignored the link with the code \"{}\": no such code", code);
        return Outcome::UnknownCode;
    }
    if (!_gameSaveManager) return Outcome::NotSaved;
    if (_gameSaveManager->HasRedeemedCode(code)) {
        engine::Log::Info("The influencer code {} was paid before", code);
        return Outcome::AlreadyPaid;
    }
    // The code and its rewards go in one call; when it fails, the event and the popup are both
    // skipped.
    if (!_gameSaveManager->RedeemCode(code, *rewards)) {
        engine::Log::Error("The influencer code {} could not be saved: it is not paid", code);
        return Outcome::NotSaved;
    }
    engine::Log::Info("The influencer code {} is paid", code);
    AnalyticsEventSender::SendDesignEvent("InfluencerReward", code);
    // The popup is optional: without a facade the payment stands and the outcome is still Paid.
    if (_uiFacade) _uiFacade->OpenInfluenceRewardPopup(code, *rewards);
    return Outcome::Paid;
}

}  // namespace game
