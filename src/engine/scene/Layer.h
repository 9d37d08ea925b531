#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Com::Brenmoor {

/// The group an object belongs to. Cameras draw, and collision queries hit, only the layers in their mask.
enum class Layer : std::uint8_t { Default, UI, World, BattleOverlayUI, BattleOverlayWorld };

/// The layer called "UI", "World", "BattleOverlay-UI" and so on.
std::optional<Layer> LayerNamed(std::string_view name);

/// A set of layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<unsigned>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            bits |= LayerMask(layer).bits;
        }
    }

    static constexpr LayerMask All() { return LayerMask(~0u); }

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask With(LayerMask other) const { return LayerMask(bits | other.bits); }
    constexpr LayerMask Without(LayerMask other) const { return LayerMask(bits & ~other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(std::uint32_t bits) : bits(bits) {}

    std::uint32_t bits = 0;
};

} // namespace Com::Brenmoor
