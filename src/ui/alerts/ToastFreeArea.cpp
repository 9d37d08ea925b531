#include "ui/alerts/ToastFreeArea.h"

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

std::vector<Ref<UiRect>> ToastFreeArea::Shown() {
    std::vector<Ref<UiRect>> areas;
    for (const Ref<ToastFreeArea>& area : shown) {
        if (const Ref<UiRect> rect = area ? area->Get<UiRect>() : Ref<UiRect>()) {
            areas.push_back(rect);
        }
    }
    return areas;
}

void ToastFreeArea::OnEnable() {
    shown.push_back(*this);
}

void ToastFreeArea::OnDisable() {
    std::erase_if(shown, [this](const Ref<ToastFreeArea>& area) { return !area || area.Get() == this; });
}

} // namespace Com::Brenmoor::Talvane
