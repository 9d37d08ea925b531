/*
 * Stores vertex lists and keeps what is derived from them in step. Each setter goes through
 * Replace, which raises the revision so that a change can be noticed; positions also renew the
 * bounds, and indices the highest index that IsDrawable tests.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Boxes.h"
#include <algorithm>

namespace Com::Brenmoor {

MeshPtr Mesh::Quad(Vector2 size) {
    const Vector2 half = size / 2.0F;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

template <typename T>
void Mesh::Replace(std::vector<T>& list, std::vector<T> value) {
    list = std::move(value);
    ++revision;
}

void Mesh::SetPositions(std::vector<Vector3> value) {
    Replace(positions, std::move(value));
    // Reads the member, because `value` has been moved from.
    bounds = BoundsAround(positions);
}

void Mesh::SetIndices(std::vector<std::uint32_t> value) {
    Replace(indices, std::move(value));
    // Kept so that IsDrawable need not search the list. An empty list has no maximum to ask for.
    highestIndex = indices.empty() ? 0 : std::ranges::max(indices);
}

void Mesh::SetUvs(std::vector<Vector2> value) {
    Replace(uvs, std::move(value));
}

void Mesh::SetColors(std::vector<Color> value) {
    Replace(colors, std::move(value));
}

void Mesh::SetFinishes(std::vector<MeshFinish> value) {
    Replace(finishes, std::move(value));
}

void Mesh::SetNormals(std::vector<Vector3> value) {
    Replace(normals, std::move(value));
}

std::vector<Vector3> Mesh::Normals() const {
    // Normals that do not match the positions in number are ignored as a whole.
    if (normals.size() == positions.size()) {
        return normals;
    }
    std::vector<Vector3> sums(positions.size(), Vector3(0));
    for (std::size_t at = 0; IsDrawable() && at + 2 < indices.size(); at += 3) {
        const Vector3& first = positions[indices[at]];
        // The cross product is twice the triangle's area long, so larger triangles pull a shared
        // normal further their way. For the corners of Quad it points to -z, the front.
        const Vector3 face = glm::cross(positions[indices[at + 1]] - first, positions[indices[at + 2]] - first);
        for (std::size_t corner = at; corner < at + 3; ++corner) {
            sums[indices[corner]] += face;
        }
    }
    for (Vector3& sum : sums) {
        const float length = glm::length(sum);
        // A vertex without a triangle, or whose faces cancel out, has no direction to normalise
        // and faces -z.
        sum = length > 0 ? sum / length : Vector3(0, 0, -1);
    }
    return sums;
}

} // namespace Com::Brenmoor
