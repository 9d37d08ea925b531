/*
 * Describes the layout of the store's front page, of a single store's window and of the xeno
 * exchange. Each template binds its controls to the fields of the window or panel it is given, and
 * those classes later fill the fields with text, items and click handlers. The two list windows
 * share Contents, which nests categories, columns and offers. The front page collects its cards in
 * one flat list and then cuts that list into two rows, so the order of insertion decides where a
 * card stands.
 */
#include "windows/economy/store/StoreTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/input/ScrollingArea.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "windows/economy/purchases/PurchaseTemplates.h"
#include "windows/economy/store/StoreGroupPanel.h"
#include "windows/economy/store/StoreGroupWindow.h"
#include "windows/economy/store/StoreItemGroupPanel.h"
#include "windows/economy/store/StoreItemPanel.h"
#include "windows/economy/store/StoreWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Store {
namespace {

using namespace Kit;

/// The stores of the front page, with their icons. The xeno exchange has a button of its own.
constexpr std::pair<const char*, const char*> FrontStores[] = {
    {"refinery", "workshop"}, {"blackmarket", "block"}, {"shipyard", "shipyard"},
    {"research", "research"}, {"war", "attack"},
};

// Drawn inside the purchase button by OfferTemplate, so the price is itself what the player taps.
Node CostTemplate(ItemDisplay& display) {
    return Row({Art().Size(36).Bind(display.icon), Value().Bind(display.amountText)}).Gap(1);
}

Node OfferTemplate(StoreItemPanel& panel) {
    return Card(Row({
                        ItemTile().Size(88).Bind(panel.rewardItem),
                        Value().Wrapped().Bind(panel.nameText).Grow(),
                        ContentButton(View(CostTemplate).Bind(panel.costItem)).MinWidth(176).Bind(panel.purchaseButton),
                    })
                    .Gap(2));
}

// The section starts without a title because StoreItemGroupPanel::Load sets it. Offers alternate
// between the lists, so the left one can be one longer: three offers make two and one. Aligning at
// the start keeps the first offers level.
Node CategoryTemplate(StoreItemGroupPanel& panel) {
    return Column({
                      Section("").Bind(panel.titleLabel),
                      Row({
                              List(panel.scrollLeftArea, OfferTemplate).Grow(),
                              List(panel.scrollRightArea, OfferTemplate).Grow(),
                          })
                          .Align(Place::Start)
                          .Gap(2),
                  })
        .Gap(1.5F);
}

// Takes the window's fields by reference, so that binding reaches the fields themselves and both
// window classes can use the same layout.
Node Contents(Ref<StoreItemGroupPanelScrollArea>& list, Ref<ScrollingArea>& scrollingArea) {
    return Scroll(List(list, CategoryTemplate, Direction::Down, 3)).Bind(scrollingArea);
}

Node StoreGroupTemplate(StoreGroupWindow& window) {
    // The title is left empty here because it depends on the group id, which
    // StoreGroupWindow::Load receives.
    return Frame(window, WindowLayer::Back, FrameSize::Full, "",
                 Contents(window.itemPanelScrollArea, window.scrollingArea));
}

Node XenoStoreTemplate(XenoStoreWindow& window) {
    return Frame(window, WindowLayer::Back, FrameSize::Full, "{T:Title_StoreGroupxeno}",
                 Contents(window.itemPanelScrollArea, window.scrollingArea));
}

// The description takes the spare height, which keeps the extra part at the foot of the card
// however short the text is.
Node Destination(const char* icon, const std::string& name, const std::string& description, Node extra) {
    return Card(Column({
                    Row({Icon(icon).Size(64).Tint(Tone::Accent), Heading(name).Wrapped().Grow()}).Gap(2),
                    Paragraph(description).Tint(Tone::Muted).Grow(),
                    extra,
                }))
        .MinHeight(220);
}

Node GroupPanel(const char* groupId, const char* icon) {
    // The captured pointers come from the string literals in FrontStores, so they stay valid even
    // if the widget is built after GroupPanel has returned.
    return Widget("Store", [groupId, icon](const Site& site) {
        StoreGroupPanel& panel = site.object.Add<StoreGroupPanel>();
        panel.GroupID = groupId;
        // Made a string so that it can be joined with literals: "refinery" gives the tags
        // {T:Store_refineryName} and {T:Store_refineryDesc}. A store added to FrontStores needs
        // texts under both keys.
        const std::string id = groupId;
        return Destination(icon, "{T:Store_" + id + "Name}", "{T:Store_" + id + "Desc}",
                           Stack({
                               TextButton("{T:Store_Enter}").Bind(panel.viewButton),
                               Row({Icon("lock").Size(32).Tint(Tone::Warning), Body("{T:Store_Closed}")})
                                   .Justify(Place::Center)
                                   .On(Skin::Shade)
                                   .Hidden()
                                   .Bind(panel.closedContainer),
                           }));
    });
}

// Starts hidden; StoreWindow::SecondTick shows it while a sale is active and fills in the time.
Node SaleBanner(StoreWindow& window) {
    return Card(Row({
                    Icon("clock").Size(48).Tint(Tone::Warning),
                    Column({Heading("{T:Store_SaleActive}").Tint(Tone::Warning), Value().Bind(window.saleTimeStamp)})
                        .Gap(0),
                }))
        .Width(272)
        .Hidden()
        .Bind(window.saleContainer);
}

/// Four of the destinations from that one on, sharing a row.
std::vector<Node> Take(const std::vector<Node>& destinations, std::size_t first) {
    // The list must hold at least four entries from the given one on, as at() throws beyond the
    // end.
    std::vector<Node> row;
    for (std::size_t each = first; each < first + 4; ++each) {
        row.push_back(destinations.at(each).Grow());
    }
    return row;
}

// Five stores and three further cards make the eight that the two rows need. Take(destinations, 0)
// yields entries 0 to 3, and Take(destinations, 4) yields the war depot, the xeno exchange, the
// market and the credit packs. A ninth card would not appear without another row, and with fewer
// than eight the second call would throw.
Node StoreTemplate(StoreWindow& window) {
    std::vector<Node> destinations;
    for (const auto& [groupId, icon] : FrontStores) {
        destinations.push_back(GroupPanel(groupId, icon));
    }
    // These three lead to windows of their own, so their buttons are bound to StoreWindow, which
    // connects them in OnEnable, and not to a StoreGroupPanel.
    destinations.push_back(Destination("galaxy", "{T:Store_xenoName}", "{T:Store_xenoDesc}",
                                       TextButton("{T:Store_Enter}").Bind(window.xenoButton)));
    destinations.push_back(Destination("market", "{T:Title_Market}", "{T:Store_marketDesc}",
                                       TextButton("{T:Store_Enter}").Bind(window.marketButton)));
    destinations.push_back(Destination("store", "{T:Store_iapName}", "{T:Store_iapDesc}",
                                       TextButton("{T:Store_Enter}").Bind(window.iapButton)));
    return Tutorial<StoreTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Full, "{T:Title_Store}",
              Column({
                         Row({Purchases::PromotionBar().Grow(), SaleBanner(window)}).Align(Place::Stretch).Gap(2),
                         Row(Take(destinations, 0)).Align(Place::Stretch).Gap(2).Grow(),
                         Row(Take(destinations, 4)).Align(Place::Stretch).Gap(2).Grow(),
                     })
                  .Gap(2)));
}

} // namespace

void RegisterStoreWindows() {
    RegisterWindow(StoreTemplate);
    RegisterWindow(StoreGroupTemplate);
    RegisterWindow(XenoStoreTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Store
