#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuGeometry.h"

#include <map>
#include <memory>

namespace Com::Brenmoor {

/// The graphics context's copies of textures and meshes: made when first drawn, kept up to date, and dropped once the
/// original is gone.
class GpuCache {
public:
    /// Binds to the active texture unit. No texture means a white one.
    void Bind(const TexturePtr& texture);
    const GpuGeometry& GeometryOf(const MeshPtr& mesh);

    void SetMipLimit(int levels) { mipLimit = levels; }
    void DropUnused();

private:
    struct TextureCopy {
        unsigned name = 0;
        std::size_t patchCount = 0;
        int baseLevel = 0;
    };

    struct MeshCopy {
        GpuGeometry geometry;
        std::uint64_t revision = 0;
    };

    template <typename Original, typename Copy>
    using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

    Copies<Texture, TextureCopy> textures;
    Copies<Mesh, MeshCopy> meshes;
    TexturePtr white = Texture::Create(Bitmap(1, 1, {255, 255, 255, 255}));
    int mipLimit = 0;
};

} // namespace Com::Brenmoor
