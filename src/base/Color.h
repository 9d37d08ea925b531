#pragma once

#include "base/Numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor {

/// A colour with channels from 0 to 1 and straight alpha.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// `FromRgb(0x38C8F0)`.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "#RRGGBB", each channel rounded.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Scales the light and keeps the alpha.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A colour of one byte a channel, as the wire and the graphics card carry it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Color32 From(Color color) {
        const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5F); };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }

    constexpr Color ToColor() const {
        const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace Com::Brenmoor
