#pragma once

#include "game/common/audio/GameSound.h"

#include <array>
#include <filesystem>
#include <string>

namespace engine {
class ContentNode;
}

namespace game {

// The clip and mixer settings of one sound.
struct SoundSettings {
    std::string Clip;
    float Volume = 1.0f;  // 0..1
    float Pitch = 1.0f;   // playback speed
};

// Which synthesised clip each game sound plays and how loud, read from content ("audio/Audio.json").
// A sound the file leaves out keeps its built-in settings; unknown sounds and fields are errors.
struct AudioSettings {
    static constexpr const char* kDefaultFile = "audio/Audio.json";

    AudioSettings();

    std::string MusicClip = "Music";
    std::array<SoundSettings, kGameSoundCount> Sounds;

    const SoundSettings& Of(GameSound sound) const { return Sounds[static_cast<size_t>(sound)]; }

    // Throws engine::ContentError naming the file and the field.
    static AudioSettings Read(const engine::ContentNode& root);
    // On any problem logs it and returns the built-in settings.
    static AudioSettings Load(const std::filesystem::path& file);
    static AudioSettings LoadDefault();
};

}  // namespace game
