/*
 * Asks the ShownInstances base for the UiRect of each shown dock.
 */
#include "ui/alerts/ToastDock.h"

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

std::vector<Ref<UiRect>> ToastDock::Shown() {
    return PartsOfShown<UiRect>();
}

} // namespace Com::Brenmoor::Talvane
