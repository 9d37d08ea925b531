/*
 * Asks the ShownInstances base for the UiRect of each shown panel.
 */
#include "ui/alerts/ToastFreeArea.h"

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

std::vector<Ref<UiRect>> ToastFreeArea::Shown() {
    return PartsOfShown<UiRect>();
}

} // namespace Com::Brenmoor::Talvane
