#pragma once

#include "engine/core/Component.h"
#include "engine/haptics/HapticPreset.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
}

namespace game {

class AudioSourceManager;

// Gives the button on its own entity a click sound and a haptic preset. Screens may change the
// preset at run time.
class ButtonVibration : public engine::Component {
public:
    void Construct(AudioSourceManager& audioSourceManager);
    void OnCreated() override;
    void OnDestroyed() override;

    engine::HapticPreset HapticTypes() const { return _hapticTypes; }
    void SetHapticTypes(engine::HapticPreset preset) { _hapticTypes = preset; }

private:
    void OnClick();

    AudioSourceManager* _audioSourceManager = nullptr;
    engine::HapticPreset _hapticTypes = engine::HapticPreset::Selection;
    engine::Ref<engine::Button> _button;
    engine::UiEvent::Token _clickListener = 0;
};

}  // namespace game
