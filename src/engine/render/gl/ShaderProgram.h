#pragma once

#include "engine/render/DrawList.h"

#include <string>
#include <vector>

namespace Com::Brenmoor {

/// The vertex inputs that a shader may declare, as `position`, `texCoord`, `color`, `normal` and `finish`.
enum class Attribute : unsigned { Position, TexCoord, Color, Normal, Finish };

/// A compiled shader from `assets/shaders`. The sources carry no version line, and see `TEXTURED` defined when there
/// is a main texture. They may declare the uniforms `toClip`, `toView`, `normalToView`, `perspective` (0 or 1) and
/// `time` (game seconds); those whose names begin with an underscore come from the material.
class ShaderProgram {
public:
    enum class Kind { Number, Vector, Texture };

    /// A uniform that comes from the material.
    struct Input {
        std::string name;
        int location;
        Kind kind;
    };

    /// Throws, with the compiler's words, for a shader that is missing or faulty.
    ShaderProgram(const std::string& name, bool textured);

    /// Makes it the current program, and tells it where the geometry is.
    void Use(const CameraView& view, const Matrix4& toWorld) const;
    const std::vector<Input>& Inputs() const { return inputs; }

private:
    void FindUniforms();

    unsigned program = 0;
    int toClip = -1;
    int toView = -1;
    int normalToView = -1;
    int perspective = -1;
    int time = -1;
    std::vector<Input> inputs;
};

} // namespace Com::Brenmoor
