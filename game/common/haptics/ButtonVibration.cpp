/*
 * Hooks into the click event of the button on the same entity and answers each click with a sound
 * and a haptic preset. The listener's token is kept from creation so that destruction can remove
 * exactly that listener.
 */
#include "game/common/haptics/ButtonVibration.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/haptics/VibrationService.h"

namespace game {

void ButtonVibration::Construct(AudioSourceManager& audioSourceManager) { _audioSourceManager = &audioSourceManager; }

void ButtonVibration::OnCreated() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("{}: a button vibration needs a button on its entity", GetEntity().Name());
        return;
    }
    _button = button;
    _clickListener = button->OnClick.AddListener([this] { OnClick(); }, Id());
}

void ButtonVibration::OnDestroyed() {
    // Empty when creation found no button, in which case nothing was registered.
    if (engine::Button* button = _button.Get()) button->OnClick.RemoveListener(_clickListener);
}

void ButtonVibration::OnClick() {
    // Without an audio manager the click still vibrates.
    if (_audioSourceManager) _audioSourceManager->ButtonClickSound();
    VibrationService::Play(_hapticTypes);
}

}  // namespace game
