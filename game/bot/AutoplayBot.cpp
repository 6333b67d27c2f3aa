/*
 * Plays the game by itself, one decision per frame. OnFrame finds the services, notes a change of
 * state or level, and then either waits out an ad, fights, or works through the screens. In a
 * fight a BattleView is read, the planner turns it into a push and the finger drags the stick by
 * it. Elsewhere a ScreenLook is taken every few frames and offered to helpers in order of
 * priority, where the first that acts ends the look. Both paths feed WatchProgress with a
 * fingerprint; once that stays the same for too long, _stuckOn is set and OnFrame does nothing
 * more.
 */
#include "game/bot/AutoplayBot.h"

#include "engine/core/World.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/base/GameSystems.h"
#include "game/bot/BalanceRecorder.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/rage/RageModeButton.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/meta/MetaManager.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/services/ads/sdk/IAdMediationSdk.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/screens/MetaScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// The chests of the chest mini-game are the buttons named so, with their number after it.
constexpr std::string_view kChestButtonPrefix = "ChestItem";

// Screens that are up during play itself; the screen the bot is stuck on is never one of them.
constexpr std::array<std::string_view, 4> kBackdropScreens{"ConstantScreen", "TutorialCanvas", "GameplayScreen",
                                                           "MainMenuScreen"};

bool IsBackdrop(std::string_view name) {
    return std::find(kBackdropScreens.begin(), kBackdropScreens.end(), name) != kBackdropScreens.end();
}

// The screen a state waits on, when that screen is not (or not yet) open.
std::string_view ScreenOfState(GameState state) {
    switch (state) {
        case GameState::MainMenu: return "MainMenuScreen";
        case GameState::Gameplay: return "GameplayScreen";
        case GameState::LevelComplete: return "LevelCompleteScreen";
        case GameState::LevelFailed: return "LevelFailedScreen";
        case GameState::Shop: return "ShopSkinScreen";
        case GameState::LevelLoading: return "LevelLoading";
    }
    return "Unknown";
}

int SortOrderOf(const BaseMenuScreen& screen) {
    // A screen without a canvas ranks as sort order 0.
    const auto* canvas = screen.GetComponent<engine::Canvas>();
    return canvas ? canvas->SortOrder : 0;
}

}  // namespace

AutoplayBot& AutoplayBot::Create(engine::World& world) {
    // The recorder sits on the same entity, so it lives exactly as long as the bot's entity does.
    engine::Entity& entity = world.PersistentScene().CreateEntity("AutoplayBot");
    entity.AddComponent<BalanceRecorder>();
    return entity.AddComponent<AutoplayBot>();
}

// Takes a single draw from the world's generator; the planner's later draws come from _random and
// leave the world's sequence alone.
void AutoplayBot::OnCreated() { _random.Seed(GetWorld().GetRandom().NextU64()); }

// Searches the world only for references that are empty or whose object is gone, so it is cheap to
// call on each frame. Any of the returned pointers can be null, and callers check those they use.
AutoplayBot::Services AutoplayBot::FindServices() {
    const engine::World& world = GetWorld();
    if (!_stateManager) _stateManager = world.FindFirstOfType<GameStateManager>(true);
    if (!_facade) _facade = world.FindFirstOfType<UIFacade>(true);
    if (!_loader) _loader = world.FindFirstOfType<ContentLoader>(true);
    if (!_save) _save = world.FindFirstOfType<GameSaveManager>(true);
    return {_stateManager.Get(), _facade.Get(), _loader.Get(), _save.Get()};
}

