/*
 * Turns the path that a subclass supplies into a strip of quads facing the camera, and measures
 * the box around it. Drawing and bounds both begin with `TracedPath`, which refills one static
 * vector, so a caller must be done with one path before it asks for another.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"

#include <algorithm>

namespace Com::Brenmoor {

namespace {

/// From the middle of a ribbon of width 2 to its left edge, at a point between two others. At a bend the edges meet in
/// a mitre, which is cut short where it would grow into a spike.
Vector3 Sideways(const Vector3& before, const Vector3& point, const Vector3& after, const CameraView& view) {
    constexpr float LongestMitre = 2;
    const Vector3 sight = view.orthographic ? view.forward : point - view.position;
    const Vector3 incoming = Normalized(glm::cross(sight, point - before));
    const Vector3 outgoing = Normalized(glm::cross(sight, after - point));
    const Vector3 side = Normalized(incoming + outgoing);
    // Dividing by the cosine of half the bend keeps the band equally wide through it. At a right
    // angle the cosine is about 0.71, which puts the edge at 1.41 half widths; the floor of 1 / 2
    // stops it at 2.
    return side / std::max({glm::dot(side, incoming), glm::dot(side, outgoing), 1 / LongestMitre});
}

} // namespace

Bounds RibbonRenderer::LocalBounds() const {
    std::array<Vector3, 8> corners = CornersOf(WorldBounds());
    for (Vector3& corner : corners) {
        corner = Object().WorldToLocal(corner);
    }
    return BoundsAround(corners);
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::vector<Knot>& path = TracedPath();
    if (path.empty()) {
        return {Object().Position(), Object().Position()};
    }
    const Vector3 reach(std::max(startWidth, endWidth) * widthScale / 2);
    Bounds bounds{path.front().position - reach, path.front().position - reach};
    for (const Knot& knot : path) {
        bounds.Encapsulate(knot.position - reach);
        bounds.Encapsulate(knot.position + reach);
    }
    return bounds;
}

Vector3 RibbonRenderer::SortPoint() const {
    return WorldBounds().Center();
}

void RibbonRenderer::Draw(Batcher& batcher) {
    std::vector<Knot>& path = TracedPath();
    // Neighbouring knots in one place would make a segment without a direction. The first of them
    // stays, with its `along`.
    const auto repeats = std::ranges::unique(path, {}, &Knot::position);
    path.erase(repeats.begin(), repeats.end());
    if (path.size() < 2) {
        return;
    }

    const std::size_t last = path.size() - 1;
    // A loop takes at least four knots: three corners and the repeated start. Each end then
    // borrows its neighbour from the other end, so both sides of the seam get the same mitre.
    const bool closed = last > 2 && path.front().position == path.back().position;
    const std::size_t beforeFirst = closed ? last - 1 : 0;
    const std::size_t afterLast = closed ? 1 : last;
    Batcher::Quad quad{};
    for (std::size_t index = 0; index <= last; ++index) {
        const auto& [position, along] = path[index];
        const Vector3& before = path[index > 0 ? index - 1 : beforeFirst].position;
        const Vector3& after = path[index < last ? index + 1 : afterLast].position;
        const float halfWidth = glm::mix(startWidth, endWidth, along) * widthScale / 2;
        const Vector3 side = Sideways(before, position, after, batcher.View()) * halfWidth;
        const Color32 color = Color32::From(Lerp(startColor, endColor, along));
        // The last knot's two vertices become the first edge, swapped so that the corners run
        // around the quad. The first knot has no such edge yet, so it adds nothing.
        quad = {quad[3], quad[2], Vertex{position + side, {along, 1}, color},
                Vertex{position - side, {along, 0}, color}};
        if (index > 0) {
            batcher.AddQuad(quad);
        }
    }
}

std::vector<RibbonRenderer::Knot>& RibbonRenderer::TracedPath() const {
    static std::vector<Knot> path;
    path.clear();
    Path(path);
    return path;
}

} // namespace Com::Brenmoor
