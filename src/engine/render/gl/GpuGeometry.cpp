/*
 * Wraps a vertex array with its vertex and index buffers. `Create` leaves all three bound, so the
 * `Describe` calls must follow before another geometry is bound; after that `Fill` replaces the
 * content and `Draw` reads it.
 */
#include "engine/render/gl/GpuGeometry.h"

#include <GLES3/gl3.h>

namespace Com::Brenmoor {

namespace {

/// OpenGL takes offsets into buffers as pointers.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void Point(Attribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    const auto index = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), AsPointer(offset));
}

} // namespace

GpuGeometry GpuGeometry::Create() {
    GpuGeometry geometry;
    glGenVertexArrays(1, &geometry.layout);
    glGenBuffers(1, &geometry.vertexBuffer);
    glGenBuffers(1, &geometry.indexBuffer);
    // Bound before the buffers, because the index buffer's binding is recorded in whichever vertex
    // array is bound at the time.
    glBindVertexArray(geometry.layout);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer);
    return geometry;
}

void GpuGeometry::Describe(Attribute attribute, int floats, std::size_t stride, std::size_t offset) {
    Point(attribute, floats, GL_FLOAT, stride, offset);
}

void GpuGeometry::DescribeBytes(Attribute attribute, std::size_t stride, std::size_t offset) {
    Point(attribute, 4, GL_UNSIGNED_BYTE, stride, offset);
}

void GpuGeometry::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
    glBindVertexArray(layout);
    // The vertex array remembers its index buffer but not the `GL_ARRAY_BUFFER` binding, so only
    // this one has to be bound again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void GpuGeometry::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(layout);
    // The start is given in bytes: index 6 lies at offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(std::uint32_t)));
}

// The handles keep their values, so neither this object nor a copy of it may be used afterwards.
void GpuGeometry::Delete() const {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

} // namespace Com::Brenmoor
