/*
 * Turns a draw list into OpenGL calls. `Draw` uploads the list's shared vertices once and walks
 * the passes; each command goes through `Execute`, which picks a shader form, sets its inputs and
 * draws either a cached mesh or a range of the shared stream. Clips become a scissor box and
 * stencil marks, the latter drawn by `Execute` as well. OpenGL state carries over between
 * commands, and `hasDepth` carries over between the passes of a frame.
 */
#include "engine/render/gl/Rasteriser.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace Com::Brenmoor {

namespace {

const MaterialPtr& MaskMaterial() {
    static const auto material = std::make_shared<Material>("Mask");
    return material;
}

void SetEnabled(GLenum feature, bool enabled) {
    if (enabled) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

/// A command's own texture comes first, then its overrides, then its material.
const MaterialProperties& SourceOf(const DrawList::Command& command, std::string_view name) {
    return command.overrides.Has(name) ? command.overrides : *command.material;
}

TexturePtr TextureOf(const DrawList::Command& command, std::string_view name) {
    return command.texture && name == Material::MainTexture ? command.texture
                                                            : SourceOf(command, name).GetTexture(name);
}

} // namespace

// Creating the stream leaves its vertex array bound, so the `Describe` calls here shape its
// layout.
Rasteriser::Rasteriser() : stream(GpuGeometry::Create()) {
    GpuGeometry::Describe(Attribute::Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    GpuGeometry::Describe(Attribute::TexCoord, 2, sizeof(Vertex), offsetof(Vertex, uv));
    GpuGeometry::DescribeBytes(Attribute::Color, sizeof(Vertex), offsetof(Vertex, color));
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Rasteriser::Draw(const DrawList& list, int width, int height, RasterQuality quality) {
    cache.DropUnused();
    cache.SetMipLimit(quality.mipLimit);
    stream.Fill(std::as_bytes(std::span(list.vertices)), list.indices);
    target.Begin(width, height, quality.samples);
    hasDepth = false;
    for (const DrawList::Pass& pass : list.passes) {
        DrawPass(list, pass);
    }
    target.Resolve();
}

void Rasteriser::Finish() {
    glFinish();
}

void Rasteriser::CopyToWindow() {
    target.CopyToWindow();
}

Bitmap Rasteriser::Read(int x, int y, int width, int height) {
    return target.Read(x, y, width, height);
}

void Rasteriser::DrawPass(const DrawList& list, const DrawList::Pass& pass) {
    int clip = DrawList::NoClip;
    // `glClear` obeys the scissor box, so clipping goes off before the pass clears.
    ApplyClip(list, clip, pass.view);
    if (pass.clearColor) {
        glClearColor(pass.clearColor->r, pass.clearColor->g, pass.clearColor->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (pass.clearDepth) {
        hasDepth = false;
    }
    // Clearing and testing depth are costly in software, so a pass without models does neither.
    const auto isSolid = [](const DrawList::Command& command) { return command.material->Blend() == BlendMode::Solid; };
    if (!hasDepth && std::ranges::any_of(pass.commands, isSolid)) {
        // `glClear` leaves depth alone while the depth mask is off, and `ApplyBlend` turns it off
        // for commands that are not solid.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        hasDepth = true;
    }

    for (const DrawList::Command& command : pass.commands) {
        if (command.clip != clip) {
            clip = command.clip;
            ApplyClip(list, clip, pass.view);
        }
        Execute(command, pass.view);
    }
    // The scissor box would also cut the copy made by `Resolve`, so no clip may outlast the pass.
    ApplyClip(list, DrawList::NoClip, pass.view);
}

void Rasteriser::Execute(const DrawList::Command& command, const CameraView& view) {
    const ShaderProgram& program =
        Program(command.material->Shader(), TextureOf(command, Material::MainTexture) != nullptr);
    program.Use(view, command.toWorld);
    int unit = 0;
    for (const ShaderProgram::Input& input : program.Inputs()) {
        switch (input.kind) {
        case ShaderProgram::Kind::Number:
            glUniform1f(input.location, SourceOf(command, input.name).GetFloat(input.name));
            break;
        case ShaderProgram::Kind::Vector: {
            const Vector4 value = SourceOf(command, input.name).GetVector(input.name);
            glUniform4fv(input.location, 1, &value.x);
            break;
        }
        case ShaderProgram::Kind::Texture:
            // The unit is made active first, because `Bind` works on the active one.
            glActiveTexture(GL_TEXTURE0 + unit);
            cache.Bind(TextureOf(command, input.name));
            glUniform1i(input.location, unit++);
            break;
        }
    }

    ApplyBlend(command.material->Blend(), view);
    if (command.mesh) {
        // A mirroring transform, such as a scale of (-1, 1, 1) with determinant -1, reverses the
        // winding. Without the switch, culling would remove the faces that should show.
        glFrontFace(glm::determinant(glm::mat3(command.toWorld)) < 0 ? GL_CCW : GL_CW);
        // Rounds down to whole triangles: 8 indices give 6.
        const auto corners = static_cast<std::uint32_t>(command.mesh->Indices().size() / 3 * 3);
        cache.GeometryOf(command.mesh).Draw(0, corners);
    } else {
        glFrontFace(GL_CW);
        stream.Draw(command.triangles.first, command.triangles.count);
    }
}

// Shapes are gathered along the whole chain of parents, but only the innermost clip's box reaches
// the scissor, so that box must already lie within those of its parents.
void Rasteriser::ApplyClip(const DrawList& list, int index, const CameraView& view) {
    SetEnabled(GL_SCISSOR_TEST, index != DrawList::NoClip);
    std::vector<const DrawList::Clip*> shapes;
    for (int link = index; link != DrawList::NoClip; link = list.clips[link].parent) {
        if (!list.clips[link].isBox) {
            shapes.push_back(&list.clips[link]);
        }
    }
    if (index != DrawList::NoClip) {
        const glm::ivec2 corner(list.clips[index].box.min);
        const glm::ivec2 size(list.clips[index].box.Size());
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    SetEnabled(GL_STENCIL_TEST, !shapes.empty());
    if (shapes.empty()) {
        return;
    }

    // The stencil starts at 1. Each shape to stay inside raises what has passed so far; each to stay outside zeroes it.
    int passed = 1;
    glClearStencil(passed);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Take a shape to stay inside, then one to stay outside: the first raises its pixels from 1 to
    // 2, the second drops those it shares to 0, and `passed` ends at 2. The final test then keeps
    // just the pixels at 2.
    for (const DrawList::Clip* shape : shapes) {
        glStencilFunc(GL_EQUAL, passed, 0xFF);
        const GLenum mark = shape->outside ? GL_ZERO : GL_INCR;
        // The mark is the same whether the depth test passes or fails, so models already drawn
        // leave no holes in the mask.
        glStencilOp(GL_KEEP, mark, mark);
        Execute({.material = MaskMaterial(), .texture = shape->texture, .triangles = shape->triangles}, view);
        passed += shape->outside ? 0 : 1;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, passed, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Rasteriser::ApplyBlend(BlendMode blend, const CameraView& view) {
    const bool solid = blend == BlendMode::Solid;
    SetEnabled(GL_BLEND, blend != BlendMode::Replace);
    // The source is added whole because its colour is taken as premultiplied; at alpha 0.25, three
    // quarters of what lies below remain.
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_CULL_FACE, solid);
    // Other commands can be hidden by models only in a perspective view. They test depth without
    // writing it, so they never hide one another.
    SetEnabled(GL_DEPTH_TEST, solid || (hasDepth && !view.orthographic));
    glDepthMask(solid ? GL_TRUE : GL_FALSE);
}

const ShaderProgram& Rasteriser::Program(const std::string& shader, bool textured) {
    // If compiling throws, the slot stays empty and the next call tries again. Map entries do not
    // move, so the returned reference outlasts later additions.
    std::optional<ShaderProgram>& program = programs[shader][textured ? 1 : 0];
    if (!program) {
        program.emplace(shader, textured);
    }
    return *program;
}

} // namespace Com::Brenmoor
