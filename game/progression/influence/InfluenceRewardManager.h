#pragma once

#include "engine/core/Component.h"
#include "game/progression/influence/InfluencerCodes.h"

#include <optional>
#include <string>

namespace game {

class GameSaveManager;
class UIFacade;
class VexaroContext;

// Pays an influencer's code once per install. The game is opened with a link
// "brimwarden://reward?code=ABC", which goes to the attribution SDK; after the first level load the
// content loader asks this manager to check that link. A known code not paid before pays its rewards
// through the save manager (the code and the coins in one write) and opens the reward popup; every
// other link is logged and ignored.
class InfluenceRewardManager : public engine::Component {
public:
    static constexpr const char* kRewardAction = "reward";
    static constexpr const char* kCodeParameter = "code";

    enum class Outcome { NoLink, Paid, AlreadyPaid, UnknownCode, Malformed, NotSaved };

    // Reads the codes from content; throws engine::ContentError when that file is bad.
    InfluenceRewardManager();
    explicit InfluenceRewardManager(InfluencerCodes codes) : _codes(std::move(codes)) {}

    void Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade, VexaroContext& vexaroContext);

    // The link the attribution SDK got at launch, checked once per run.
    Outcome CheckAttributionDeeplink();
    // Any link, as it came.
    Outcome Check(const std::string& link);

private:
    Outcome Pay(const std::string& code);

    InfluencerCodes _codes;
    GameSaveManager* _gameSaveManager = nullptr;
    UIFacade* _uiFacade = nullptr;
    VexaroContext* _vexaroContext = nullptr;
    bool _checked = false;
};

const char* ToString(InfluenceRewardManager::Outcome outcome);

}  // namespace game
