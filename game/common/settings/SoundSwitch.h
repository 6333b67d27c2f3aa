#pragma once

#include "game/common/settings/PreferenceSwitch.h"

namespace game {

class AudioSourceManager;

// The settings panel's sound switch: besides the preference, it silences or resumes the music.
class SoundSwitch : public PreferenceSwitch {
public:
    void Construct(AudioSourceManager& audioSourceManager);

protected:
    void OnSwitched(bool on) override;

private:
    AudioSourceManager* _audioSourceManager = nullptr;
};

}  // namespace game
