/*
 * Synthesizes the game's clips: each recipe creates a buffer of fixed length in seconds, adds
 * tones and noise bursts at offsets within it, sets the level and hands over the samples. Every
 * layer ends at or before the end of its buffer, so a change to a start or length has to be
 * matched in the other. Normalize comes last, after any Saturate, so the peak constants decide the
 * final level whatever the layers sum to. Recipes share one signature to fit a single table, which
 * is why some leave the random generator unnamed.
 */
#include "game/common/audio/SoundRecipes.h"

#include "engine/audio/SynthBuffer.h"
#include "engine/core/Random.h"

#include <array>

namespace game {

namespace {

// The ceiling for effects. Quieter ones take a fraction of it, down to 0.6 for the interface
// sounds: 0.9 * 0.6 = 0.54.
constexpr float kEffectPeak = 0.9f;
constexpr float kMusicPeak = 0.7f;

// Pitches are given as MIDI notes, where 69 is 440 Hz and adding 12 doubles the frequency, so
// intervals can be written as plain additions.
double Note(double midi) { return engine::SynthBuffer::MidiToHz(midi); }

// A noise burst closing from 3000 to 400 Hz gives the smack, and a tone falling from 190 to 70 Hz
// gives the body. The noise stops at 0.12 s, leaving the tail to the tone alone.
std::vector<float> Hit(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.16);
    b.Add(engine::SynthNoise{.Length = 0.12, .StartCutoffHz = 3000, .EndCutoffHz = 400, .Amplitude = 0.8f, .Decay = 0.03}, random);
    b.Add(engine::SynthTone{.Length = 0.16, .StartHz = 190, .EndHz = 70, .Amplitude = 0.9f, .Attack = 0.002, .Decay = 0.05});
    b.Saturate(1.5f);
    b.Normalize(kEffectPeak);
    return b.Take();
}

// The slow attack, 0.14 s of the 0.32 s, makes the noise swell instead of strike, while the rising
// cutoff brightens it.
std::vector<float> Whoosh(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.32);
    b.Add(engine::SynthNoise{.Length = 0.32, .StartCutoffHz = 300, .EndCutoffHz = 2500, .Amplitude = 0.9f, .Attack = 0.14, .Decay = 0.06}, random);
    b.Normalize(kEffectPeak * 0.8f);
    return b.Take();
}

// High-passed noise keeps the low end empty, which sets this apart from the duller whoosh. The
// faint tone near 2300 Hz enters 0.02 s later as a metallic ring and ends with the buffer, 0.02 +
// 0.22 = 0.24.
std::vector<float> Slash(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.24);
    b.Add(engine::SynthNoise{.Length = 0.18, .StartCutoffHz = 1500, .EndCutoffHz = 6000, .HighPass = true, .Amplitude = 0.7f,
                     .Attack = 0.03, .Decay = 0.05}, random);
    b.Add(engine::SynthTone{.Start = 0.02, .Length = 0.22, .StartHz = 2400, .EndHz = 2200, .Amplitude = 0.25f, .Decay = 0.06});
    b.Normalize(kEffectPeak);
    return b.Take();
}

// Nearly all of the sound is the tone sinking from 120 to 42 Hz; the 0.03 s of noise only marks
// the moment of contact.
std::vector<float> Thump(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.26);
    b.Add(engine::SynthTone{.Length = 0.26, .StartHz = 120, .EndHz = 42, .Amplitude = 1.0f, .Attack = 0.002, .Decay = 0.08});
    b.Add(engine::SynthNoise{.Length = 0.03, .StartCutoffHz = 1200, .Amplitude = 0.4f, .Decay = 0.01}, random);
    b.Normalize(kEffectPeak);
    return b.Take();
}

