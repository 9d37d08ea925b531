#pragma once

#include "base/Color.h"
#include "base/Vectors.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Com::Brenmoor {

/// Values for a shader's uniforms, by name. A uniform that nobody sets is white if it is a vector or a texture, and 0
/// if it is a number; "_Tiling" leaves the texture as it is.
///
/// Copies share their values until one of them is changed, since every draw call takes a copy of its renderer's.
class MaterialProperties {
public:
    using Value = std::variant<float, Vector4, TexturePtr>;

    static constexpr std::string_view MainTexture = "_MainTex";
    /// The scale (x, y) and offset (z, w) of the texture coordinates.
    static constexpr std::string_view Tiling = "_Tiling";

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, TexturePtr value);
    void SetTiling(Vector2 scale, Vector2 offset = {0, 0});

    /// These give what the shader would see if nothing else were set.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const;
    bool Empty() const { return !entries || entries->empty(); }
    void Clear() { entries.reset(); }

    bool operator==(const MaterialProperties& other) const;

private:
    using Entries = std::vector<std::pair<std::string, Value>>;

    void Set(std::string_view name, Value value);
    template <typename T>
    T Get(std::string_view name, T fallback) const;
    const std::pair<std::string, Value>* Find(std::string_view name) const;

    /// Never shared with a copy while it is being changed.
    std::shared_ptr<Entries> entries;
};

enum class BlendMode {
    /// Covers what is behind by its alpha.
    Alpha,
    /// Adds light and never darkens.
    Additive,
    /// As `Alpha`, but for closed models: it hides what is behind it, and its back faces are not drawn.
    Solid,
    /// Overwrites the picture, which is the cheapest way to draw a backdrop.
    Replace,
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface is drawn: a shader, a way of blending, and the shader's values. Renderers that share a material are
/// drawn together; one that needs values of its own sets them as its overrides.
class Material : public MaterialProperties {
public:
    /// The shader is `assets/shaders/NAME.frag`, with `NAME.vert` if there is one and `Unlit.vert` if not.
    explicit Material(std::string shader, BlendMode blend = BlendMode::Alpha);

    /// What a renderer uses unless it is given another: texture times vertex colour.
    static const MaterialPtr& Default();
    /// `Default` with additive blending, for glowing sprites.
    static const MaterialPtr& DefaultAdditive();

    /// "_MainTex" (moved by "_Tiling") times the vertex colour, "_Color" and "_TintColor".
    static MaterialPtr Unlit(TexturePtr texture = nullptr);
    static MaterialPtr Additive(TexturePtr texture = nullptr);
    /// A shape that stays sharp at any size: the alpha of "_MainTex" is the distance to its edge, which lies at one
    /// half. It is filled with "_Color" and has a halo of strength "_GlowAmount".
    static MaterialPtr DistanceField(TexturePtr texture = nullptr);
    /// A lit, plated hull; see `MeshFinish` for what each vertex chooses. It reads the paints "_Primary" and
    /// "_Secondary", "_Brightness" (0.8 is normal), the colour "_Glow" and its strength "_GlowScale" (4 is normal),
    /// "_Damage" (0 to 1) with "_DamageScale" (burns per unit), "_PanelScale" (plates per unit, 0 for none), "_Color"
    /// (a tint, whose alpha fades the model), and optionally "_MainTex" and the paint mask "_FillTex".
    static MaterialPtr Lit();

    const std::string& Shader() const { return shader; }
    BlendMode Blend() const { return blend; }

private:
    std::string shader;
    BlendMode blend;
};

} // namespace Com::Brenmoor
