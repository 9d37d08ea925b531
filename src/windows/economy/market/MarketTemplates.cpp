/*
 * Builds the market window's tree of nodes and binds them to the fields that MarketWindow,
 * MarketResourceView and MarketHistoryGraph work through. MarketTemplate makes the frame and the
 * tabs and nests ResourceTemplate through View, which nests GraphTemplate in the same way. Nodes
 * that start hidden are switched on later by those classes, once a load shows which of them apply.
 * A field left unbound here would be missing when its class uses it.
 */
#include "windows/economy/market/MarketTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteExtensions.h"
#include "windows/economy/market/MarketHistoryGraph.h"
#include "windows/economy/market/MarketResourceView.h"
#include "windows/economy/market/MarketWindow.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Kit;

/// A day of hourly prices.
constexpr int BarCount = 24;

// Every swatch binds to the same vector, which gathers the bars from left to right;
// MarketHistoryGraph::OnCreate then reverses it so that index 0 is the rightmost. Prices beyond
// BarCount are not drawn.
Node GraphTemplate(MarketHistoryGraph& graph) {
    std::vector<Node> bars;
    std::generate_n(std::back_inserter(bars), BarCount, [&] {
        // Each bar lies over a slot of its own, and its anchors are fractions of that slot. Hiding
        // a bar leaves the slot's width in place, so 10 prices fill the ten slots on the right.
        return Node("Slot").Grow().Over(Swatch(Skin::Plate).Tint(Tone::Accent, 0.8F).Bind(graph.bars));
    });
    // The spacer pushes the high bound to the top and the low bound to the bottom, level with the
    // ends of the bars' area.
    const Node graphed = Row({
                                 Column({Caption().RightAligned().Bind(graph.highPrice), Spacer(),
                                         Caption().RightAligned().Bind(graph.lowPrice)})
                                     .Width(88),
                                 Row(std::move(bars)).Gap(0.5F).Align(Place::Stretch).Grow(),
                             })
                             .Align(Place::Stretch)
                             .Gap(1.5F);
    // Stacked over the graph and hidden, because Load shows the notice only for an item with no
    // prices.
    return Stack({graphed, Notice("stats", "{T:Market_NoPrices}").Hidden().Bind(graph.noPrices)});
}

Node Owned(Ref<ItemDisplay>& display) {
    return ItemTile().Size(72).Bind(display);
}

// Both faces show the chips icon, since the total is in chips whether it is paid or received. Only
// the look of the button depends on isPrimary.
Node TradeFace(std::string caption, Ref<BaseTextDisplay>& total, Ref<GenericButton>& button, bool isPrimary) {
    const Node action = TextButton(std::move(caption)).MinWidth(200).Bind(button);
    return Row({
        Art(SpriteExtensions::LoadAnyIconSprite("chips")).Size(40),
        Title().Grow().Bind(total),
        isPrimary ? action.Primary() : action,
    });
}

// The trade and its refusal share one stack, and MarketResourceView::Load shows exactly one of
// them. The fixed height keeps the card the same size whichever it is.
Node TradeCard(std::string heading, Node enabledFace, Ref<SceneObject>& enabled, std::string refusal,
               Ref<SceneObject>& disabled) {
    return Card(Column({
                           Section(std::move(heading)),
                           Stack({
                                     enabledFace.Bind(enabled),
                                     Row({Icon("block").Size(36).Tint(Tone::Muted),
                                          Body(std::move(refusal)).Tint(Tone::Muted)})
                                         .Justify(Place::Center)
                                         .Hidden()
                                         .Bind(disabled),
                                 })
                               .Height(Theme::TouchTarget),
                       })
                    .Gap(1.5F))
        .Grow();
}

// One amount row serves both cards, so a step changes the buying and the selling total together.
// The amount has a fixed width, which keeps the minus and plus buttons still under the finger
// while the number gains or loses digits.
Node ResourceTemplate(MarketResourceView& view) {
    return Column(
               {
                   Row({
                           ItemTile().Size(112).Bind(view.itemDisplay),
                           Column({Title().Bind(view.subtitle), Body().Wrapped().Bind(view.currentRates)})
                               .Gap(0.5F)
                               .Width(300),
                           Well(View(view.historyGraph, GraphTemplate)).Height(280).Grow(),
                       })
                       .Gap(3),
                   Row({
                           Caption("{T:Market_Amount}"),
                           IconButton("minus").Bind(view.decAmountButton),
                           Well(Title().Centred().Bind(view.selectedAmount)).Width(280),
                           IconButton("plus").Bind(view.incAmountButton),
                       })
                       .Justify(Place::Center)
                       .Gap(2),
                   Row({
                           TradeCard("{T:Market_Buy}",
                                     TradeFace("{T:Market_Buy}", view.amountBuyPrice, view.buyButton, true),
                                     view.buyEnabledContainer, "{T:Market_BuyDisabled}", view.buyDisabledContainer),
                           TradeCard("{T:Market_Sell}",
                                     TradeFace("{T:Market_Sell}", view.amountSellPrice, view.sellButton, false),
                                     view.sellEnabledContainer, "{T:Market_SellDisabled}", view.sellDisabledContainer),
                       })
                       .Align(Place::Stretch)
                       .Gap(2),
                   Row({Caption("{T:Market_Owned}"), Owned(view.ownedCostItem), Owned(view.ownedRewardItem)})
                       .Justify(Place::Center)
                       .Gap(2),
               })
        .Gap(2.5F);
}

// The loader and the content take the same place. The content starts hidden to match
// MarketWindow::OnEnable, which puts both back to this state at each opening until the prices
// arrive.
Node MarketTemplate(MarketWindow& window) {
    return Tutorial<Market_InfoTutorial>(Frame(window, WindowLayer::Back, FrameSize::Wide, "{T:Title_Market}",
                                               {
                                                   Tab("{T:Item_oreName}").Bind(window.oreButton),
                                                   Tab("{T:Item_pyriteName}").Bind(window.pyriteButton),
                                                   Tab("{T:Item_helium3Name}").Bind(window.heliumButton),
                                               },
                                               Stack({
                                                   Notice("market", "{T:Market_Loading}").Bind(window.loader),
                                                   View(window.content, ResourceTemplate).Hidden(),
                                               })));
}

} // namespace

// Only the outer template is registered, as the resource and graph templates are expanded from
// within it.
void RegisterMarketWindows() {
    RegisterWindow(MarketTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
