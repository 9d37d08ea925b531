#pragma once

#include "engine/render/Mesh.h"

namespace Com::Brenmoor::Talvane::Models {

/// What a face of a model is made of.
struct Surface {
    Color color = Color::White();
    MeshFinish finish;
    /// How far the colour wanders over the model, from 0 to 1: for rock, skin and fire.
    float mottle = 0;
    /// A model shows the seams of hull plates if most of it is plated.
    bool plated = true;

    static constexpr Surface Metal(std::uint32_t rgb, float gloss = 0.5F) {
        return {Color::FromRgb(rgb), {.gloss = gloss}};
    }
    static constexpr Surface Light(std::uint32_t rgb) { return {Color::FromRgb(rgb), {.emissive = 1}}; }

    constexpr Surface Shaded(float factor) const { return {color.Scaled(factor), finish, mottle, plated}; }
};

/// The surfaces that everything built by people shares.
namespace Surfaces {

inline constexpr Surface White = Surface::Metal(0xE9EDF2);
inline constexpr Surface Steel = Surface::Metal(0xA9B4C2);
inline constexpr Surface Grey = Surface::Metal(0x6C7787);
inline constexpr Surface Dark = Surface::Metal(0x363D4A, 0.3F);
inline constexpr Surface Hazard = Surface::Metal(0xF2A92E);
inline constexpr Surface Solar = Surface::Metal(0x1F3F86, 0.9F);
/// The owner's two colours, which an `EntityPainter` sets.
inline constexpr Surface Paint{Color::White(), {.primary = 1, .emissive = 0.35F}};
inline constexpr Surface Trim{Color::White(), {.secondary = 1}};
inline constexpr Surface Window = Surface::Light(0xFFE2A6);
inline constexpr Surface Cyan = Surface::Light(0x62D8FF);

} // namespace Surfaces

} // namespace Com::Brenmoor::Talvane::Models
