#pragma once

#include "engine/core/Component.h"

namespace game {

// The loading overlay shown while a level loads.
class LoadingCanvas : public engine::Component {
public:
    float ShowDuration() const { return _showDuration; }
    float HideDuration() const { return _hideDuration; }
    void Show() { _isShown = true; }
    void Hide() { _isShown = false; }
    bool IsShown() const { return _isShown; }

private:
    float _showDuration = 0.5f;
    float _hideDuration = 0.5f;
    bool _isShown = false;
};

}  // namespace game
