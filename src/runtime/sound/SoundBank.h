#pragma once

#include "base/Shared.h"
#include "engine/audio/Synthesiser.h"

#include <initializer_list>
#include <map>
#include <string>

namespace Com::Brenmoor::Talvane {

class SoundProvider;

/// One row of a table of sound effects.
struct SoundDefinition {
    std::string name;
    bool isSound3D = true;
    float volumeDeviation = 0;
    float pitchDeviation = 0;
    /// One is picked for each play.
    std::vector<SoundRecipe> recipes;
};

/// A table of synthesised sound effects. A feature keeps its own in a function's static variable; InterfaceSounds is an
/// example. Names must be unique across all tables, since the rate limit goes by name.
class SoundBank {
public:
    SoundBank(std::initializer_list<SoundDefinition> rows);

    /// Throws std::out_of_range for a name that the table lacks.
    Shared<const SoundProvider> Get(const std::string& name) const { return providers.at(name); }

private:
    std::map<std::string, Shared<const SoundProvider>> providers;
};

} // namespace Com::Brenmoor::Talvane
