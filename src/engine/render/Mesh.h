#pragma once

#include "base/Color.h"
#include "base/Vectors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Com::Brenmoor {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// What a vertex of a lit model is made of. Each weight runs from 0 to 1.
struct MeshFinish {
    /// How far the material's "_Primary" and "_Secondary" paints replace the vertex colour. Paint is still shaded by
    /// the vertex colour, so white shows it pure.
    float primary = 0;
    float secondary = 0;
    /// How far the vertex shines in its own colour, whatever the light: engines and windows.
    float emissive = 0;
    float gloss = 0.5F;
};

/// Triangles over a list of vertices. Only the positions are required: a list that is shorter than they are is filled
/// up with white, (0, 0) or the plain finish. The front of a triangle is the side from which it runs clockwise.
class Mesh {
public:
    /// A rectangle around the origin in the x-y plane that faces -z and shows the whole texture.
    static MeshPtr Quad(Vector2 size = {1, 1});

    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vector3> value);

    /// Three vertex numbers a triangle.
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    void SetIndices(std::vector<std::uint32_t> value);

    const std::vector<Vector2>& Uvs() const { return uvs; }
    void SetUvs(std::vector<Vector2> value);

    const std::vector<Color>& Colors() const { return colors; }
    void SetColors(std::vector<Color> value);

    const std::vector<MeshFinish>& Finishes() const { return finishes; }
    void SetFinishes(std::vector<MeshFinish> value);

    /// The normals that were set, or else each vertex's average of the triangles that share it: faces with vertices
    /// of their own look flat.
    std::vector<Vector3> Normals() const;
    void SetNormals(std::vector<Vector3> value);

    const Bounds& LocalBounds() const { return bounds; }
    /// Whether there is a triangle, and every index names a vertex. Other meshes are not drawn.
    bool IsDrawable() const { return indices.size() >= 3 && highestIndex < positions.size(); }
    /// Grows with every change.
    std::uint64_t Revision() const { return revision; }

    std::string name;

private:
    template <typename T>
    void Replace(std::vector<T>& list, std::vector<T> value);

    std::vector<Vector3> positions;
    std::vector<std::uint32_t> indices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<MeshFinish> finishes;
    std::vector<Vector3> normals;
    Bounds bounds{};
    std::uint32_t highestIndex = 0;
    std::uint64_t revision = 0;
};

} // namespace Com::Brenmoor
