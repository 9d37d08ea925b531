#pragma once

namespace Com::Brenmoor::Talvane {

/// The base of the tutorials.
class TutorialBehaviour {
public:
    /// The player has seen the first tutorials, or is past needing them.
    static bool ImportantTutorialsComplete();
};

} // namespace Com::Brenmoor::Talvane
