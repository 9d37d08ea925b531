#pragma once

#include "engine/scene/Layer.h"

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
    void SortByByte(int shift);

    std::vector<Item> items;
    std::vector<Item> scratch;
};

} // namespace Com::Brenmoor