void AutoplayBot::OnFrame() {
    GameSystems* systems = GameSystems::Of(GetWorld());
    // Giving up is final, as nothing clears _stuckOn.
    if (IsStuck() || !systems) return;
    engine::UiSystem& ui = systems->Ui();
    const double now = GetTime().RealTime();
    const Services services = FindServices();
    const GameState state = services.State ? services.State->CurrentGameState() : GameState::LevelLoading;
    // A new state restarts the menu's settling time and forgets the popup; a flag left over from
    // the last fight would make PlayLevel look at the screens at once.
    if (state != _state) {
        _state = state;
        _stateSince = now;
        _popupOpen = false;
    }
    engine::Entity* level = services.Loader ? services.Loader->LoadedLevel() : nullptr;
    // Also true when a level goes away and the pointer turns null, so the reader and the planner
    // start afresh for each level.
    if (level != _level.Get()) {
        _level = level;
        _reader.Invalidate();
        _planner.NewLevel();
    }
    if (AdShowing()) {
        // A video plays to its end; the run is moving on meanwhile.
        _finger.Lift(ui);
        // Keeps the clock from running during an ad; otherwise a 30 second video alone would reach
        // kScreenTimeout.
        _fingerprintSince = now;
        CloseFinishedAd(ui);
        return;
    }
    if (state == GameState::Gameplay) {
        PlayLevel(ui, services);
        return;
    }
    // Runs on each frame outside play, so the press with which PlayMenu starts a level stays down
    // only if the state is Gameplay by the next frame.
    _finger.Lift(ui);
    // The counter starts at 0, so the first look comes at once. After it is set to 6, five frames
    // return here and the sixth looks again. It stands still during play and ads.
    if (--_framesToScreenLook > 0) return;
    _framesToScreenLook = kScreenLookFrames;
    const ScreenLook look = LookAtScreens(ui);
    WatchProgress(ScreensFingerprint(look, services), now, kScreenTimeout, ScreenName(state));
    if (IsStuck()) return;
    if (state == GameState::MainMenu) {
        PlayMenu(ui, look, now);
    } else if (state == GameState::Shop && Spend(ui, look, services, now)) {
        return;
    } else if (!OpenAChest(ui, look, services, now)) {
        PassScreens(ui, look, now);
    }
}

AutoplayBot::ScreenLook AutoplayBot::LookAtScreens(engine::UiSystem& ui) const {
    ScreenLook look;
    look.Buttons = ScreenQuery::PressableButtons(ui);
    look.Screens = std::string(ToString(_state));
    for (const std::string& screen : ScreenQuery::OpenScreenNames(GetWorld())) look.Screens += "/" + screen;
    return look;
}

// Does at most one thing per look: the open meta house, popups, quest claims, spending, a visit to
// the meta house. The level starts only when all of these have declined, so the order of the calls
// is the order of priority.
void AutoplayBot::PlayMenu(engine::UiSystem& ui, const ScreenLook& look, double now) {
    if (now - _stateSince < kMenuSettleSeconds) return;
    const Services services = FindServices();
    if (PlayMeta(ui, services, now)) return;
    // A popup over the menu (a daily reward, an offer) is answered first.
    if (PassScreens(ui, look, now)) return;
    if (VisitQuests(ui)) return;
    if (Spend(ui, look, FindServices(), now)) return;
    if (VisitMeta(ui, services)) return;
    if (const std::optional<glm::vec2> point = ScreenQuery::FindPlayAreaPoint(ui)) {
        // The first press on the play area starts the level; the finger stays on the stick.
        _finger.Press(ui, *point);
    }
}

bool AutoplayBot::VisitMeta(engine::UiSystem& ui, const Services& services) {
    if (!_metaManager) _metaManager = GetWorld().FindFirstOfType<MetaManager>(true);
    // The pilot is told of the visit only after the button press went through, so a press that
    // fails does not count as a visit.
    if (!_metaManager || !services.Save || !_metaPilot.WantsVisit(*_metaManager, *services.Save)) return false;
    if (!ScreenQuery::PressButton(ui, "MetaButton")) return false;
    engine::Log::Info("autoplay: pressed MetaButton on MainMenuScreen");
    _pressed.emplace_back("MetaButton");
    _metaPilot.VisitStarted(services.Save->OverallLevel());
    return true;
}

