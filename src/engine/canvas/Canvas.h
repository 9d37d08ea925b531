#pragma once

#include "engine/canvas/CanvasPixels.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Com::Brenmoor {

class Camera;

enum class CanvasSpace {
    /// The canvas fills its camera's view, and sets its own position, rotation, scale and size to do so.
    Camera,
    /// The canvas stays where it is put. This is also the choice for one that goes inside another.
    World,
};

/// Draws the labels and images from its object down, parents before children and in sibling order. All of that is
/// sorted among the other renderers as one item. A canvas inside another only switches its part on and off: disabling
/// a canvas hides what it draws and leaves the objects running.
class Canvas final : public Renderer {
public:
    explicit Canvas(CanvasSpace space = CanvasSpace::Camera) : space(space) {}

    /// For the frame loop: fits the enabled canvases to their cameras, and then settles every layout.
    static void PrepareFrame();
    /// In the order they were enabled.
    static std::span<Canvas* const> Enabled();

    UiRect& Area() const { return *area; }
    CanvasSpace Space() const { return space; }
    bool IsRoot() const;

    /// The camera that it is seen through: the one it was given, else that of the canvas around it, else the main one.
    Ref<Camera> Viewer() const;
    void SetViewer(Ref<Camera> value);

    /// In camera space: how far in front of the camera the canvas stands.
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value);

    /// In camera space: how many of the canvas's units span the view's height. The width follows the screen's shape.
    float ReferenceHeight() const { return referenceHeight; }
    void SetReferenceHeight(float value);

    /// The point of the canvas's plane that is seen at a screen point.
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint) const;

    Bounds LocalBounds() const override;
    void Draw(Batcher& batcher) override;

private:
    void OnAttached() override;
    void OnDetached() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One thing to do while drawing the tree, in the order that a walk of it would do them.
    struct DrawStep {
        enum class Kind : std::uint8_t {
            /// Paints `part`, a CanvasElement, at the opacity of `level`.
            Paint,
            /// Sets the opacity of `level` from that of the level below and `part`, a CanvasGroup, and from any More
            /// steps right after it. At no opacity the steps up to `end` are passed over.
            Fade,
            More,
            /// Clips to `part`, a CanvasMask, until the matching Unclip.
            Clip,
            /// Ends the clip of `part`, the same mask. Every step names a component, so that asking ahead is safe.
            Unclip,
        };
        Component* part = nullptr;
        /// The rectangle of an element or a mask, only to be asked for ahead of its turn.
        const UiRect* area = nullptr;
        std::uint32_t end = 0;
        std::uint16_t level = 0;
        Kind kind = Kind::Paint;
    };

    void RebuildDrawList();
    void AddDrawSteps(const SceneObject& object, std::uint16_t level);
    void DrawSteps(Batcher& batcher);
    Ref<Canvas> Outer() const;
    void TellElements() const;
    void FitToCamera();

    CanvasSpace space;
    Ref<UiRect> area;
    Ref<Camera> viewer;
    float planeDistance = 50;
    float referenceHeight = CanvasHeight;
    /// What a walk of the tree would draw, kept while its shape stays the same: groups, masks and elements are read
    /// when drawing, only which of them take part, and in what order, is remembered.
    std::vector<DrawStep> drawList;
    /// Of the canvas's object when the list was made. Adding the canvas changed it, so a new canvas starts stale.
    std::uint32_t drawListVersion = 0;
    /// The opacity of each level of groups, from 1 at the canvas down.
    std::vector<float> opacities;
};

} // namespace Com::Brenmoor
