#include "engine/render/DrawOrder.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <array>
#include <bit>
#include <numeric>

namespace Com::Brenmoor {

namespace {

/// An unsigned number that sorts as the float does.
std::uint32_t Ordered(float value) {
    constexpr std::uint32_t Sign = 0x8000'0000;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & Sign) != 0 ? ~bits : bits | Sign;
}

/// Opaque models come first and from near to far, so that what they hide is never shaded. The rest follow by sorting
/// order, then from far to near.
std::uint64_t KeyOf(const Renderer& renderer, const CameraView& view) {
    // Not measured from the camera: that would round away the hairs' breadths between a window's layers.
    const std::uint32_t distance = Ordered(glm::dot(renderer.SortPoint(), view.forward) + 0.0F);
    if (!view.orthographic && renderer.IsOpaque()) {
        return distance;
    }
    const auto order = static_cast<std::uint64_t>(renderer.SortingOrder() - INT16_MIN + 1);
    return order << 32 | ~distance;
}

} // namespace

std::span<const DrawOrder::Item> DrawOrder::Sort(const CameraView& view, LayerMask layers) {
    items.clear();
    std::uint64_t differingBits = 0;
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsDrawnByOther() && layers.Contains(renderer->Object().Layer())) {
            items.push_back({KeyOf(*renderer, view), renderer});
            differingBits |= items.back().key ^ items.front().key;
        }
    }
    // A radix sort, which is stable.
    for (int shift = 0; shift < 64; shift += 8) {
        if (static_cast<std::uint8_t>(differingBits >> shift) != 0) {
            SortByByte(shift);
        }
    }
    return items;
}

void DrawOrder::SortByByte(int shift) {
    std::array<std::uint32_t, 256> starts{};
    for (const Item& item : items) {
        ++starts[static_cast<std::uint8_t>(item.key >> shift)];
    }
    std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
    scratch.resize(items.size());
    for (const Item& item : items) {
        scratch[starts[static_cast<std::uint8_t>(item.key >> shift)]++] = item;
    }
    items.swap(scratch);
}

} // namespace Com::Brenmoor
