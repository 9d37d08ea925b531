/*
 * Hands the label's object to the overlay canvas, which takes it out of this marker's own
 * hierarchy. That is why OnDestroy has to destroy it explicitly: it would otherwise outlive the
 * totem it points at.
 */
#include "views/region/totems/TotemInvasionVisual.h"

#include "engine/scene/Resources.h"
#include "views/region/RegionView.h"
#include "views/region/overlays/OverlayManager.h"

namespace Com::Brenmoor::Talvane::Regions::Totems {

Ref<TotemInvasionVisual> TotemInvasionVisual::Create(SceneObject& parent) {
    return Resources::Instantiate<TotemInvasionVisual>(ResourceName, &parent);
}

void TotemInvasionVisual::Set(RegionView& view, RegionTotemVisual& visual) {
    world = view;
    overlay->TotemVisual = visual;
    overlay->Object().SetParent(&view.overlayManager->OverlayCanvas().Object());
    view.overlayManager->Follow(*overlay);
}

void TotemInvasionVisual::OnDestroy() {
    if (overlay) {
        overlay->Object().Destroy();
    }
}

} // namespace Com::Brenmoor::Talvane::Regions::Totems
