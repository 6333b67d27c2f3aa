/*
 * Extends the preference switch so that a flip also enables or disables the main music, once
 * Construct has supplied the audio manager.
 */
#include "game/common/settings/SoundSwitch.h"

#include "game/common/audio/AudioSourceManager.h"

namespace game {

void SoundSwitch::Construct(AudioSourceManager& audioSourceManager) { _audioSourceManager = &audioSourceManager; }

void SoundSwitch::OnSwitched(bool on) {
    if (!_audioSourceManager) return;
    if (on) {
        _audioSourceManager->MainMusicEnable();
    } else {
        _audioSourceManager->MainMusicDisable();
    }
}

}  // namespace game
