#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/base/GameState.h"
#include "game/bot/BattleReader.h"
#include "game/bot/BotFinger.h"
#include "game/bot/BotShopper.h"
#include "game/bot/MetaPilot.h"
#include "game/bot/PlayPlanner.h"
#include "game/bot/ScreenPilot.h"
#include "game/ui/ScreenQuery.h"

#include <string>
#include <vector>

namespace engine {
class UiSystem;
class World;
}  // namespace engine

namespace game {

class ContentLoader;
class GameSaveManager;
class GameStateManager;
class MetaManager;
class QuestSystem;
class MetaScreen;
class RageModeButton;
class UIFacade;

// The built-in player of `--autoplay`. Like a player with one finger it starts each level with a
// press on the play area, keeps that finger on the joystick to swing the weapon at the enemies and
// over the pickups (PlayPlanner), presses the rage button with a second finger once its gauge is
// full, presses the buttons of the screens between levels (ScreenPilot), and builds in the meta
// house when its blocks pay for a piece (MetaPilot). When the run stops moving on, the same screen for too long or a fight where
// nobody is hurt any more, it gives up and says where: the session then stops with
// "stuck: <that>". It lives on the persistent scene for the whole run; its draws come from its
// own generator seeded from the world's.
class AutoplayBot : public engine::Component {
public:
    // Real seconds of the same screens with nothing changing before the bot gives up.
    static constexpr double kScreenTimeout = 30.0;
    // Real seconds of play with no enemy hurt, no part broken and nothing taken before it gives up.
    static constexpr double kFightTimeout = 90.0;
    // Real seconds in the main menu before the level is started, as a player looks first.
    static constexpr double kMenuSettleSeconds = 0.5;
    // Frames between two looks for a popup over the play, and between two looks at the screens
    // between levels (a player takes a moment to react too).
    static constexpr int kPopupCheckFrames = 15;
    static constexpr int kScreenLookFrames = 6;
    // The close button of an ad's overlay in a window.
    static constexpr const char* kAdCloseButton = "AdCloseButton";

    static AutoplayBot& Create(engine::World& world);

    bool IsStuck() const { return !_stuckOn.empty(); }
    // What it could not get past: a screen's name, or the enemy it could not beat.
    const std::string& StuckOn() const { return _stuckOn; }

    const PlayPlanner& Planner() const { return _planner; }
    // Buttons pressed so far, by name, in order (for the run's report and tests).
    const std::vector<std::string>& PressedButtons() const { return _pressed; }

    void OnCreated() override;
    void OnFrame() override;

private:
    struct Services {
        GameStateManager* State = nullptr;
        UIFacade* Facade = nullptr;
        ContentLoader* Loader = nullptr;
        GameSaveManager* Save = nullptr;
    };

    // What is on screen in this frame, looked at once.
    struct ScreenLook {
        std::vector<ScreenQuery::PressableButton> Buttons;
        std::string Screens;  // the state and the open screens, as "LevelComplete/LevelCompleteScreen"
    };

    Services FindServices();
    ScreenLook LookAtScreens(engine::UiSystem& ui) const;
    void PlayMenu(engine::UiSystem& ui, const ScreenLook& look, double now);
    // The meta house: goes there from the menu when it can build, and plays it while it is open.
    bool VisitMeta(engine::UiSystem& ui, const Services& services);
    // Opens the quest list when a finished quest waits for its claim.
    bool VisitQuests(engine::UiSystem& ui);
    bool PlayMeta(engine::UiSystem& ui, const Services& services, double now);
    void PlayLevel(engine::UiSystem& ui, const Services& services);
    bool HoldStick(engine::UiSystem& ui, const Services& services);
    void UseRage(engine::UiSystem& ui);
    // On the chest screen while a key is held: taps the first chest still closed.
    bool OpenAChest(engine::UiSystem& ui, const ScreenLook& look, const Services& services, double now);
    // Between levels: buys upgrades and skins through their buttons (BotShopper); returns whether it
    // pressed something or waits on the shop.
    bool Spend(engine::UiSystem& ui, const ScreenLook& look, const Services& services, double now);
    // Presses what the pilot chooses; returns whether something was pressed.
    bool PassScreens(engine::UiSystem& ui, const ScreenLook& look, double now);
    std::string ScreensFingerprint(const ScreenLook& look, const Services& services) const;
    std::string FightFingerprint(const BattleView& view) const;
    void WatchProgress(const std::string& fingerprint, double now, double timeout, const std::string& what);
    std::string ScreenName(GameState state) const;
    std::string EnemyName(const BattleView& view) const;
    static bool AdShowing();
    void CloseFinishedAd(engine::UiSystem& ui);

    engine::Random _random;
    BotFinger _finger;
    BattleReader _reader;
    PlayPlanner _planner;
    ScreenPilot _pilot;
    MetaPilot _metaPilot;
    BotShopper _shopper;
    engine::Ref<GameStateManager> _stateManager;
    engine::Ref<UIFacade> _facade;
    engine::Ref<ContentLoader> _loader;
    engine::Ref<GameSaveManager> _save;
    engine::Ref<RageModeButton> _rage;
    engine::Ref<MetaManager> _metaManager;
    engine::Ref<QuestSystem> _quests;
    engine::Ref<MetaScreen> _metaScreen;
    engine::Ref<engine::Entity> _level;
    GameState _state = GameState::LevelLoading;
    double _stateSince = 0.0;
    int _framesToPopupCheck = 0;
    int _framesToScreenLook = 0;
    bool _popupOpen = false;
    int _framesStickLost = 0;
    std::string _fingerprint;
    double _fingerprintSince = 0.0;
    std::vector<std::string> _pressed;
    std::string _stuckOn;
    double _lastChestPress = -1e9;
};

}  // namespace game
