/*
 * Builds the interface's sound table on first use and keeps it for the life of the process.
 */
#include "runtime/sound/InterfaceSounds.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// A soft, glassy tick.
SoundRecipe Click() {
    return {.tones = {
                {.duration = 0.06f, .frequency = 1320, .glideTo = 1100, .volume = 0.2f, .attack = 0.002f},
                {.duration = 0.04f, .frequency = 440, .volume = 0.14f, .attack = 0.002f},
                {.wave = Wave::Noise, .duration = 0.012f, .frequency = 3000, .volume = 0.05f, .attack = 0.001f},
            }};
}

} // namespace

const SoundBank& InterfaceSounds() {
    // Every recipe is synthesised during the first call. With these deviations a click plays at a
    // volume of 0.9 to 1 and a pitch of 0.97 to 1.03.
    static const SoundBank bank{
        {.name = "Click", .isSound3D = false, .volumeDeviation = 0.1f, .pitchDeviation = 0.03f, .recipes = {Click()}},
    };
    return bank;
}

} // namespace Com::Brenmoor::Talvane
