/*
 * Compiles a vertex and a fragment shader into one program, plain or textured, and sets the
 * uniforms that come from the view, the object and the clock. Uniforms whose name begins with an
 * underscore are listed as inputs for the caller to fill. `Use` must come before that, because
 * `glUniform` calls go to the program in use.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/scene/Time.h"
#include "platform/Assets.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Com::Brenmoor {

namespace {

/// In the order of `Attribute`.
constexpr std::array AttributeNames{"position", "texCoord", "color", "normal", "finish"};

std::string VertexSource(const std::string& name) {
    const std::string own = "shaders/" + name + ".vert";
    return Assets::Read(std::filesystem::exists(Assets::Path(own)) ? own : "shaders/Unlit.vert");
}

std::string InfoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Gives the compiler's remarks. Whether they matter shows when the program is linked.
std::string AddStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string remarks = InfoLog(shader, glGetShaderInfoLog);
    // This only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    return remarks;
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& name, bool textured) {
    const std::string vertex = VertexSource(name);
    const std::string fragment = Assets::Read("shaders/" + name + ".frag");
    const std::string preamble =
        std::string("#version 300 es\nprecision highp float;\n") + (textured ? "#define TEXTURED\n" : "") + "#line 1\n";
    program = glCreateProgram();
    std::string remarks = AddStage(program, GL_VERTEX_SHADER, preamble + vertex);
    remarks += AddStage(program, GL_FRAGMENT_SHADER, preamble + fragment);
    // Gives the attributes the numbers that `GpuGeometry` uses. It takes effect at linking, so it
    // must come before `glLinkProgram`.
    for (GLuint index = 0; index < AttributeNames.size(); ++index) {
        glBindAttribLocation(program, index, AttributeNames[index]);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        remarks += InfoLog(program, glGetProgramInfoLog);
        // A constructor that throws gets no destructor call, so the program is freed here.
        glDeleteProgram(program);
        throw std::runtime_error("The shader " + name + " does not compile: " + remarks);
    }
    FindUniforms();
}

void ShaderProgram::Use(const CameraView& view, const Matrix4& toWorld) const {
    // Wrapped, because a float of many hours is too coarse to animate with.
    constexpr double TimePeriod = 3600;
    glUseProgram(program);
    const Matrix4 clipMatrix = view.viewProjection * toWorld;
    glUniformMatrix4fv(toClip, 1, GL_FALSE, &clipMatrix[0].x);
    glUniform1f(perspective, view.orthographic ? 0.0F : 1.0F);
    // A game time of 7205.5 gives 5.5. An effect passes the wrap without a jump only if it repeats
    // a whole number of times in 3600 seconds.
    glUniform1f(time, static_cast<float>(std::fmod(Time::GameTime(), TimePeriod)));
    if (toView >= 0 || normalToView >= 0) {
        const Matrix4 viewMatrix = view.worldToView * toWorld;
        // The inverse transpose keeps normals at right angles under uneven scales: with (2, 1, 1)
        // the normal (1, 1, 0) becomes (0.5, 1, 0), and the edge (1, -1, 0) becomes (2, -1, 0), so
        // their product is still 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(viewMatrix)));
        glUniformMatrix4fv(toView, 1, GL_FALSE, &viewMatrix[0].x);
        glUniformMatrix3fv(normalToView, 1, GL_FALSE, &normalMatrix[0].x);
    }
}

void ShaderProgram::FindUniforms() {
    toClip = glGetUniformLocation(program, "toClip");
    toView = glGetUniformLocation(program, "toView");
    normalToView = glGetUniformLocation(program, "normalToView");
    perspective = glGetUniformLocation(program, "perspective");
    time = glGetUniformLocation(program, "time");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        if (name[0] == '_') {
            // A type other than float or sampler2D counts as a vector, which the rasteriser sends
            // as four floats, so it must be a vec4.
            const Kind valueKind = type == GL_FLOAT ? Kind::Number : Kind::Vector;
            inputs.push_back({name.data(), glGetUniformLocation(program, name.data()),
                              type == GL_SAMPLER_2D ? Kind::Texture : valueKind});
        }
    }
}

} // namespace Com::Brenmoor