// Two square notes five semitones apart, 83 then 88. The second starts at 0.07 s, before the first
// ends at 0.08 s, so no gap is heard between them. Note 100 doubles the second an octave up,
// quietly and with a faster decay.
std::vector<float> Coin(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 0.4);
    b.Add(engine::SynthTone{.Length = 0.08, .StartHz = Note(83), .Shape = engine::Wave::Square, .Amplitude = 0.3f, .Decay = 0.1});
    b.Add(engine::SynthTone{.Start = 0.07, .Length = 0.33, .StartHz = Note(88), .Shape = engine::Wave::Square, .Amplitude = 0.3f, .Decay = 0.12});
    b.Add(engine::SynthTone{.Start = 0.07, .Length = 0.33, .StartHz = Note(100), .Amplitude = 0.15f, .Decay = 0.08});
    b.Normalize(kEffectPeak * 0.8f);
    return b.Take();
}

// A very short high-passed tick leads into two triangle notes, 76 and 81. The second enters at
// 0.06 s while the first still sounds, and 0.06 + 0.16 fills the 0.22 s buffer exactly.
std::vector<float> Block(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.22);
    b.Add(engine::SynthNoise{.Length = 0.02, .StartCutoffHz = 5000, .HighPass = true, .Amplitude = 0.3f, .Decay = 0.005}, random);
    b.Add(engine::SynthTone{.Length = 0.1, .StartHz = Note(76), .Shape = engine::Wave::Triangle, .Amplitude = 0.6f, .Decay = 0.05});
    b.Add(engine::SynthTone{.Start = 0.06, .Length = 0.16, .StartHz = Note(81), .Shape = engine::Wave::Triangle, .Amplitude = 0.6f, .Decay = 0.06});
    b.Normalize(kEffectPeak * 0.8f);
    return b.Take();
}

std::vector<float> Key(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.55);
    const std::array<double, 5> notes{96, 100, 103, 100, 108};
    for (size_t i = 0; i < notes.size(); ++i) {
        // Small random offsets make the little bells sound shaken rather than played.
        const double start = 0.07 * i + random.Range(0.0f, 0.015f);
        // Subtracting the start from 0.5 makes all five bells stop together at 0.5 s, however
        // their starts were shifted. The latest possible start is 0.07 * 4 + 0.015 = 0.295 s, so
        // the length stays positive; more notes or wider spacing would eat into that margin. Pitch
        // varies by at most half a percent, well under a semitone.
        b.Add(engine::SynthTone{.Start = start, .Length = 0.5 - start, .StartHz = Note(notes[i]) * random.Range(0.995f, 1.005f),
                        .Amplitude = 0.35f, .Attack = 0.001, .Decay = 0.07});
    }
    b.Normalize(kEffectPeak * 0.75f);
    return b.Take();
}

// Noise closing from 5000 to 150 Hz over the whole clip lies above a rumble that ends 0.2 s
// earlier. Saturate has to see both layers already mixed, because distorting the sum is what fuses
// them into one roar.
std::vector<float> Explosion(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 1.3);
    b.Add(engine::SynthNoise{.Length = 1.3, .StartCutoffHz = 5000, .EndCutoffHz = 150, .Amplitude = 1.0f, .Attack = 0.003, .Decay = 0.3}, random);
    b.Add(engine::SynthTone{.Length = 1.1, .StartHz = 70, .EndHz = 28, .Amplitude = 0.9f, .Attack = 0.004, .Decay = 0.35});
    b.Saturate(2.5f);
    b.Normalize(kEffectPeak);
    return b.Take();
}

// Built like the explosion but much shorter in decay, 0.045 s against 0.3 s for the noise, so it
// cracks instead of rolling. The low tone is over after 0.12 s.
std::vector<float> Gunshot(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.4);
    b.Add(engine::SynthNoise{.Length = 0.4, .StartCutoffHz = 8000, .EndCutoffHz = 500, .Amplitude = 1.0f, .Attack = 0.001, .Decay = 0.045}, random);
    b.Add(engine::SynthTone{.Length = 0.12, .StartHz = 160, .EndHz = 60, .Amplitude = 0.7f, .Attack = 0.001, .Decay = 0.03});
    b.Saturate(2.0f);
    b.Normalize(kEffectPeak);
    return b.Take();
}

