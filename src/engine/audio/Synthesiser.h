#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace Com::Brenmoor {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One note or burst within a sound. Times are in seconds, frequencies in hertz.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;
    float duration = 0.1f;
    /// The pitch; for noise, the frequency above which it is muffled.
    float frequency = 440;
    /// The frequency that the tone glides to, or 0 to stay.
    float glideTo = 0;
    float volume = 0.5f;
    /// The tone swells for `attack`, stays for `hold`, and dies away over the rest of its duration.
    float attack = 0.004f;
    float hold = 0;
};

/// A sound as data: tones that are added up, and an optional echo.
struct SoundRecipe {
    std::vector<Tone> tones;
    float echoDelay = 0;
    /// How loud each echo is against the one before.
    float echoVolume = 0;
    /// Makes a seamless loop of this length: whatever rings past its end comes round to the start.
    float loopLength = 0;
};

/// The frequency of a note by its MIDI number: 69 is the A at 440 Hz, and 12 make an octave.
float NoteFrequency(int note);

/// The same recipe always gives the same samples. Loud passages are rounded off instead of clipped.
AudioClipPtr Synthesise(std::string name, SoundRecipe recipe);

} // namespace Com::Brenmoor
