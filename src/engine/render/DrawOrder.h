#pragma once

#include "engine/scene/Layer.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Com::Brenmoor {

class Renderer;
struct CameraView;

/// Puts the renderers that a camera sees into the order they are drawn in, in time proportional to their number.
class DrawOrder {
public:
    struct Item {
        std::uint64_t key;
        Renderer* renderer;
    };

    /// The result holds until the next call.
    std::span<const Item> Sort(const CameraView& view, LayerMask layers);

private:
    /// For each byte of the key that is sorted by, how many items have each of its values.
    using Counts = std::array<std::array<std::uint32_t, 256>, sizeof(std::uint64_t)>;

    /// Consumes the counts of that byte.
    void SortByByte(int shift, std::array<std::uint32_t, 256>& starts);

    std::vector<Item> items;
    std::vector<Item> scratch;
};

} // namespace Com::Brenmoor