std::vector<float> Click(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 0.05);
    b.Add(engine::SynthTone{.Length = 0.05, .StartHz = 1500, .EndHz = 900, .Amplitude = 0.8f, .Attack = 0.001, .Decay = 0.012});
    b.Normalize(kEffectPeak * 0.6f);
    return b.Take();
}

// A single high note with a fast decay and a 0.07 s clip, short enough to be repeated quickly
// without blurring.
std::vector<float> Tick(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 0.07);
    b.Add(engine::SynthTone{.Length = 0.07, .StartHz = Note(91), .Shape = engine::Wave::Triangle, .Amplitude = 0.7f, .Attack = 0.001, .Decay = 0.02});
    b.Normalize(kEffectPeak * 0.6f);
    return b.Take();
}

// A rising C major arpeggio, one note every 0.12 s, each with a softer copy an octave higher.
// Earlier notes last 0.4 s and so ring into the following ones, building up the chord.
std::vector<float> Win(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 1.5);
    const std::array<double, 4> notes{72, 76, 79, 84};
    for (size_t i = 0; i < notes.size(); ++i) {
        // The last note rings to the end of the clip.
        const double start = 0.12 * i;
        const bool last = i + 1 == notes.size();
        const double length = last ? 1.5 - start : 0.4;
        b.Add(engine::SynthTone{.Start = start, .Length = length, .StartHz = Note(notes[i]), .Shape = engine::Wave::Triangle, .Amplitude = 0.5f,
                        .Decay = last ? 0.4 : 0.15, .VibratoHz = 6, .VibratoDepth = 0.004});
        b.Add(engine::SynthTone{.Start = start, .Length = length, .StartHz = Note(notes[i] + 12), .Amplitude = 0.15f, .Decay = 0.2});
    }
    // A low C joins exactly with the last note, since 0.12 * 3 = 0.36, and both run to 0.36 + 1.14
    // = 1.5 s. Changing the note spacing means changing this start too.
    b.Add(engine::SynthTone{.Start = 0.36, .Length = 1.14, .StartHz = Note(60), .Shape = engine::Wave::Triangle, .Amplitude = 0.3f, .Decay = 0.5});
    b.Normalize(kEffectPeak * 0.8f);
    return b.Take();
}

std::vector<float> Lose(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 1.3);
    const std::array<double, 4> notes{67, 66, 65, 64};
    for (size_t i = 0; i < notes.size(); ++i) {
        const double start = 0.22 * i;
        const bool last = i + 1 == notes.size();
        // Notes begin 0.22 s apart but last 0.24 s, so neighbours overlap by 0.02 s and the line
        // stays connected. The last one starts at 0.66 s, lasts the remaining 0.64 s and sags two
        // semitones, from 64 to 62, with a wobble.
        b.Add(engine::SynthTone{.Start = start, .Length = last ? 1.3 - start : 0.24, .StartHz = Note(notes[i]),
                        .EndHz = last ? Note(notes[i] - 2) : 0.0, .Shape = engine::Wave::Square, .Amplitude = 0.25f,
                        .Decay = last ? 0.3 : 0.0, .VibratoHz = last ? 5.0 : 0.0, .VibratoDepth = 0.01});
    }
    b.Normalize(kEffectPeak * 0.75f);
    return b.Take();
}

// Two upward glides, each tripling its frequency, with the second an octave above at both of its
// ends and 0.1 s late. Soft attacks of 0.05 s avoid any sense of impact.
std::vector<float> Heal(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 0.65);
    b.Add(engine::SynthTone{.Length = 0.65, .StartHz = 400, .EndHz = 1200, .Amplitude = 0.5f, .Attack = 0.05, .Decay = 0.25,
                    .VibratoHz = 14, .VibratoDepth = 0.02});
    b.Add(engine::SynthTone{.Start = 0.1, .Length = 0.55, .StartHz = 800, .EndHz = 2400, .Amplitude = 0.2f, .Attack = 0.05, .Decay = 0.2});
    b.Normalize(kEffectPeak * 0.7f);
    return b.Take();
}

