#pragma once

#include "ui/input/DragScroller.h"
#include "ui/layout/LateAlign.h"

namespace Com::Brenmoor::Talvane {

/// The scroll view of most lists. It measures its content, places it in a window whose bottom left corner is the area's
/// position (or which is its UiRect, if it has one), and scrolls it by drag and wheel, easing towards its goal and
/// springing back from beyond the ends.
class ScrollingArea : public DragScroller {
public:
    /// Where content smaller than the window goes. None puts the target's origin in the middle, whatever it holds.
    enum class VerticalAlign { Bottom, Center, Top, None };
    enum class HorizontalAlign { Left, Center, Right, None };
    /// The axes that can be pulled beyond their ends.
    enum class BounceMode { OnlyOverflow, Always, Never };

    /// The window's width and height. A UiRect on the same object, or the anchors, override it.
    Vector2 bounds{0};
    Ref<SceneObject> boundsTopAnchor;
    Ref<SceneObject> boundsRightAnchor;
    /// The target's local z. It must be positive for the area to get presses before the rows' buttons consume them.
    float zOffset = 0.1f;
    float paddingTop = 0;
    float paddingBottom = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    BounceMode bounceMode = BounceMode::OnlyOverflow;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;

    /// In the area's own space.
    Rect Window() const;
    float BoundsWidth() const { return bounds.x; }
    float BoundsHeight() const { return bounds.y; }
    /// Padding included.
    float ContentWidth() const { return content.x; }
    float ContentHeight() const { return content.y; }
    void SetPadding(float padding) { paddingTop = paddingBottom = paddingLeft = paddingRight = padding; }

    /// From (0, 0) at the top left of the content to (1, 1) at its bottom right.
    Vector2 ScrollPositionMulti() const;
    void ScrollToPositionMulti(float x, float y, bool soft);
    /// At rest, x lies between minus the overflow and 0, and y between 0 and the overflow.
    void ScrollToPosition(float x, float y, bool soft);
    void Scroll(float x, float y) override;

    /// Measures and places the content again, keeping the scroll position. Call it after refilling.
    void AlignContent();
    /// The same before the frame is drawn, so that content which is emptied and refilled meanwhile keeps its position.
    void AlignSoon() { lateAlign.Arm(); }
    /// Takes the window's size anew, then aligns the content.
    void UpdateAnchors();

protected:
    void OnEnable() override;
    void OnStart() override { UpdateAnchors(); }
    void OnLateUpdate() override;
    void OnMessage(std::string_view message) override;
    Vector2 Overflow() const override { return glm::max(content - bounds, 0.0f); }

private:
    void Input_OnMouseWheel(InputElement& element, Vector2 delta);

    void Align();
    Vector2 RestingOffset(const Rect& padded) const;
    void UpdateScroll(bool soft);
    void AlignTarget(bool soft);

    Vector2 content{0};
    Vector2 contentOffset{0};
    Vector2 scrolling{0};
    LateAlign lateAlign;
};

} // namespace Com::Brenmoor::Talvane