bool AutoplayBot::VisitQuests(engine::UiSystem& ui) {
    if (!_quests) _quests = GetWorld().FindFirstOfType<QuestSystem>(true);
    if (!_quests || !_quests->HasClaimable()) return false;
    if (!ScreenQuery::PressButton(ui, "QuestsButton")) return false;
    engine::Log::Info("autoplay: pressed QuestsButton on MainMenuScreen");
    _pressed.emplace_back("QuestsButton");
    return true;
}

// Returns true as long as the house is open and not closing, even when the pilot did nothing in
// this look; that keeps PlayMenu from pressing menu buttons meanwhile. The manager is looked up in
// VisitMeta, and until it is found there this returns false.
bool AutoplayBot::PlayMeta(engine::UiSystem& ui, const Services& services, double now) {
    if (!_metaScreen) _metaScreen = GetWorld().FindFirstOfType<MetaScreen>(true);
    MetaScreen* screen = _metaScreen.Get();
    if (!screen || !screen->Opened() || screen->IsClosing() || !_metaManager || !services.Save) return false;
    if (const std::optional<std::string> done = _metaPilot.Step(ui, *screen, *_metaManager, *services.Save, now)) {
        engine::Log::Info("autoplay: {} in the meta house", *done);
        _pressed.push_back(*done);
    }
    return true;
}

void AutoplayBot::PlayLevel(engine::UiSystem& ui, const Services& services) {
    const double now = GetTime().RealTime();
    // With a popup open the screens are looked at on each frame, else on every 15th, starting with
    // the first. The rage button is tried only on those looks that find no popup.
    if (_popupOpen || --_framesToPopupCheck <= 0) {
        // A popup over the play (the in-level chest's reward) is answered before the fight goes on.
        _framesToPopupCheck = kPopupCheckFrames;
        const ScreenLook look = LookAtScreens(ui);
        // A popup is recognised by having at least one button whose name ScreenPilot knows;
        // buttons of Unknown kind do not interrupt the fight.
        _popupOpen = std::any_of(look.Buttons.begin(), look.Buttons.end(), [](const auto& button) {
            return ScreenPilot::KindOf(button.Name) != ScreenPilot::Kind::Unknown;
        });
        if (_popupOpen) {
            _finger.Lift(ui);
            WatchProgress(ScreensFingerprint(look, services), now, kScreenTimeout, ScreenName(_state));
            if (!IsStuck()) PassScreens(ui, look, now);
            return;
        }
        UseRage(ui);
    }
    const BattleView view = _reader.Read(GetWorld());
    // Must come before the plan is used, and after the popup check, whose screens are watched with
    // their own shorter timeout.
    WatchProgress(FightFingerprint(view), now, kFightTimeout, EnemyName(view));
    if (IsStuck()) return;
    const glm::vec2 push = _planner.Plan(view, GetTime().GameTime(), _random);
    if (!HoldStick(ui, services)) return;
    // Neither the facade nor the joystick can be null here: HoldStick returned true, which it does
    // only after the same cast on the same services succeeded.
    const auto* joystick = dynamic_cast<const engine::FloatingJoystick*>(services.Facade->Joystick.Get());
    // The target is measured from where the finger went down, not from where it is now, so drags
    // do not add up from frame to frame.
    _finger.MoveTo(ui, _finger.PressPoint() + BotFinger::DragForPush(push, view.Stick, joystick->Radius()));
}

// Makes sure the finger is down and the stick has taken it, pressing anew if needed. A false
// result means no drag in this frame; the next frame tries again.
bool AutoplayBot::HoldStick(engine::UiSystem& ui, const Services& services) {
    const auto* joystick =
        services.Facade ? dynamic_cast<const engine::FloatingJoystick*>(services.Facade->Joystick.Get()) : nullptr;
    if (!joystick) return false;
    if (_finger.IsDown() && !joystick->IsPressed()) {
        // The stick let go of the finger (it was switched off and on): put the finger down again.
        _finger.Lift(ui);
    }
    if (!_finger.IsDown()) {
        const std::optional<glm::vec2> point = ScreenQuery::FindPlayAreaPoint(ui);
        if (!point) return false;
        // A true answer from Press counts as a miss: the finger is lifted at once and a later call
        // looks for a point again.
        if (_finger.Press(ui, *point)) {
            _finger.Lift(ui);
            return false;
        }
    }
    // If the finger is down but the stick did not take it, this is false, and the next call lifts
    // the finger and presses anew.
    return joystick->IsPressed();
}

