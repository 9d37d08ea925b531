/*
 * Renders every recipe of a table into clips up front, so that playing a sound needs no synthesis.
 */
#include "runtime/sound/SoundBank.h"

#include "runtime/sound/RandomSoundProvider.h"

namespace Com::Brenmoor::Talvane {

SoundBank::SoundBank(std::initializer_list<SoundDefinition> rows) {
    for (const SoundDefinition& row : rows) {
        const auto provider = MakeShared<RandomSoundProvider>(row.name, row.isSound3D);
        provider->volumeDeviation = row.volumeDeviation;
        provider->pitchDeviation = row.pitchDeviation;
        for (const SoundRecipe& recipe : row.recipes) {
            provider->sounds.push_back(Synthesise(row.name, recipe));
        }
        // The provider is filled first, as the map holds it as const. If a name occurs twice,
        // emplace keeps the first row.
        providers.emplace(row.name, provider);
    }
}

} // namespace Com::Brenmoor::Talvane
