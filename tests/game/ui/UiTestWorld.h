#pragma once

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"
#include "game/base/EventManager.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/UIAnimationSequence.h"

#include <string>
#include <vector>

namespace game::testing_ui {

// A world with the tween and UI systems (headless, on a 1080 x 1920 screen) and an empty bus.
class UiTestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    UiTestWorld() {
        EventManager::Shutdown();
        EventManager::Init();
        world.AddSystem(tweens);
        world.AddSystem(ui);
    }
    ~UiTestWorld() {
        world.UnloadAllScenes();
        world.Tick(static_cast<float>(kFrame));
        world.RemoveSystem(ui);
        world.RemoveSystem(tweens);
        EventManager::Shutdown();
    }
    UiTestWorld(const UiTestWorld&) = delete;
    UiTestWorld& operator=(const UiTestWorld&) = delete;

    // Runs frames of 1/60 s for this many seconds.
    void Run(double seconds) { world.Advance(seconds); }

    engine::World world;
    engine::TweenSystem tweens;
    engine::UiSystem ui{world, false};
    engine::Scene& scene = world.CreateScene("Test");
};

// What a test screen's steps did, in order ("open", "close:0.1", ...).
struct StepLog {
    std::vector<std::string> calls;
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& c : calls) count += c == call;
        return count;
    }
};

// A closed screen on its own canvas. With steps: one open step and a close step per delay given.
template <typename Screen = BaseMenuScreen>
Screen& MakeScreen(UiTestWorld& ui, const std::string& name, bool withSequence, StepLog* log = nullptr,
                   const std::vector<float>& closeDelays = {}) {
    ui.scene.BeginBatch();
    engine::Entity& root = ui.scene.CreateEntity(name);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::UiRaycaster>();
    Screen& screen = root.AddComponent<Screen>();
    if (withSequence) {
        auto& steps = root.AddComponent<UIAnimationSequence>();
        steps.AddOpenStep(0.0f, [log] {
            if (log) log->calls.push_back("open");
        });
        for (float delay : closeDelays) {
            steps.AddCloseStep(delay, [log, delay] {
                if (log) log->calls.push_back("close:" + std::to_string(delay).substr(0, 3));
            });
        }
    }
    root.SetActive(false);
    ui.scene.EndBatch();
    return screen;
}

}  // namespace game::testing_ui
