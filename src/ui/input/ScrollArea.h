#pragma once

#include "ui/input/DragScroller.h"

namespace Com::Brenmoor::Talvane {

/// The plain scroll area: its content follows the finger one to one and stops dead at the edges.
class ScrollArea : public DragScroller {
public:
    /// The axes on which content smaller than the window is centred; otherwise it sits at the top left.
    enum class CenterMode { None, Horizonal, Vertical, All };

    /// The window, relative to the area.
    Rect bounds;
    /// The content's extent, relative to the target.
    Rect content;
    /// Each pair, when both are set, places two edges of the window.
    Ref<SceneObject> boundsTopAnchor;
    Ref<SceneObject> boundsBottomAnchor;
    Ref<SceneObject> boundsLeftAnchor;
    Ref<SceneObject> boundsRightAnchor;

    /// The content's extent where it stands now, relative to the area.
    Rect Content() const;
    Vector3 ContentBottomLeft() const { return {Content().min, 0}; }
    Vector3 BoundsBottomLeft() const { return {bounds.min, 0}; }
    Vector3 BoundsCenter() const { return {bounds.Center(), 0}; }
    float OverflowY() const { return Overflow().y; }
    float ScrollYDistance() const { return Content().min.y - bounds.min.y; }
    /// 1 when the top of the content is shown, 0 at its bottom.
    float ScrollYMulti() const;

    void ReAnchor();
    /// Moves the content back into its range.
    void Restrict();
    void Scroll(float x, float y) override;
    void ScrollToTop();
    void ScrollToBottom();
    void StopInteraction() override;

    /// Fits `content` around what the target shows.
    void AutoFit(float paddingX = 0, float paddingY = 0, CenterMode mode = CenterMode::None,
                 bool changeHorizontal = true);

protected:
    void OnStart() override { ReAnchor(); }
    Vector2 Overflow() const override { return glm::max(content.Size() - bounds.Size(), 0.0f); }

private:
    void MoveBy(Vector2 movement);
};

} // namespace Com::Brenmoor::Talvane
