#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The base of the tutorials.
class TutorialBehaviour : public Component {
public:
    /// The player has seen the first tutorials, or is past needing them.
    static bool ImportantTutorialsComplete();
    /// Whether this device has shown the tutorial of that id, to this or any other account.
    static bool HasViewedTutorial(std::string_view id);

    static constexpr std::string_view PreferencesPrefix = "Tutorial_";

    /// Unless it is forced, only for a player who has yet to see it.
    void Begin(bool force);
    void End();
};

} // namespace Com::Brenmoor::Talvane