void AutoplayBot::UseRage(engine::UiSystem& ui) {
    if (!_rage) _rage = GetWorld().FindFirstOfType<RageModeButton>(true);
    RageModeButton* rage = _rage.Get();
    // A full gauge is free to use (and the first one holds the game slowed until it is); an empty
    // one would ask for a video in the middle of the fight.
    if (!rage || !rage->IsFull() || !rage->IsPressable()) return;
    if (engine::Button* button = rage->GetEntity().GetComponentInChildren<engine::Button>()) {
        // The first pointer stays on the stick, so the swing goes on while the button is pressed.
        if (engine::UiQuery::Press(ui, *button, BotFinger::kSecondPointerId)) {
            engine::Log::Info("autoplay: pressed the rage button");
            _pressed.push_back(button->GetEntity().Name());
        }
    }
}

// Returns true also while it only waits between two chests. PassScreens is then skipped, so the
// bot does not leave the screen while it holds keys and a chest is pressable. _lastChestPress
// starts far in the past, so the first chest needs no wait.
bool AutoplayBot::OpenAChest(engine::UiSystem& ui, const ScreenLook& look, const Services& services, double now) {
    // The keys are read from the record: the save manager's getter logs every call.
    if (!services.Save || services.Save->Data().KeysForChests < 1) return false;
    const auto chest = std::find_if(look.Buttons.begin(), look.Buttons.end(), [](const auto& button) {
        return button.Button && button.Name.starts_with(kChestButtonPrefix);
    });
    if (chest == look.Buttons.end()) return false;
    // Each chest gets its moment to open before the next is tapped.
    if (now - _lastChestPress < ScreenPilot::kPressInterval) return true;
    if (!engine::UiQuery::Press(ui, *chest->Button, BotFinger::kPointerId)) return false;
    engine::Log::Info("autoplay: opened {}", chest->Name);
    _lastChestPress = now;
    _pressed.push_back(chest->Name);
    return true;
}

bool AutoplayBot::Spend(engine::UiSystem& ui, const ScreenLook& look, const Services& services, double now) {
    if (!services.Save) return false;
    std::vector<std::string> names;
    for (const auto& button : look.Buttons) names.push_back(button.Name);
    const BotShopper::View view = BotShopper::Look(GetWorld(), *services.Save, _state == GameState::Shop, std::move(names));
    // The shopper has three answers: no value means nothing to buy and lets other steps act, an
    // empty name means wait and returns true so that no other step acts, and any other name is the
    // button to press.
    const std::optional<std::string> choice = _shopper.Choose(view, now);
    if (!choice) return false;
    if (choice->empty()) return true;
    for (const auto& button : look.Buttons) {
        // Of several buttons with the same name the first one with a live pointer is pressed. The
        // shopper hears of the press only when it went through.
        if (button.Name != *choice || !button.Button) continue;
        if (!engine::UiQuery::Press(ui, *button.Button, BotFinger::kPointerId)) return false;
        engine::Log::Info("autoplay: pressed {} on {}", *choice, button.Screen);
        _shopper.Pressed(*choice, now);
        _pressed.push_back(*choice);
        return true;
    }
    return false;
}

// Turns the look into the pilot's own list, then finds the button again by the chosen name. The
// pilot is told only of presses that went through, and false lets the caller's next step act.
bool AutoplayBot::PassScreens(engine::UiSystem& ui, const ScreenLook& look, double now) {
    std::vector<ScreenPilot::Pressable> pressable;
    for (const auto& button : look.Buttons) pressable.push_back({button.Name, button.Screen});
    const std::optional<std::string> choice = _pilot.Choose(pressable, look.Screens, false, now);
    if (!choice) return false;
    for (const auto& button : look.Buttons) {
        if (button.Name != *choice || !button.Button) continue;
        if (!engine::UiQuery::Press(ui, *button.Button, BotFinger::kPointerId)) return false;
        engine::Log::Info("autoplay: pressed {} on {}", *choice, button.Screen);
        _pilot.Pressed(*choice, now);
        _pressed.push_back(*choice);
        return true;
    }
    return false;
}