// The saw pair keeps a 3:2 ratio at both ends of the glide, 70 to 105 and 180 to 270 Hz, so it
// growls as a fifth. Only the lower one has vibrato, which makes the two drift against each other
// before the saturation roughens the mix.
std::vector<float> Rage(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.85);
    b.Add(engine::SynthTone{.Length = 0.85, .StartHz = 70, .EndHz = 180, .Shape = engine::Wave::Saw, .Amplitude = 0.6f, .Attack = 0.08, .Decay = 0.45,
                    .VibratoHz = 9, .VibratoDepth = 0.05});
    b.Add(engine::SynthTone{.Length = 0.85, .StartHz = 105, .EndHz = 270, .Shape = engine::Wave::Saw, .Amplitude = 0.4f, .Attack = 0.08, .Decay = 0.45});
    b.Add(engine::SynthNoise{.Length = 0.85, .StartCutoffHz = 600, .EndCutoffHz = 3000, .Amplitude = 0.3f, .Attack = 0.2, .Decay = 0.3}, random);
    b.Saturate(3.0f);
    b.Normalize(kEffectPeak);
    return b.Take();
}

std::vector<float> ChestOpen(int rate, engine::Random& random) {
    engine::SynthBuffer b(rate, 0.8);
    // The fast, deep vibrato turns this saw glide into a creak. The noise knock at 0.28 s overlaps
    // its last 0.02 s, and the sparkle follows from 0.32 s.
    b.Add(engine::SynthTone{.Length = 0.3, .StartHz = 140, .EndHz = 220, .Shape = engine::Wave::Saw, .Amplitude = 0.3f, .Attack = 0.02,
                    .VibratoHz = 25, .VibratoDepth = 0.08});
    b.Add(engine::SynthNoise{.Start = 0.28, .Length = 0.05, .StartCutoffHz = 900, .Amplitude = 0.5f, .Decay = 0.015}, random);
    const std::array<double, 3> sparkle{88, 91, 96};
    for (size_t i = 0; i < sparkle.size(); ++i) {
        const double start = 0.32 + 0.08 * i;
        // The three notes start at 0.32, 0.40 and 0.48 s and all last until the clip ends at 0.8
        // s.
        b.Add(engine::SynthTone{.Start = start, .Length = 0.8 - start, .StartHz = Note(sparkle[i]), .Amplitude = 0.3f, .Decay = 0.12});
    }
    b.Normalize(kEffectPeak * 0.8f);
    return b.Take();
}

// A jump of seven semitones, 79 to 86, with note 91 added quietly on top of the second. The 0.02 s
// overlap joins the two steps.
std::vector<float> Purchase(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 0.5);
    b.Add(engine::SynthTone{.Length = 0.12, .StartHz = Note(79), .Shape = engine::Wave::Triangle, .Amplitude = 0.5f, .Decay = 0.08});
    b.Add(engine::SynthTone{.Start = 0.1, .Length = 0.4, .StartHz = Note(86), .Shape = engine::Wave::Triangle, .Amplitude = 0.5f, .Decay = 0.15});
    b.Add(engine::SynthTone{.Start = 0.1, .Length = 0.4, .StartHz = Note(91), .Amplitude = 0.25f, .Decay = 0.12});
    b.Normalize(kEffectPeak * 0.8f);
    return b.Take();
}

// Two low buzzes, the second four semitones below the first. Unlike in the coin and purchase
// sounds, a silence from 0.14 to 0.18 s separates them, so they read as two refusals.
std::vector<float> Denied(int rate, engine::Random&) {
    engine::SynthBuffer b(rate, 0.36);
    b.Add(engine::SynthTone{.Length = 0.14, .StartHz = Note(50), .Shape = engine::Wave::Square, .Amplitude = 0.3f});
    b.Add(engine::SynthTone{.Start = 0.18, .Length = 0.18, .StartHz = Note(46), .Shape = engine::Wave::Square, .Amplitude = 0.3f, .Decay = 0.1});
    b.Normalize(kEffectPeak * 0.6f);
    return b.Take();
}

