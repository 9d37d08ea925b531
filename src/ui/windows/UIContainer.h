#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class BoxCollider2D;
class SpriteMask;
class UiRect;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {

class UISubmenu;

/// The frame of a window, in world space: a background, a header with an optional bar of tabs, and a masked content
/// area. Four blockers around that area keep taps from the world and from the windows behind.
class UIContainer : public Component {
public:
    static constexpr float ContentInsetX = 0.131F;
    static constexpr float HeaderHeight = 0.72F;
    static constexpr float HeaderHeightMenu = 1.55F;

    Ref<SceneObject> headerContainer;
    Ref<UiRect> headerBackground;
    Ref<UiRect> containerBackground;
    Ref<UiRect> menuBackground;
    Ref<SceneObject> closeButton;
    /// Optional.
    Ref<SceneObject> helpButton;
    Ref<SpriteMask> contentMask;
    /// Given the size of the content area, so that what lies in it can anchor to its corners.
    Ref<UiRect> content;
    Ref<BoxCollider2D> leftBlocker;
    Ref<BoxCollider2D> rightBlocker;
    Ref<BoxCollider2D> topBlocker;
    Ref<BoxCollider2D> bottomBlocker;

    float width = 0;
    float height = 0;
    bool showHelp = false;
    /// Stretches to the screen's width less the padding, but never below `width`.
    bool useFullWidth = false;
    float fullWidthPadding = 1;

    Ref<UISubmenu> SubMenu() const;
    bool ShowSubmenu() const;
    float HeaderHeightOffset() const { return ShowSubmenu() ? HeaderHeightMenu : HeaderHeight; }
    float ContentWidth() const { return width - 2 * ContentInsetX; }
    float ContentHeight() const { return height - HeaderHeightOffset(); }
    /// The corners of the content area, from the frame's centre.
    Rect ContentArea() const;

    void Resize();

protected:
    void OnCreate() override;

private:
    void PlaceHeader(float backgroundHeight);
    void PlaceBlockers(const Rect& area);
};

} // namespace Com::Brenmoor::Talvane
