#pragma once

#include "ui/input/InputElement.h"

namespace Com::Brenmoor {
class BoxCollider2D;
}

namespace Com::Brenmoor::Talvane {

/// The base of the scroll areas: a window whose content follows a press that went down on it unconsumed. It brings its
/// own collider and input element. That element consumes nothing and belongs in front of the rows, which it keeps from
/// taking taps outside the window.
///
/// Lengths are in the units of the area's own object, which may be scaled but not rotated.
class DragScroller : public Component {
public:
    /// The content's root, a child of the area. Its local position is what scrolls.
    Ref<SceneObject> target;
    bool allowVerticalScroll = true;
    bool allowHorizonalScroll = true;

    InputElement& Input() const;
    BoxCollider2D& BoxCollider() const;

    bool IsScrolling() const { return isTouchDown; }
    /// Lets go of the press, for a view that takes the drag over.
    virtual void StopInteraction() { isTouchDown = false; }

    virtual void Scroll(float x, float y) = 0;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

    /// By how much the content is larger than the window.
    virtual Vector2 Overflow() const = 0;

    Vector2 ToLocalUnits(Vector2 worldLengths) const;
    /// Where another object stands, seen from the area.
    Vector2 PositionOf(const SceneObject& anchor) const;
    /// The extent of what the target shows, relative to the target.
    Rect MeasureTarget() const;
    void FitCollider(const Rect& window) const;

private:
    void Input_OnInteraction(InputElement& element, InputItem& item);

    bool isTouchDown = false;
};

} // namespace Com::Brenmoor::Talvane
