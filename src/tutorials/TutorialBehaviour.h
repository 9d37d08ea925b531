#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// The base of the tutorials.
class TutorialBehaviour : public Component {
public:
    /// The player has seen the first tutorials, or is past needing them.
    static bool ImportantTutorialsComplete();

    /// Unless it is forced, only for a player who has yet to see it.
    void Begin(bool force);
    void End();
};

} // namespace Com::Brenmoor::Talvane
