#include "tutorials/TutorialBehaviour.h"

#include "platform/Preferences.h"

namespace Com::Brenmoor::Talvane {

bool TutorialBehaviour::HasViewedTutorial(std::string_view id) {
    return Preferences::GetInt(std::string(PreferencesPrefix) + std::string(id)) == 1;
}

} // namespace Com::Brenmoor::Talvane
