#include "runtime/sound/Music.h"

#include "engine/audio/Synthesiser.h"

#include <array>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float BarSeconds = 8;
constexpr int Rest = 0;

/// Notes are MIDI numbers. The bells divide the bar evenly.
struct Bar {
    int bass;
    std::array<int, 3> chord;
    std::array<int, 8> bells;
};

constexpr std::array<Bar, 6> Score{{
    {45, {57, 64, 71}, {Rest, 76, Rest, 72, Rest, Rest, 71, Rest}},   // A, suspended
    {41, {57, 60, 64}, {69, Rest, Rest, 72, Rest, 76, Rest, Rest}},   // F major seventh
    {48, {55, 62, 64}, {Rest, 79, Rest, 76, Rest, Rest, 74, Rest}},   // C, added ninth
    {43, {55, 59, 62}, {Rest, Rest, 71, Rest, 74, Rest, Rest, Rest}}, // G major
    {50, {57, 60, 65}, {Rest, 81, Rest, 77, Rest, 76, Rest, Rest}},   // D minor seventh
    {40, {55, 59, 64}, {Rest, Rest, 74, Rest, 71, Rest, Rest, Rest}}, // E minor
}};

/// Swells and fades well past its bar, so that each chord melts into the next.
Tone Pad(float start, float frequency, float volume) {
    return {.start = start,
            .duration = 1.6f * BarSeconds,
            .frequency = frequency,
            .volume = volume,
            .attack = 3,
            .hold = 3.5f};
}

Tone Bell(float start, float frequency, float volume) {
    return {.start = start, .duration = 2.8f, .frequency = frequency, .volume = volume, .attack = 0.015f};
}

void AddBar(const Bar& bar, float start, std::vector<Tone>& tones) {
    // A second, slightly sharp voice makes a held note shimmer.
    constexpr float Detune = 1.003f;

    tones.push_back(Pad(start, NoteFrequency(bar.bass), 0.04f));
    for (const int note : bar.chord) {
        tones.push_back(Pad(start, NoteFrequency(note), 0.02f));
        tones.push_back(Pad(start, NoteFrequency(note) * Detune, 0.008f));
    }
    for (float time = start; const int note : bar.bells) {
        if (note != Rest) {
            tones.push_back(Bell(time, NoteFrequency(note), 0.03f));
            tones.push_back(Bell(time, NoteFrequency(note) * 2, 0.005f));
        }
        time += BarSeconds / static_cast<float>(bar.bells.size());
    }
}

} // namespace

AudioClipPtr AmbientMusic() {
    SoundRecipe recipe{.echoDelay = 0.75f, .echoVolume = 0.35f};
    for (const Bar& bar : Score) {
        AddBar(bar, recipe.loopLength, recipe.tones);
        recipe.loopLength += BarSeconds;
    }
    return Synthesise("Music", std::move(recipe));
}

} // namespace Com::Brenmoor::Talvane
