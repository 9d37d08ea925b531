#pragma once

#include "base/Color.h"
#include "base/Vectors.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace Com::Brenmoor {

/// A corner of a batched triangle. The colour is not premultiplied.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

/// A list of plain values that hands out room for several at once, to be filled through a pointer. A vector appended to
/// value by value has its ends read back from memory after every vertex, whose colour bytes might alias anything, and
/// its inserts and resizes are calls of their own. Its storage is kept when it is emptied.
template <typename T>
class PlainList {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    /// The room holds until the next call.
    T* Extend(std::size_t count) {
        if (storage.size() - used < count) {
            storage.resize(std::max(storage.size() * 2, used + count));
        }
        T* room = storage.data() + used;
        used += count;
        return room;
    }

    void clear() { used = 0; }

    std::size_t size() const { return used; }
    bool empty() const { return used == 0; }
    const T* data() const { return storage.data(); }
    const T* begin() const { return storage.data(); }
    const T* end() const { return storage.data() + used; }
    const T& operator[](std::size_t index) const { return storage[index]; }

private:
    std::vector<T> storage;
    std::size_t used = 0;
};

/// A camera at one moment. As it stands, it shows the square from (-1, -1) to (1, 1) on the whole screen.
struct CameraView {
    Matrix4 worldToView{1};
    Matrix4 viewProjection{1};
    Vector3 position{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    Vector2 pixelSize{1, 1};
    bool orthographic = true;
};

/// A frame as plain data: what the batcher writes and the rasteriser reads. It keeps alive everything it refers to.
struct DrawList {
    static constexpr int NoClip = -1;

    /// A run of `indices`.
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// A shape that drawing stays inside (or outside) of, on top of the limits of its parent.
    struct Clip {
        int parent;
        Range triangles;
        TexturePtr texture;
        bool outside;
        /// The pixels beyond which nothing gets through this clip and its parents.
        Rect box;
        /// Whether the box says it all, so that the triangles need not be drawn.
        bool isBox;
    };

    /// One draw call: either a run of the shared triangles, which are in world space, or a mesh.
    struct Command {
        MaterialPtr material;
        MaterialProperties overrides;
        /// Takes the place of "_MainTex".
        TexturePtr texture;
        int clip = NoClip;
        Range triangles;
        MeshPtr mesh;
        Matrix4 toWorld{1};
    };

    /// What one camera draws.
    struct Pass {
        CameraView view;
        std::optional<Color> clearColor;
        bool clearDepth = false;
        std::vector<Command> commands;
    };

    PlainList<Vertex> vertices;
    PlainList<std::uint32_t> indices;
    std::vector<Clip> clips;
    std::vector<Pass> passes;
};

} // namespace Com::Brenmoor
