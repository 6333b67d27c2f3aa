#pragma once

namespace game {

// A component that returns to its initial state when a level is reloaded.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
    virtual void SubscribeToResetEvent() = 0;
};

}  // namespace game
