/*
 * Switches to a view by hiding the whole set before showing the one asked for.
 */
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {

void SingleViewController::Show(const SceneObject& view) const {
    const auto shown = std::ranges::find(views, &view, &Ref<SceneObject>::Get);
    // Asking for the view that is already shown changes nothing, so its hooks do not run again.
    if (shown != views.end() && view.IsActiveSelf()) {
        return;
    }
    for (const Ref<SceneObject>& each : views) {
        each->SetActive(false);
    }
    if (shown != views.end()) {
        (*shown)->SetActive(true);
    }
}

} // namespace Com::Brenmoor::Talvane
