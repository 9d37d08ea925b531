#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class Picture;
struct MarketItemInfo;

namespace Windows {

/// A bar for each of a resource's recent prices, newest on the right, between bounds a little beyond the lowest and the
/// highest. The bars grow towards their lengths over a few frames.
class MarketHistoryGraph : public Component {
public:
    /// The span of the bars above their least length.
    static constexpr float BarHeight = 1.5F;
    /// What every bar shows beyond its share of the span.
    static constexpr float LeastLength = 0.25F;

    /// Bar i stands for historic price i, so the newest comes first.
    std::vector<Ref<Picture>> bars;
    Ref<BaseTextDisplay> highPrice;
    Ref<BaseTextDisplay> lowPrice;
    /// Optional; says why there are no bars.
    Ref<SceneObject> noPrices;

    /// An item without prices shows no bars and no bounds.
    void Load(const MarketItemInfo& item);

    /// What bar i is growing towards, above its least length.
    float Target(std::size_t bar) const { return barHeights.at(bar); }
    /// What bar i shows now, the least length included.
    float Length(std::size_t bar) const { return lengths.at(bar); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowLength(std::size_t bar);

    std::vector<float> barHeights;
    std::vector<float> lengths;
};

} // namespace Windows

} // namespace Com::Brenmoor::Talvane
