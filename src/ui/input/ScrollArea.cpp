#include "ui/input/ScrollArea.h"

namespace Com::Brenmoor::Talvane {

Rect ScrollArea::Content() const {
    return Rect::FromCorner(content.min + Vector2(target->LocalPosition()), content.Size());
}

float ScrollArea::ScrollYMulti() const {
    return OverflowY() > 0 ? Clamp01(-ScrollYDistance() / OverflowY()) : 1;
}

void ScrollArea::ReAnchor() {
    if (boundsTopAnchor && boundsBottomAnchor) {
        bounds.max.y = PositionOf(*boundsTopAnchor).y;
        bounds.min.y = PositionOf(*boundsBottomAnchor).y;
    }
    if (boundsLeftAnchor && boundsRightAnchor) {
        bounds.max.x = PositionOf(*boundsRightAnchor).x;
        bounds.min.x = PositionOf(*boundsLeftAnchor).x;
    }
    FitCollider(bounds);
}

void ScrollArea::Restrict() {
    MoveBy({0, 0});
}

void ScrollArea::MoveBy(Vector2 movement) {
    const Vector2 lowest = bounds.min - Overflow();
    const Vector2 highest = bounds.max - content.Size() + Overflow();
    const Vector2 corner = glm::clamp(Content().min + movement, lowest, highest);
    target->SetLocalPosition({corner - content.min, target->LocalPosition().z});
}

void ScrollArea::Scroll(float x, float y) {
    MoveBy({allowHorizonalScroll && Overflow().x > 0 ? x : 0, allowVerticalScroll && Overflow().y > 0 ? y : 0});
}

void ScrollArea::ScrollToTop() {
    MoveBy({0, -std::numeric_limits<float>::infinity()});
}

void ScrollArea::ScrollToBottom() {
    MoveBy({0, std::numeric_limits<float>::infinity()});
}

void ScrollArea::StopInteraction() {
    DragScroller::StopInteraction();
    Restrict();
}

void ScrollArea::AutoFit(float paddingX, float paddingY, CenterMode mode, bool changeHorizontal) {
    ReAnchor();
    if (target->Children().empty()) {
        return;
    }
    const Rect shown = MeasureTarget();
    Rect fitted = Rect::FromCenter(shown.Center(), shown.Size() + Vector2(paddingX, paddingY));

    // Content smaller than the window is padded out to the window's size, on the sides that put it where it belongs.
    const Vector2 spare = glm::max(bounds.Size() - fitted.Size(), 0.0f);
    const Vector2 shareBefore(mode == CenterMode::Horizonal || mode == CenterMode::All ? 0.5f : 0.0f,
                              mode == CenterMode::Vertical || mode == CenterMode::All ? 0.5f : 1.0f);
    fitted = Rect::FromCorner(fitted.min - spare * shareBefore, fitted.Size() + spare);
    if (!changeHorizontal) {
        fitted.min.x = content.min.x;
        fitted.max.x = content.max.x;
    }
    content = fitted;
    Restrict();
}

} // namespace Com::Brenmoor::Talvane
