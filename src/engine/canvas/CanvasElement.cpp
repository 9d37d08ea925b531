#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/Canvas.h"

#include <utility>

namespace Com::Brenmoor {

void CanvasElement::SetUnitsPerPixel(float value) {
    if (std::exchange(unitsPerPixel, value) != value) {
        area->InvalidateLayout();
    }
}

void CanvasElement::Draw(Batcher& batcher) {
    if (!IsDrawnByOther()) {
        Paint(batcher, 1);
    }
}

void CanvasElement::OnAttached() {
    area = Object().GetOrAdd<UiRect>();
    FindCanvas();
}

void CanvasElement::OnParentChanged() {
    FindCanvas();
}

void CanvasElement::FindCanvas() {
    // Its canvas draws it, in the canvas's turn.
    SetDrawnByOther(static_cast<bool>(GetInParents<Canvas>()));
}

} // namespace Com::Brenmoor
