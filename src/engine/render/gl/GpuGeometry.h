#pragma once

#include "engine/render/gl/ShaderProgram.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Com::Brenmoor {

/// The handles of a vertex buffer, its index buffer and their layout.
class GpuGeometry {
public:
    /// The `Describe` calls that follow apply to the new geometry.
    static GpuGeometry Create();
    static void Describe(Attribute attribute, int floats, std::size_t stride, std::size_t offset);
    /// Four bytes, which the shader sees as numbers from 0 to 1.
    static void DescribeBytes(Attribute attribute, std::size_t stride, std::size_t offset);

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;
    void Delete() const;

private:
    unsigned layout = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

} // namespace Com::Brenmoor
