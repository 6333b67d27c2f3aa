#pragma once

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/LevelCompleteController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/UIFacade.h"
#include "tests/support/HeadlessGame.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing_progression {

// A headless run of the whole game in a fresh data folder, with the ad network's fill rate given,
// stepped frame by frame, with the level's road at hand.
class LevelEndRun : public testing_game::HeadlessGame {
public:
    explicit LevelEndRun(std::optional<double> fillRate)
        : HeadlessGame([fillRate](SessionOptions& options) { options.adFillRate = fillRate; }) {
        Boot();
        road = &Events();
    }

    engine::UiSystem& Ui() { return GameSystems::Of(World())->Ui(); }
    template <typename T>
    T& InScene() {
        return Find<T>();
    }
    template <typename T>
    T& Project() {
        return World().ProjectContainer().Resolve<T>("test");
    }
    // The game started again on its data folder, as a player starts it another time.
    void Restart() {
        Shutdown();
        Boot();
        road = &Events();
    }
    UIFacade& Facade() { return InScene<UIFacade>(); }
    GameStateManager& State() { return InScene<GameStateManager>(); }
    GameSaveManager& Save() { return Project<GameSaveManager>(); }
    ContentLoader& Loader() { return Project<ContentLoader>(); }
    GameState CurrentState() { return State().CurrentGameState(); }
    double Now() { return World().GetTime().GameTime(); }
    const EventRecorder& Recorder(std::string_view sdk) { return VexaroContext::Current()->Recorder(sdk); }

    bool RunUntilPressable(const char* button, double seconds = 30.0) {
        return RunUntil([&] { return CanPress(button); }, seconds);
    }
    bool RunUntilRewardedReady() {
        return RunUntil([] { return AdsManager::Instance() && AdsManager::Instance()->IsRewardedVideoReady(); });
    }

    bool IsOpen(const char* screen) { return ScreenQuery::IsOpen(World(), screen); }
    bool CanPress(const char* button) { return ScreenQuery::FindPressableButton(Ui(), button) != nullptr; }
    bool Press(const char* button) { return ScreenQuery::PressButton(Ui(), button); }

    // The level as the game keeps it after its first load, in the main menu.
    void WaitForFirstLevel() {
        if (!RunUntilLoads(1)) throw std::runtime_error("the first level never loaded");
        Run(1.0);
    }
    // Loads the level after `levels` won ones, as if they had been played.
    void SkipToLevel(int overallLevel) {
        const int loads = road->Count(EventName::LevelLoadingCompleted);
        while (Save().OverallLevel() < overallLevel) Save().IncreaseLevel();
        Loader().LoadNextLevel();
        if (!RunUntilLoads(loads + 1)) throw std::runtime_error("the level never loaded");
        Run(1.0);
    }
    // The first touch, from the main menu; a daily reward over the menu is put off first, as a
    // player going straight to the fight does.
    void StartLevel() {
        if (Press("DailyRewardCloseButton")) Run(1.0);
        if (!ScreenQuery::TapPlayArea(Ui()) || CurrentState() != GameState::Gameplay) {
            throw std::runtime_error("the first touch did not start the level");
        }
        Run(0.5);
    }
    LevelCompleteController& Controller() {
        engine::Entity* level = Loader().LoadedLevel();
        LevelCompleteController* controller = level ? level->GetComponent<LevelCompleteController>() : nullptr;
        if (!controller) throw std::runtime_error("the level has no completion controller");
        return *controller;
    }
    // The hero of the loaded level, when the level has one.
    PlayerHealthController* Hero() {
        engine::Entity* level = Loader().LoadedLevel();
        return level ? level->GetComponentInChildren<PlayerHealthController>(true) : nullptr;
    }
    // The hero takes more damage than it has health.
    void KillHero() {
        PlayerHealthController* hero = Hero();
        if (!hero) throw std::runtime_error("the level has no hero");
        hero->ApplyDamage(hero->CurrentHealth() + 1.0f);
        if (CurrentState() != GameState::LevelFailed) throw std::runtime_error("the hero's death did not fail the level");
    }
    // Every enemy of the level dies.
    void KillAllEnemies() {
        LevelCompleteController& controller = Controller();
        while (controller.EnemyDeathCount() < controller.EnemyCount()) EventManager::Raise(EventName::EnemyDeath);
    }

    testing_game::EventLog* road = nullptr;
};

}  // namespace game::testing_progression
