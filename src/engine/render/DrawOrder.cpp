#include "engine/render/DrawOrder.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefetch.h"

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
    // The renderers are in the order they were enabled, which is roughly that of memory, but they lie far apart.
    const std::span<Renderer* const> renderers = Renderer::All();
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        if (index + PrefetchLead < renderers.size()) {
            Prefetch<3>(renderers[index + PrefetchLead]);
            Prefetch<3>(&renderers[index + PrefetchLead / 2]->Object());
        }
        Renderer* renderer = renderers[index];
        if (!renderer->IsDrawnByOther() && layers.Contains(renderer->Object().Layer())) {
            items.push_back({KeyOf(*renderer, view), renderer});
            differingBits |= items.back().key ^ items.front().key;
        }
    }
    // A radix sort, which is stable, over the bytes in which the keys differ. Moving the items changes no byte's count,
    // so one reading counts them all.
    std::array<int, sizeof(std::uint64_t)> shifts{};
    std::size_t digits = 0;
    for (int shift = 0; shift < 64; shift += 8) {
        if (static_cast<std::uint8_t>(differingBits >> shift) != 0) {
            shifts[digits++] = shift;
        }
    }
    Counts counts{};
    for (const Item& item : items) {
        for (std::size_t digit = 0; digit < digits; ++digit) {
            ++counts[digit][static_cast<std::uint8_t>(item.key >> shifts[digit])];
        }
    }
    for (std::size_t digit = 0; digit < digits; ++digit) {
        SortByByte(shifts[digit], counts[digit]);
    }
    return items;
}

void DrawOrder::SortByByte(int shift, std::array<std::uint32_t, 256>& starts) {
    std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
    scratch.resize(items.size());
    for (const Item& item : items) {
        scratch[starts[static_cast<std::uint8_t>(item.key >> shift)]++] = item;
    }
    items.swap(scratch);
}

} // namespace Com::Brenmoor
