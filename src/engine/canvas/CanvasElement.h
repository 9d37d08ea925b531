#pragma once

#include "base/Color.h"
#include "engine/canvas/CanvasPixels.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Renderer.h"

namespace Com::Brenmoor {

/// Something flat that is drawn in its object's rectangle: a label or an image. Under a canvas it is drawn by that
/// canvas, in tree order and subject to its masks and groups. Anywhere else it is a renderer like any other, sorted
/// by z and clipped by sprite masks.
class CanvasElement : public Renderer {
public:
    UiRect& Area() const { return *area; }

    const Color& Tint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }

    /// The length of a canvas pixel in the object's own units. It starts as 1, which suits a canvas; an object that
    /// lives in world units wants WorldUnitsPerCanvasPixel.
    float UnitsPerPixel() const { return unitsPerPixel; }
    void SetUnitsPerPixel(float value);

    void Draw(Batcher& batcher) final;

protected:
    void OnAttached() override;
    void OnParentChanged() override;

    /// Adds the geometry, with its alpha multiplied by `opacity`.
    virtual void Paint(Batcher& batcher, float opacity) = 0;
    /// Starts loading what Paint will read outside the component, a little before a canvas paints it.
    virtual void PrefetchPaint() const {}

private:
    friend class Canvas;

    void FindCanvas();

    Ref<UiRect> area;
    Color tint = Color::White();
    float unitsPerPixel = 1;
};

} // namespace Com::Brenmoor
