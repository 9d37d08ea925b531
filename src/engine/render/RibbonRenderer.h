#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace Com::Brenmoor {

/// What lines and trails have in common: a band along a path that always faces the camera. Width and colour blend
/// from the start to the end, and the texture runs once along it (u) and once across (v) unless "_Tiling" says
/// otherwise. Widths are in world units, whatever the object's scale.
class RibbonRenderer : public Renderer {
public:
    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    void SetWidth(float value) { startWidth = endWidth = value; }

    /// Multiplies both widths.
    float WidthScale() const { return widthScale; }
    void SetWidthScale(float value) { widthScale = value; }

    const Color& StartColor() const { return startColor; }
    void SetStartColor(const Color& value) { startColor = value; }
    const Color& EndColor() const { return endColor; }
    void SetEndColor(const Color& value) { endColor = value; }
    void SetColor(const Color& value) { startColor = endColor = value; }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    Vector3 SortPoint() const override;
    void Draw(Batcher& batcher) override;

protected:
    struct Knot {
        Vector3 position;
        /// From 0 at the start to 1 at the end.
        float along;
    };

    /// Fills `path`, which is empty, with the path in world space. It is closed if it ends where it starts.
    virtual void Path(std::vector<Knot>& path) const = 0;

private:
    /// The path, in storage that every ribbon shares and that holds until the next call. Each frame asks for the paths
    /// of hundreds of trails, several times over.
    std::vector<Knot>& TracedPath() const;

    float startWidth = 1;
    float endWidth = 1;
    float widthScale = 1;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
};

} // namespace Com::Brenmoor
