/*
 * Turns quads, triangles, sprites and meshes into the vertices, indices, clips and commands of a
 * draw list. The drawing methods write geometry first and then call Commit, which extends the last
 * command or starts another; meshes get a command of their own. Clip shapes go into the same index
 * list but are never committed, so they belong to their clip alone. BeginPass must come before
 * anything is added or clipped, because commands and the view are taken from the last pass. The
 * current material, texture and overrides outlive a pass, while clips do not.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Com::Brenmoor {

namespace {

/// Where the four lines of a nine-slice cross one axis.
using Stops = std::array<float, 4>;

/// How local positions map to pixels, for an object that lies square to the screen.
struct PixelMapping {
    // A local coordinate times `scale` plus `offset` gives its pixel on that axis. The scale is
    // negative where the object is mirrored.
    Vector2 scale;
    Vector2 offset;
};

std::optional<PixelMapping> SquareMapping(const CameraView& view, const Matrix4& toWorld) {
    if (!view.orthographic) {
        return std::nullopt;
    }
    const Matrix4 toClip = view.viewProjection * toWorld;
    const auto runsAlong = [&](int axis) {
        constexpr float Tolerance = 1e-5F;
        // Moving along one local axis must leave the other screen axis unchanged. The strict
        // comparison also rejects an axis of zero length, so `Snap` can divide by the scale.
        return std::abs(toClip[axis][1 - axis]) < Tolerance * std::abs(toClip[axis][axis]);
    };
    if (!runsAlong(0) || !runsAlong(1)) {
        return std::nullopt;
    }
    const Vector2 half = view.pixelSize / 2.0F;
    return PixelMapping{Vector2(toClip[0][0], toClip[1][1]) * half, (Vector2(toClip[3]) + 1.0F) * half};
}

/// Borders that do not fit shrink together.
Stops Slice(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Start 0, length 10 and borders 8 and 12 give a fit of 0.5 and stops 0, 4, 4, 10. A negative
    // length makes the fit negative, so the borders still point inwards on a mirrored sprite.
    const float fit = std::copysign(borders > std::abs(length) ? std::abs(length) / borders : 1.0F, length);
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

/// Rounds the borders' widths rather than their inner edges, so that opposite sides of a frame stay alike.
Stops Snap(const Stops& stops, float scale, float offset) {
    const float start = std::round(stops[0] * scale + offset);
    const float end = std::round(stops[3] * scale + offset);
    // Less than a pixel remains here, and snapping would make the sprite vanish.
    if (start == end) {
        return stops;
    }
    // Stops 0, 1.4, 8.6, 10 with scale 1 and offset 0.3 become pixels 0, 1, 9, 10. Rounding the
    // inner edges themselves would give 2 and 9, a border of two pixels facing one of one. `Slice`
    // also shrinks borders that no longer fit once rounded.
    const Stops pixels = Slice(start, end - start, std::abs(std::round((stops[1] - stops[0]) * scale)),
                               std::abs(std::round((stops[3] - stops[2]) * scale)));
    Stops snapped;
    std::ranges::transform(pixels, snapped.begin(), [&](float pixel) { return (pixel - offset) / scale; });
    return snapped;
}

/// The smallest box of pixels around some points as the camera projects them, before the division by w; the whole
/// screen if one of them is behind the camera.
template <typename ClipPoints>
Rect PixelBox(const CameraView& view, const ClipPoints& points) {
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    for (const Vector4& projected : points) {
        // Dividing by a w of zero or less would give a meaningless position, so the answer errs on
        // the large side.
        if (projected.w <= 0) {
            return {Vector2(0), view.pixelSize};
        }
        const Vector2 pixel = (Vector2(projected) / projected.w + 1.0F) * 0.5F * view.pixelSize;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high};
}

std::array<Vector4, 4> Projected(const CameraView& view, const Batcher::Quad& corners) {
    std::array<Vector4, 4> projected;
    std::ranges::transform(corners, projected.begin(),
                           [&](const Vertex& corner) { return view.viewProjection * Vector4(corner.position, 1); });
    return projected;
}

/// The projection is linear, so one corner and the three edges give all eight at a fraction of the cost.
std::array<Vector4, 8> Projected(const CameraView& view, const Bounds& bounds) {
    const Vector3 size = bounds.Size();
    const Vector4 low = view.viewProjection * Vector4(bounds.min, 1);
    // The edges are directions and use the matrix columns alone. The translation is already in
    // `low` and must be counted once.
    const Vector4 x = view.viewProjection[0] * size.x;
    const Vector4 y = view.viewProjection[1] * size.y;
    const Vector4 z = view.viewProjection[2] * size.z;
    return {low, low + x, low + y, low + x + y, low + z, low + x + z, low + y + z, low + x + y + z};
}

Batcher::Quad Corners(const Matrix4& toWorld, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color32 color) {
    // The first two columns are the local axes in world space. The third is not needed, since the
    // rectangle lies at local z = 0.
    const Vector3 xAxis(toWorld[0]);
    const Vector3 yAxis(toWorld[1]);
    const Vector3 origin = Vector3(toWorld[3]) + xAxis * rect.min.x + yAxis * rect.min.y;
    const Vector3 across = xAxis * rect.Width();
    const Vector3 top = origin + yAxis * rect.Height();
    return {{{origin, uvMin, color},
             {top, {uvMin.x, uvMax.y}, color},
             {top + across, uvMax, color},
             {origin + across, {uvMax.x, uvMin.y}, color}}};
}

/// The two triangles of a quad, which turn the same way.
void WriteTriangles(PlainList<std::uint32_t>& indices, std::uint32_t bottomLeft, std::uint32_t topLeft,
                    std::uint32_t topRight, std::uint32_t bottomRight) {
    std::uint32_t* index = indices.Extend(6);
    index[0] = bottomLeft;
    index[1] = topLeft;
    index[2] = topRight;
    index[3] = bottomLeft;
    index[4] = topRight;
    index[5] = bottomRight;
}

// Covers everything from `first` to the end of the list, so it must be called before other indices
// are appended.
DrawList::Range RangeFrom(std::size_t first, const DrawList& list) {
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(list.indices.size() - first)};
}

} // namespace

Batcher::Batcher(DrawList& list) : list(list) {
    // The counts have to be read before the passes are cleared below.
    for (const DrawList::Pass& pass : list.passes) {
        commandCounts.push_back(pass.commands.size());
    }
    list.vertices.clear();
    list.indices.clear();
    list.clips.clear();
    list.passes.clear();
}

void Batcher::BeginPass(const CameraView& view, std::optional<Color> clearColor, bool clearDepth) {
    list.passes.push_back({.view = view, .clearColor = clearColor, .clearDepth = clearDepth});
    // The matrix type promises no safe move, so a growing list copies every command and its values. A frame is much
    // like the one before, which tells how much room each pass will want.
    const std::size_t pass = list.passes.size() - 1;
    list.passes.back().commands.reserve(pass < commandCounts.size() ? commandCounts[pass] : 0);
    ClearClips();
    // `ClearClips` leaves this flag alone when no clip was set, and a new pass has no last command
    // to match.
    lookIsLast = false;
}

void Batcher::Use(const MaterialPtr& newMaterial, const TexturePtr& newTexture,
                  const MaterialProperties* newOverrides) {
    // Most renderers share their material with the one before, and skipping the copy spares two atomic counts.
    if (const MaterialPtr& wanted = newMaterial ? newMaterial : Material::Default(); material != wanted) {
        material = wanted;
        lookIsLast = false;
    }
    // A new texture leaves `lookIsLast` standing because `Commit` compares textures every time.
    if (texture != newTexture) {
        texture = newTexture;
    }
    if (newOverrides && !newOverrides->Empty()) {
        // Clearing the flag does not force a new command. It makes `Commit` compare the overrides
        // by value, so equal ones can still share a draw call.
        overrides = *newOverrides;
        lookIsLast = false;
    } else if (!overrides.Empty()) {
        overrides.Clear();
        lookIsLast = false;
    }
}

void Batcher::UseTexture(const TexturePtr& newTexture) {
    if (texture != newTexture) {
        texture = newTexture;
    }
}

// Drops the whole chain at once. The clip records stay in the list, where commands already made
// refer to them by index.
void Batcher::ClearClips() {
    if (clip != DrawList::NoClip) {
        clip = DrawList::NoClip;
        lookIsLast = false;
    }
}

void Batcher::AddQuad(const Quad& corners) {
    const std::size_t first = list.indices.size();
    WriteQuad(corners);
    Commit(texture, first);
}

void Batcher::AddQuad(const Matrix4& toWorld, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color32 color) {
    AddQuad(Corners(toWorld, rect, uvMin, uvMax, color));
}

void Batcher::AddTriangles(const Matrix4& toWorld, std::span<const Vertex> vertices,
                           std::span<const std::uint32_t> indices) {
    // Besides saving work, this guards the search for the largest index, which needs at least one.
    if (indices.empty()) {
        return;
    }
    // Checked before anything is written, so a throw leaves the list as it was.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("The indices do not describe triangles over the vertices");
    }
    const std::size_t first = list.indices.size();
    // Taken before the vertices are appended: with 100 already in the list, indices 0, 1, 2 become
    // 100, 101, 102.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    std::ranges::transform(vertices, list.vertices.Extend(vertices.size()), [&](const Vertex& vertex) {
        return Vertex{Vector3(toWorld * Vector4(vertex.position, 1)), vertex.uv, vertex.color};
    });
    std::ranges::transform(indices, list.indices.Extend(indices.size()),
                           [base](std::uint32_t index) { return base + index; });
    Commit(texture, first);
}

void Batcher::AddMesh(const Matrix4& toWorld, const MeshPtr& mesh) {
    if (mesh && mesh->IsDrawable()) {
        list.passes.back().commands.push_back({material, overrides, texture, clip, {}, mesh, toWorld});
        // The next triangles must take the full comparison in `Commit`, which refuses to extend a
        // mesh command.
        lookIsLast = false;
    }
}

void Batcher::AddSprite(const Matrix4& toWorld, const Sprite& sprite, const Rect& rect, const Color& tint,
                        float unitsPerTexel) {
    const Color32 color = Color32::From(tint);
    // Tested after the conversion to 8 bits, so a tint too faint to keep any alpha writes nothing.
    if (color.a == 0) {
        return;
    }
    const std::size_t first = list.indices.size();
    WriteSprite(toWorld, sprite, rect, color, unitsPerTexel);
    Commit(sprite.texture, first);
}

void Batcher::PushClip(const Matrix4& toWorld, const Rect& rect, const Sprite* shape, float unitsPerTexel,
                       bool outside) {
    const Quad corners = Corners(toWorld, rect, {0, 0}, {1, 1}, {});
    // A plain rectangle square to the screen is described fully by its pixel box and needs no
    // geometry. A shape, a tilted rectangle or an outside clip has to be drawn.
    const bool isBox = !shape && !outside && SquareMapping(View(), toWorld);
    const std::size_t first = list.indices.size();
    if (shape) {
        WriteSprite(toWorld, *shape, rect, {}, unitsPerTexel);
    } else if (!isBox) {
        WriteQuad(corners);
    }

    // The box starts as that of the enclosing clips. An outside clip keeps it unchanged, as what
    // it lets through may lie anywhere in there.
    auto [low, high] = VisiblePixels();
    if (!outside) {
        const auto [ownLow, ownHigh] = PixelBox(View(), Projected(View(), corners));
        // `low` comes first because `high` depends on it. If 0 to 100 is visible and the rectangle
        // covers 150 to 200, both end at 100: an empty box, never an inverted one.
        low = glm::min(glm::max(low, glm::round(ownLow)), high);
        high = glm::max(low, glm::min(high, glm::round(ownHigh)));
    }
    list.clips.push_back({clip, RangeFrom(first, list), shape ? shape->texture : nullptr, outside, {low, high}, isBox});
    clip = static_cast<int>(list.clips.size()) - 1;
    lookIsLast = false;
}

void Batcher::PopClip() {
    // Clips form a chain through their parents, so popping steps back without removing the record,
    // which commands may still use.
    clip = list.clips.at(clip).parent;
    lookIsLast = false;
}

bool Batcher::MayShow(const Bounds& worldBounds) const {
    // Compares boxes only, so it may say yes to something hidden by a clip's shape. Bounds that
    // merely touch the visible box count as showing.
    const auto [low, high] = PixelBox(View(), Projected(View(), worldBounds));
    const auto [visibleLow, visibleHigh] = VisiblePixels();
    return high.x >= visibleLow.x && low.x <= visibleHigh.x && high.y >= visibleLow.y && low.y <= visibleHigh.y;
}

void Batcher::Commit(const TexturePtr& shown, std::size_t firstIndex) {
    const DrawList::Range added = RangeFrom(firstIndex, list);
    std::vector<DrawList::Command>& commands = list.passes.back().commands;
    if (!commands.empty()) {
        DrawList::Command& last = commands.back();
        // Indices must follow on without a gap, and geometry written for a clip makes one. A
        // command with range 0 to 12 takes in 6 more indices starting at 12 and then counts 18.
        // Without the shortcut the full look is compared, so pushing and popping a box clip with
        // nothing drawn in between does not split a batch.
        if (last.triangles.first + last.triangles.count == added.first && last.texture == shown &&
            (lookIsLast ||
             (!last.mesh && last.material == material && last.clip == clip && last.overrides == overrides))) {
            last.triangles.count += added.count;
            lookIsLast = true;
            return;
        }
    }
    commands.push_back({material, overrides, shown, clip, added});
    lookIsLast = true;
}

void Batcher::WriteQuad(const Quad& corners) {
    // Leaves the commit to the caller, which lets `PushClip` use the same geometry for a clip.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    std::ranges::copy(corners, list.vertices.Extend(corners.size()));
    WriteTriangles(list.indices, base, base + 1, base + 2, base + 3);
}

void Batcher::WriteSprite(const Matrix4& toWorld, const Sprite& sprite, const Rect& rect, Color32 color,
                          float unitsPerTexel) {
    if (unitsPerTexel <= 0) {
        WriteQuad(Corners(toWorld, rect, sprite.uvMin, sprite.uvMax, color));
        return;
    }

    const SliceBorder& border = sprite.border;
    // Borders are given in texels: 8 of them at 0.5 units per texel are 4 units wide.
    Stops xs = Slice(rect.min.x, rect.Width(), border.left * unitsPerTexel, border.right * unitsPerTexel);
    Stops ys = Slice(rect.min.y, rect.Height(), border.bottom * unitsPerTexel, border.top * unitsPerTexel);
    if (const std::optional<PixelMapping> mapping = SquareMapping(View(), toWorld)) {
        xs = Snap(xs, mapping->scale.x, mapping->offset.x);
        ys = Snap(ys, mapping->scale.y, mapping->offset.y);
    }
    const Vector2 uvSize = sprite.uvMax - sprite.uvMin;
    const Vector2 texel = uvSize / sprite.texels;
    // The same cuts in texture coordinates, unaffected by the scale or the snapping. For 32 texels
    // between 0.25 and 0.5, borders of 8 cut at 0.3125 and 0.4375.
    const Stops us = Slice(sprite.uvMin.x, uvSize.x, border.left * texel.x, border.right * texel.x);
    const Stops vs = Slice(sprite.uvMin.y, uvSize.y, border.bottom * texel.y, border.top * texel.y);

    // The cells share their vertices, so that rounding cannot open a crack between them.
    constexpr std::uint32_t Side = std::tuple_size_v<Stops>;
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    Vertex* corner = list.vertices.Extend(Side * Side);
    for (std::uint32_t row = 0; row < Side; ++row) {
        for (std::uint32_t column = 0; column < Side; ++column) {
            *corner++ = {
                Vector3(toWorld[3] + toWorld[0] * xs[column] + toWorld[1] * ys[row]), {us[column], vs[row]}, color};
        }
    }
    for (std::uint32_t row = 1; row < Side; ++row) {
        for (std::uint32_t column = 1; column < Side; ++column) {
            // Cells without area are left out, such as the left column of a sprite with no left
            // border. Testing for inequality rather than order keeps mirrored cells.
            if (xs[column - 1] != xs[column] && ys[row - 1] != ys[row]) {
                // Vertices run row by row from the bottom left. Row 1, column 1 has its top right
                // at base + 5 and its bottom left at base + 0.
                const std::uint32_t topRight = base + row * Side + column;
                const std::uint32_t bottomLeft = topRight - Side - 1;
                WriteTriangles(list.indices, bottomLeft, topRight - 1, topRight, bottomLeft + 1);
            }
        }
    }
}

Rect Batcher::VisiblePixels() const {
    if (clip == DrawList::NoClip) {
        return {Vector2(0), View().pixelSize};
    }
    // Already cut down by the enclosing clips when it was pushed, so the parents need no visit.
    return list.clips[clip].box;
}

} // namespace Com::Brenmoor