// Names what counts as a change between levels: state, open screens, buttons, overall level and
// loaded level. With state LevelComplete, its screen, buttons A and B and overall level 7 it
// begins "LevelComplete/LevelCompleteScreen|A,B,|7". A purchase that alters only the currency
// leaves it the same.
std::string AutoplayBot::ScreensFingerprint(const ScreenLook& look, const Services& services) const {
    std::string print = look.Screens + "|";
    for (const auto& button : look.Buttons) print += button.Name + ",";
    if (services.Save) print += fmt::format("|{}", services.Save->OverallLevel());
    if (const engine::Entity* level = _level.Get()) print += "|" + level->Name();
    return print;
}

std::string AutoplayBot::FightFingerprint(const BattleView& view) const {
    return fmt::format("{}:{}:{}:{}:{}", view.DeadEnemies, view.BrokenParts, std::lround(view.EnemyHealth),
                       std::lround(view.Health), view.Pickups.size());
}

// Any new fingerprint restarts the clock. Screens and fights share the one stored string, so going
// from one to the other restarts it too. With the last change at 100 s and a timeout of 30, a call
// at 129.9 s does nothing and one at 130 s gives up. The name passed in must not be empty, because
// IsStuck tests _stuckOn for that.
void AutoplayBot::WatchProgress(const std::string& fingerprint, double now, double timeout, const std::string& what) {
    if (fingerprint != _fingerprint) {
        _fingerprint = fingerprint;
        _fingerprintSince = now;
        return;
    }
    if (now - _fingerprintSince < timeout) return;
    _stuckOn = what;
    engine::Log::Warning("autoplay: stuck on {} after {:.0f} s without progress", what, now - _fingerprintSince);
}

std::string AutoplayBot::ScreenName(GameState state) const {
    const BaseMenuScreen* top = nullptr;
    for (const BaseMenuScreen* screen : ScreenQuery::OpenScreens(GetWorld())) {
        if (IsBackdrop(screen->GetEntity().Name())) continue;
        // The highest sort order wins, and on a tie the later screen of the list: with orders 5,
        // 10 and 10 it is the third.
        if (!top || SortOrderOf(*screen) >= SortOrderOf(*top)) top = screen;
    }
    return top ? top->GetEntity().Name() : std::string(ScreenOfState(state));
}

// Prefers the enemy the planner is after, then the first one in view; with no enemies left it
// names the gameplay screen.
std::string AutoplayBot::EnemyName(const BattleView& view) const {
    const BattleView::Enemy* enemy = view.FindEnemy(_planner.TargetEnemy());
    if (!enemy && !view.Enemies.empty()) enemy = &view.Enemies.front();
    return enemy ? "enemy " + enemy->Name : std::string(ScreenOfState(GameState::Gameplay));
}

void AutoplayBot::CloseFinishedAd(engine::UiSystem& ui) {
    VexaroContext* context = VexaroContext::Current();
    const AdPlayback* playback = context ? context->AdMediation().ShowingAd() : nullptr;
    // Only a window's overlay keeps an ad up after its end, for its close button.
    if (!playback || !playback->Finished() || !ScreenQuery::PressButton(ui, kAdCloseButton)) return;
    engine::Log::Info("autoplay: closed the ad after its end");
    _pressed.push_back(kAdCloseButton);
}

// Without a current context no ad counts as showing.
bool AutoplayBot::AdShowing() {
    VexaroContext* context = VexaroContext::Current();
    return context && context->AdMediation().ShowingAd() != nullptr;
}

}  // namespace game
