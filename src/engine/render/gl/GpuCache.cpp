/*
 * Makes and refreshes the OpenGL copies of textures and meshes at the moment they are bound or
 * asked for. `Bind` creates a texture's storage once and then uploads the patches not yet sent;
 * `GeometryOf` refills the buffers when the mesh's revision has changed. The maps hold weak
 * pointers, so a copy never keeps its original alive, and `DropUnused` later frees the copies
 * whose original is gone. The context must be current for all of this.
 */
#include "engine/render/gl/GpuCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Com::Brenmoor {

namespace {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
    MeshFinish finish;
};

// Halving ends when the shorter side is down to one texel: for 256 by 64, `bit_width(64)` is 7, so
// the last level is at most 6, whatever `mipLevels` asks for.
int LastLevel(const Texture& texture) {
    const auto shortSide = static_cast<unsigned>(std::min(texture.Width(), texture.Height()));
    return std::min(texture.Options().mipLevels, static_cast<int>(std::bit_width(shortSide)) - 1);
}

/// Filtering premultiplied texels keeps the colour of clear ones from darkening an edge.
void Premultiply(Bitmap& bitmap) {
    for (Color32& texel : bitmap.Pixels()) {
        const auto scaled = [alpha = texel.a](int channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100.
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        if (texel.a < 255) {
            texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
        }
    }
}

Bitmap Halved(const Bitmap& bitmap) {
    // An odd last row or column is left out, so 5 by 4 becomes 2 by 2. A side of 1 gives an empty
    // bitmap, and the loop then reads nothing.
    Bitmap half(bitmap.Width() / 2, bitmap.Height() / 2);
    Color32* target = half.Pixels().data();
    for (int y = 0; y < half.Height() && half.Width() > 0; ++y) {
        const Color32* upper = &bitmap.At(0, 2 * y);
        const Color32* lower = &bitmap.At(0, 2 * y + 1);
        for (int x = 0; x < half.Width(); ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Color32::*channel) {
                return static_cast<std::uint8_t>(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            *target++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

unsigned CreateTexture(const Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const int lastLevel = LastLevel(texture);
    const GLint wrap = texture.Options().repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The size and the number of levels are fixed from here on. `UploadPatch` fills the same
    // levels because it asks `LastLevel` too.
    glTexStorage2D(GL_TEXTURE_2D, lastLevel + 1, GL_RGBA8, texture.Width(), texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lastLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return name;
}

/// Mip levels are made patch by patch, so that one new icon does not cost a pass over its whole atlas page.
void UploadPatch(const Texture& texture, const Texture::Patch& patch) {
    Bitmap texels = patch.pixels;
    texels.FlipRows();
    Premultiply(texels);
    // Patches count from the top and OpenGL from the bottom: in a height of 256, a patch at top 16
    // that is 32 high starts at row 208.
    const int bottom = texture.Height() - patch.top - patch.height;
    for (int level = 0; level <= LastLevel(texture); ++level) {
        if (level > 0) {
            texels = Halved(texels);
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.left >> level, bottom >> level, texels.Width(), texels.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, texels.Pixels().data());
    }
}

GpuGeometry CreateMeshGeometry() {
    const GpuGeometry geometry = GpuGeometry::Create();
    GpuGeometry::Describe(Attribute::Position, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    GpuGeometry::Describe(Attribute::Normal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    GpuGeometry::Describe(Attribute::TexCoord, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    GpuGeometry::Describe(Attribute::Color, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    GpuGeometry::Describe(Attribute::Finish, 4, sizeof(MeshVertex), offsetof(MeshVertex, finish));
    return geometry;
}

std::vector<MeshVertex> Interleave(const Mesh& mesh) {
    const std::vector<Vector3> normals = mesh.Normals();
    std::vector<MeshVertex> vertices;
    vertices.reserve(normals.size());
    for (std::size_t index = 0; index < normals.size(); ++index) {
        // Uvs, colours and finishes may be shorter than the normals; the gaps get (0, 0), white
        // and a default finish. Positions have no fallback and must be at least as long as the
        // normals.
        const auto entry = [index](const auto& list, auto fallback) {
            return index < list.size() ? list[index] : fallback;
        };
        vertices.push_back({mesh.Positions()[index], normals[index], entry(mesh.Uvs(), Vector2(0)),
                            entry(mesh.Colors(), Color{1, 1, 1, 1}), entry(mesh.Finishes(), MeshFinish{})});
    }
    return vertices;
}

void DropExpired(auto& copies, auto release) {
    // Expired keys can still be found and erased, since `owner_less` orders by the shared control
    // block, which outlives the object.
    std::erase_if(copies, [&](const auto& entry) {
        const bool expired = entry.first.expired();
        if (expired) {
            release(entry.second);
        }
        return expired;
    });
}

} // namespace

void GpuCache::Bind(const TexturePtr& texture) {
    if (!texture) {
        Bind(white);
        return;
    }
    TextureCopy& copy = textures[texture];
    if (copy.name == 0) {
        copy.name = CreateTexture(*texture);
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Uploads follow the order of writing, so a later patch covers an earlier one where they
    // overlap.
    for (; copy.patchCount < texture->PatchCount(); ++copy.patchCount) {
        UploadPatch(*texture, texture->PaintedPatch(copy.patchCount));
    }
    // A limit of 3 on a texture whose last level is 2 gives 2, because sampling must start at a
    // level that exists.
    const int baseLevel = texture->Options().reducible ? std::min(mipLimit, LastLevel(*texture)) : 0;
    if (std::exchange(copy.baseLevel, baseLevel) != baseLevel) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, baseLevel);
    }
}

const GpuGeometry& GpuCache::GeometryOf(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh);
    MeshCopy& copy = entry->second;
    if (isNew) {
        copy.geometry = CreateMeshGeometry();
    }
    // Stores the present revision while testing the old one, so the buffers are refilled after a
    // change and not at each draw.
    if (std::exchange(copy.revision, mesh->Revision()) != mesh->Revision()) {
        const std::vector<MeshVertex> vertices = Interleave(*mesh);
        copy.geometry.Fill(std::as_bytes(std::span(vertices)), mesh->Indices());
    }
    return copy.geometry;
}

void GpuCache::DropUnused() {
    DropExpired(textures, [](const TextureCopy& copy) { glDeleteTextures(1, &copy.name); });
    DropExpired(meshes, [](const MeshCopy& copy) { copy.geometry.Delete(); });
}

} // namespace Com::Brenmoor
