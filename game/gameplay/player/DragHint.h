#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Entity;
}

namespace game {

class GameSaveManager;
class GameStateManager;
class PlayerMovementController;

// The first lesson of the first level: a hand that presses and drags across the play area, over
// and over, until the player's first drag moves the weapon. Then it hides for good: a preference
// remembers it, so a retried or later level never shows it again.
class DragHint : public engine::Component {
public:
    static constexpr const char* kDonePreference = "DragHintDone";
    // One press, drag and lift, seconds of real time.
    static constexpr float kCycleSeconds = 1.6f;
    // The drag's length either side of the centre, canvas units.
    static constexpr float kReach = 260.0f;
    // How far the joystick must push the weapon to count as a swing (0..1).
    static constexpr float kSwingAxes = 0.5f;

    void Construct(GameStateManager& gameStateManager, GameSaveManager& gameSaveManager);
    void SetParts(engine::Entity& content, engine::Entity& hand);
    void OnFrame() override;

    bool IsShown() const;
    bool IsDone() const;

private:
    bool Wanted() const;
    void Animate(float seconds);

    GameStateManager* _gameStateManager = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<engine::Entity> _content;
    engine::Ref<engine::Entity> _hand;
    engine::Ref<PlayerMovementController> _player;
    glm::vec2 _handHome{0.0f};
    float _time = 0.0f;
};

}  // namespace game
