#include "ui/alerts/ToastDock.h"

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

std::vector<Ref<UiRect>> ToastDock::Shown() {
    std::vector<Ref<UiRect>> areas;
    for (const Ref<ToastDock>& dock : shown) {
        if (const Ref<UiRect> rect = dock ? dock->Get<UiRect>() : Ref<UiRect>()) {
            areas.push_back(rect);
        }
    }
    return areas;
}

void ToastDock::OnEnable() {
    shown.push_back(*this);
}

void ToastDock::OnDisable() {
    std::erase_if(shown, [this](const Ref<ToastDock>& dock) { return !dock || dock.Get() == this; });
}

} // namespace Com::Brenmoor::Talvane
