#pragma once

#include "base/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Com::Brenmoor::Talvane::Models {

/// The paint, glow and damage of one instance of a model, which it hands to the renderer on its object.
class EntityPainter : public Component {
public:
    /// The two colours of a side.
    struct Livery {
        Color primary;
        Color secondary;
    };

    static constexpr Livery Blue{Color::FromRgb(0x004C8D), Color::FromRgb(0x6D6D6D)};
    static constexpr Livery Green{Color::FromRgb(0x0B6012), Color::FromRgb(0x6D6D6D)};
    static constexpr Livery Red{Color::FromRgb(0x811717), Color::FromRgb(0x6D6D6D)};

    /// Reads "RRGGBB". Throws for anything else.
    static Color HexToColor(std::string_view hex);

    void SetColors(Color newPrimary, Color newSecondary);
    void SetBlue() { SetColors(Blue.primary, Blue.secondary); }
    void SetGreen() { SetColors(Green.primary, Green.secondary); }
    void SetRed() { SetColors(Red.primary, Red.secondary); }
    /// From 0 (whole) to 1 (burnt out).
    void SetDamage(float amount);
    /// Applies the fields below.
    void Set();

    Color primary = Blue.primary;
    Color secondary = Blue.secondary;
    float brightness = 0.8F;
    TexturePtr mainTex;
    TexturePtr fillTex;
    Color glow = Color::White();
    float glowScale = 4;
    float damage = 0;
    float damageScale = 0.16F;

protected:
    void OnCreate() override { Set(); }
};

} // namespace Com::Brenmoor::Talvane::Models
