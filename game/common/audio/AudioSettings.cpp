/*
 * Builds the table of clip, volume and pitch for the game's sounds by laying the content file over
 * built-in values. The constructor fills in the defaults, Read overwrites what the file names and
 * throws on bad content, and Load turns such a failure into a log line and the defaults.
 */
#include "game/common/audio/AudioSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// The switch has no default case; a value outside the enum ends in the last return, with an empty
// clip name.
SoundSettings BuiltIn(GameSound sound) {
    switch (sound) {
        case GameSound::Win: return {"Win", 0.9f, 1.0f};
        case GameSound::Lose: return {"Lose", 0.9f, 1.0f};
        case GameSound::EnemyBlow: return {"Hit", 0.7f, 1.0f};
        case GameSound::PlayerKillEnemy: return {"Slash", 0.8f, 1.0f};
        case GameSound::PlayerKillEnemyWithSlowMo: return {"Slash", 1.0f, 0.7f};
        case GameSound::Explosion: return {"Explosion", 1.0f, 1.0f};
        case GameSound::CoinCollected: return {"Coin", 0.6f, 1.0f};
        case GameSound::GemCollected: return {"Block", 0.6f, 1.0f};
        case GameSound::KeyCollected: return {"Key", 0.7f, 1.0f};
        case GameSound::BoxDestroy: return {"Thump", 0.8f, 1.0f};
        case GameSound::ButtonClick: return {"Click", 0.6f, 1.0f};
        case GameSound::LandInCounter: return {"Tick", 0.5f, 1.0f};
        case GameSound::ChestOpen: return {"ChestOpen", 0.9f, 1.0f};
        case GameSound::SkinBought: return {"Purchase", 0.9f, 1.0f};
        case GameSound::SkinNotEnoughMoney: return {"Denied", 0.8f, 1.0f};
    }
    return {};
}

// Builds a separate result and leaves the fallback untouched, so the caller may pass in the very
// entry it is about to overwrite.
SoundSettings ReadSound(const engine::ContentNode& node, const SoundSettings& fallback) {
    node.RequireOnly({"clip", "volume", "pitch"});
    SoundSettings sound;
    sound.Clip = node.String("clip", fallback.Clip);
    // Catches a clip written as an empty string, since a missing one has already taken the
    // fallback's name.
    if (sound.Clip.empty()) node.Member("clip").Fail("expected the name of a clip");
    sound.Volume = node.Number("volume", fallback.Volume);
    if (sound.Volume < 0.0f || sound.Volume > 1.0f) node.Member("volume").Fail("expected a volume from 0 to 1");
    sound.Pitch = node.Number("pitch", fallback.Pitch);
    // Both limits are allowed. The message spells them out as numbers, so it has to change along
    // with the constants.
    if (sound.Pitch < engine::AudioSource::kMinPitch || sound.Pitch > engine::AudioSource::kMaxPitch) {
        node.Member("pitch").Fail("expected a pitch from 0.05 to 4");
    }
    return sound;
}

}  // namespace

// The enum value is the index into Sounds, here as in Of and Read.
AudioSettings::AudioSettings() {
    for (GameSound sound : AllGameSounds()) Sounds[static_cast<size_t>(sound)] = BuiltIn(sound);
}

AudioSettings AudioSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"music", "sounds"});
    AudioSettings settings;
    // Without a music object the default clip name stays.
    if (auto music = root.Find("music")) {
        music->RequireOnly({"clip"});
        settings.MusicClip = music->String("clip");
        if (settings.MusicClip.empty()) music->Member("clip").Fail("expected the name of a clip");
    }
    if (auto sounds = root.Find("sounds")) {
        if (!sounds->IsObject()) sounds->Fail("expected an object of sounds by name");
        for (const auto& [key, value] : sounds->Value().items()) {
            const auto sound = SoundFromKey(key);
            // Relies on Fail throwing, as the next line dereferences the result.
            if (!sound) sounds->Member(key).Fail("no game sound has this name");
            SoundSettings& target = settings.Sounds[static_cast<size_t>(*sound)];
            // The current entry is the fallback: an entry for CoinCollected that gives only a
            // volume of 0.3 keeps the clip "Coin" and pitch 1.
            target = ReadSound(sounds->Member(key), target);
        }
    }
    return settings;
}

// All or nothing: an error in the last sound also discards the valid entries before it, so the
// game never runs on a half-read table.
AudioSettings AudioSettings::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("audio settings: {}; the built-in sounds are used", error);
        return {};
    }
    try {
        // Only the file name goes in as the document's name, which content errors then carry.
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("audio settings: {}; the built-in sounds are used", bad.what());
        return {};
    }
}

AudioSettings AudioSettings::LoadDefault() { return Load(engine::ContentRoot::Path() / kDefaultFile); }

}  // namespace game
