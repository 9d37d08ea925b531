#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <array>
#include <span>
#include <vector>

namespace Com::Brenmoor {

/// Takes what renderers draw, back to front, and writes it into a draw list. Consecutive triangles with the same
/// material, texture and clip become one draw call, whichever renderers they came from.
class Batcher {
public:
    /// Bottom left, top left, top right, bottom right.
    using Quad = std::array<Vertex, 4>;

    /// Empties the list, keeping its storage.
    explicit Batcher(DrawList& list);

    void BeginPass(const CameraView& view, std::optional<Color> clearColor = {}, bool clearDepth = false);
    const CameraView& View() const { return list.passes.back().view; }

    /// Sets the look of what is added next. Without a texture, the material's own is used.
    /// A renderer's material and overrides are already in use when its `Draw` is called.
    void Use(const MaterialPtr& newMaterial, const TexturePtr& newTexture = nullptr,
             const MaterialProperties* newOverrides = nullptr);
    void UseTexture(const TexturePtr& newTexture);

    /// The corners are in world space.
    void AddQuad(const Quad& corners);
    void AddQuad(const Matrix4& toWorld, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color32 color);
    void AddTriangles(const Matrix4& toWorld, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void AddMesh(const Matrix4& toWorld, const MeshPtr& mesh);

    /// Stretches a sprite over a rectangle; swapped sides mirror it. With `unitsPerTexel` above 0 the
    /// sprite's border keeps that scale, and where it lies square to the screen its edges fall on whole pixels.
    void AddSprite(const Matrix4& toWorld, const Sprite& sprite, const Rect& rect, const Color& tint,
                   float unitsPerTexel = 0);

    /// Until the matching `PopClip`, draws only inside the rectangle (or only outside it), and within the clips pushed
    /// before. With a `shape`, only the mostly opaque part of that sprite counts as inside.
    void PushClip(const Matrix4& toWorld, const Rect& rect, const Sprite* shape = nullptr, float unitsPerTexel = 0,
                  bool outside = false);
    void PopClip();
    void ClearClips();

    /// False if nothing within the bounds can reach the screen through the present clips. Asking is optional.
    bool MayShow(const Bounds& worldBounds) const;

private:
    /// Credits the indices from `firstIndex` on to the last command, or to a new one if the look has changed.
    void Commit(const TexturePtr& shown, std::size_t firstIndex);
    void WriteQuad(const Quad& corners);
    void WriteSprite(const Matrix4& toWorld, const Sprite& sprite, const Rect& rect, Color32 color,
                     float unitsPerTexel);
    Rect VisiblePixels() const;

    DrawList& list;
    MaterialPtr material = Material::Default();
    TexturePtr texture;
    MaterialProperties overrides;
    int clip = DrawList::NoClip;
    /// Whether the last command was made with the present material, overrides and clip, so that new triangles that
    /// follow on from it need only match its texture.
    bool lookIsLast = false;
    /// How many commands each pass of the list held before it was emptied.
    std::vector<std::size_t> commandCounts;
};

} // namespace Com::Brenmoor
