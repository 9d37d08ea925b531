#pragma once

#include "base/Color.h"

namespace Com::Brenmoor::Talvane::Kit {

/// What a colour is for. Templates name a tone and never a colour.
enum class Tone { Text, Muted, Accent, Good, Warning, Danger, Line, Plain };

/// What a text is for, which decides its size, weight and tone.
enum class TextRole { Display, Title, Heading, Body, Value, Caption, Button };

/// The look of the interface: a calm, sharp command console over deep space. Lengths are canvas pixels, of which the
/// screen is 1024 high and at least 1280 wide.
namespace Theme {

inline constexpr Color Space = Color::FromRgb(0x060A14);
inline constexpr Color Panel = Color::FromRgb(0x0E1828, 0.92F);
inline constexpr Color Raised = Color::FromRgb(0x16263C);
inline constexpr Color Line = Color::FromRgb(0x2B4A68);
inline constexpr Color Text = Color::FromRgb(0xE4F0FA);
inline constexpr Color Muted = Color::FromRgb(0x8CA4BA);
inline constexpr Color Accent = Color::FromRgb(0x38C8F0);
inline constexpr Color Good = Color::FromRgb(0x4CD98A);
inline constexpr Color Warning = Color::FromRgb(0xFFB648);
inline constexpr Color Danger = Color::FromRgb(0xFF4C4C);

inline constexpr float ScreenHeight = 1024;
inline constexpr float PixelsPerUnit = ScreenHeight / 10;
/// Paddings and gaps are counted in these.
inline constexpr float Step = 8;
inline constexpr float TouchTarget = 64;

/// A length in world units counted in steps, for the few layouts measured in the world's units.
constexpr float StepsOf(float worldUnits) {
    return worldUnits * PixelsPerUnit / Step;
}

struct TextStyle {
    float size;
    bool isBold;
    Tone tone;
};

Color ColorOf(Tone tone);
TextStyle StyleOf(TextRole role);

} // namespace Theme
} // namespace Com::Brenmoor::Talvane::Kit
