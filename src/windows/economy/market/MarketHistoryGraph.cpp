/*
 * Scales a resource's past prices to bar heights and eases the bars towards them. Load sets the
 * targets and the bound labels, while OnUpdate moves the shown lengths and writes them to the
 * bars' anchors, so a second Load carries on from the lengths on screen. OnCreate must run before
 * either, since it gives both vectors their size.
 */
#include "windows/economy/market/MarketHistoryGraph.h"

#include "base/Culture.h"
#include "base/Numbers.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "model/economy/MarketInfo.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

constexpr float UnloadedTarget = 0.75F;
constexpr float GrowthPerSecond = 5;
/// The bounds stand this fraction beyond the prices, so that neither end of the range is a bare stub.
constexpr double Margin = 0.015;
// Floors for the two bounds: prices of 1 to 4 are drawn between 1 and 10, so that tiny changes do
// not fill the graph.
constexpr int LeastLow = 1;
constexpr int LeastHigh = 10;

} // namespace

void MarketHistoryGraph::OnCreate() {
    // The template lays them out oldest first.
    std::ranges::reverse(bars);
    barHeights.assign(bars.size(), UnloadedTarget);
    lengths.assign(bars.size(), UnloadedTarget + LeastLength);
}

void MarketHistoryGraph::Load(const MarketItemInfo& item) {
    const std::vector<int>& prices = item.historicPrices;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        bars[bar]->Object().SetActive(bar < prices.size());
    }
    if (noPrices) {
        noPrices->SetActive(prices.empty());
    }
    if (prices.empty()) {
        highPrice->SetText("");
        lowPrice->SetText("");
        return;
    }
    const double lowest = item.LowPrice();
    const double highest = static_cast<double>(item.HighPrice()) + 1;
    const int low = std::max(LeastLow, SaturatingCast<int>(lowest - lowest * Margin));
    const int high = std::max(LeastHigh, SaturatingCast<int>(highest + highest * Margin));
    const double range = static_cast<double>(high) - low;
    for (std::size_t bar = 0; bar < bars.size() && bar < prices.size(); ++bar) {
        barHeights[bar] = range <= 0 ? UnloadedTarget
                                     : static_cast<float>((prices[bar] - static_cast<double>(low)) / range * BarHeight);
    }
    highPrice->SetText(DisplayFormat("{0:N0}", high));
    lowPrice->SetText(DisplayFormat("{0:N0}", low));
}

void MarketHistoryGraph::OnUpdate() {
    // Each frame closes part of the remaining gap, about a twelfth at 60 frames a second. The
    // clamp makes a frame of 0.2 seconds or more land on the target instead of passing it.
    const float step = Clamp01(GrowthPerSecond * Time::UnscaledDelta());
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        lengths[bar] += (barHeights[bar] + LeastLength - lengths[bar]) * step;
        ShowLength(bar);
    }
}

void MarketHistoryGraph::ShowLength(std::size_t bar) {
    // The second LeastLength is headroom: a price at the high bound shows 1.75 of 2, or 87.5% of
    // the height.
    constexpr float Longest = BarHeight + 2 * LeastLength;
    const float fraction = Clamp01(lengths[bar] / Longest);
    UiRect& area = bars[bar]->Area();
    if (!Approximately(area.AnchorMax().y, fraction)) {
        area.SetAnchors({0, 0}, {1, fraction});
    }
}

} // namespace Com::Brenmoor::Talvane::Windows