// C, G, A minor, F: a bass note per beat, an arpeggio in eighths, a kick on the beat and a hat after it.
std::vector<float> Music(int rate, engine::Random& random) {
    // At 120 beats per minute a beat is 0.5 s, a bar 2 s and the four bars 8 s, which is the
    // buffer's length.
    const double beat = 60.0 / SoundRecipes::kMusicBeatsPerMinute;
    engine::SynthBuffer b(rate, SoundRecipes::kMusicSeconds);
    struct Chord { double root; double third; double fifth; };
    // The array takes its size from the bar count, so raising that count without adding chords
    // would leave bars with all notes at zero.
    const std::array<Chord, SoundRecipes::kMusicBars> chords{Chord{60, 64, 67}, Chord{55, 59, 62}, Chord{57, 60, 64}, Chord{53, 57, 60}};
    for (int bar = 0; bar < SoundRecipes::kMusicBars; ++bar) {
        const Chord& chord = chords[bar];
        const double barStart = bar * 4 * beat;
        const std::array<double, 8> arpeggio{chord.root, chord.third, chord.fifth, chord.third,
                                             chord.root + 12, chord.fifth, chord.third, chord.fifth};
        for (size_t step = 0; step < arpeggio.size(); ++step) {
            // Eight steps of half a beat fill the bar. In the last bar, which starts at 6 s, the
            // final step runs from 7.75 to 8 s: no note spills past the loop point, where it would
            // be cut off. The first bar plays 72, 76, 79, 76, 84, 79, 76, 79 after the octave
            // shift.
            b.Add(engine::SynthTone{.Start = barStart + step * beat / 2, .Length = beat / 2, .StartHz = Note(arpeggio[step] + 12),
                            .Shape = engine::Wave::Triangle, .Amplitude = 0.22f, .Attack = 0.005, .Decay = 0.12});
        }
        for (int i = 0; i < 4; ++i) {
            const double start = barStart + i * beat;
            // The bass sits two octaves under the chord root, 60 - 24 = 36 for the first bar, and
            // leaves room for the arpeggio an octave above the chord.
            b.Add(engine::SynthTone{.Start = start, .Length = beat, .StartHz = Note(chord.root - 24), .Shape = engine::Wave::Triangle,
                            .Amplitude = 0.35f, .Attack = 0.01, .Decay = 0.25});
            b.Add(engine::SynthTone{.Start = start, .Length = 0.16, .StartHz = 110, .EndHz = 45, .Amplitude = 0.5f, .Attack = 0.002, .Decay = 0.05});
            b.Add(engine::SynthNoise{.Start = start + beat / 2, .Length = 0.04, .StartCutoffHz = 7000, .HighPass = true,
                             .Amplitude = 0.15f, .Decay = 0.012}, random);
        }
    }
    b.Normalize(kMusicPeak);
    return b.Take();
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The names identify the clips, and renaming one affects whoever asks for it by name.
const std::vector<engine::ClipRecipe>& SoundRecipes::All() {
    static const std::vector<engine::ClipRecipe> recipes{
        {"Hit", Hit},           {"Whoosh", Whoosh},     {"Slash", Slash},       {"Thump", Thump},
        {"Coin", Coin},         {"Block", Block},       {"Key", Key},           {"Explosion", Explosion},
        {"Gunshot", Gunshot},   {"Click", Click},       {"Tick", Tick},         {"Win", Win},
        {"Lose", Lose},         {"Heal", Heal},         {"Rage", Rage},         {"ChestOpen", ChestOpen},
        {"Purchase", Purchase}, {"Denied", Denied},     {"Music", Music},
    };
    return recipes;
}

}  // namespace game
