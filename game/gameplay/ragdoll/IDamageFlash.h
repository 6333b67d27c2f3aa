#pragma once

namespace game {

// The colour flash of a character's renderers when it is hurt. The character's damage effect
// component implements it; health controllers play it on every accepted hit.
class IDamageFlash {
public:
    virtual ~IDamageFlash() = default;
    virtual void Play() = 0;
};

}  // namespace game
