/*
 * Marks the listed tutorials as seen, or undoes it, with one preference per id. Both functions
 * must build the same key, prefix then id, or forgetting would miss what skipping stored.
 */
#include "support/tutorials/TutorialIds.h"

#include "platform/Preferences.h"
#include "tutorials/TutorialBehaviour.h"

#include <string>

namespace Com::Brenmoor::Talvane {

void SkipTutorials() {
    for (std::string_view id : AllTutorialIds) {
        Preferences::SetInt(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id), 1);
    }
}

void ForgetTutorials() {
    for (std::string_view id : AllTutorialIds) {
        Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id));
    }
}

} // namespace Com::Brenmoor::Talvane
