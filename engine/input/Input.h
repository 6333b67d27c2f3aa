#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/input/Touch.h"

#include <glm/glm.hpp>

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class TouchHandler;

// The pointer and touch input of a world. The window (or a test, or the bot) pushes touches as
// they happen; in the world's input phase they are handed, in order, to the handlers. Moves and
// ends of a touch that is not down are dropped, and a touch that begins again while down ends
// the first (cancelled) before the second begins, so handlers always see whole touches. Leaving
// for the background cancels every touch that is down.
class Input : public WorldSystem {
public:
    Input() = default;
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void Push(const Touch& touch) { _queued.push_back(touch); }
    void PushDown(int id, const glm::vec2& pixels) { Push({id, TouchPhase::Began, pixels}); }
    void PushMove(int id, const glm::vec2& pixels) { Push({id, TouchPhase::Moved, pixels}); }
    void PushUp(int id, const glm::vec2& pixels) { Push({id, TouchPhase::Ended, pixels}); }

    void OnInput(World& world) override;
    void OnApplicationPause(World& world, bool paused) override;
    // Hands the queued touches to the handlers now.
    void ProcessQueued();
    void CancelAll();

    // The touches handed out in the last input phase, in order.
    const std::vector<Touch>& FrameTouches() const { return _frame; }
    bool IsDown(int id) const { return _down.count(id) > 0; }
    std::optional<glm::vec2> Position(int id) const;
    size_t DownCount() const { return _down.size(); }

    // The window's size in pixels (set by the window, or by hand when headless).
    glm::vec2 ScreenSize() const { return _screen; }
    void SetScreenSize(const glm::vec2& pixels) { _screen = pixels; }

    // Higher priorities are offered touches first; equal ones in the order they were added.
    void AddHandler(TouchHandler& handler, int priority = 0);
    void RemoveHandler(TouchHandler& handler);

private:
    struct Registered {
        TouchHandler* handler;
        int priority;
    };
    struct Down {
        glm::vec2 position;
        TouchHandler* owner;  // null when no handler took it
    };

    void Handle(const Touch& touch);
    void Began(const Touch& touch);
    void Finish(int id, const Touch& touch);

    std::vector<Touch> _queued;
    std::vector<Touch> _frame;
    std::vector<Registered> _handlers;
    std::unordered_map<int, Down> _down;
    glm::vec2 _screen{1080.0f, 1920.0f};
};

}  // namespace engine
