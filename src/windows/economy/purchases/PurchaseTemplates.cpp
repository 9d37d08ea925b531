/*
 * Builds the layouts of the purchase windows and the promotion bar from kit nodes, and binds their
 * parts to the fields of the components that fill them. Small builders for credits, badges, bonus
 * items and the buy button are shared by the large and small panels. The panel code uses its bound
 * references without checking them, so a layout for PurchasePanelUI has to bind every one. The two
 * windows are registered, while the bar is a node for another layout to place.
 */
#include "windows/economy/purchases/PurchaseTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/ExternalImage.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteExtensions.h"
#include "windows/economy/purchases/CreditRequiredPopup.h"
#include "windows/economy/purchases/PurchasePanelScrollArea.h"
#include "windows/economy/purchases/PurchasePanelUI.h"
#include "windows/economy/purchases/PurchasesWindow.h"
#include "windows/economy/purchases/StorePromoItemPanel.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {
namespace {

using namespace Kit;

// Two small panels take 264 of these 280, which leaves 16 for the gap between them, so a split row
// fills the room of one large panel.
constexpr float LargeHeight = 280;
constexpr float SmallHeight = 132;
/// More than the promotions carry.
constexpr int PromotionDisplays = 4;

// The caller chooses the style of the label, a title on the large panel and a heading on the small
// one; the binding is the same for both.
Node Credits(PurchasePanelUI& panel, Node label) {
    return Row({Art(SpriteExtensions::LoadAnyIconSprite("credits")).Size(44), label.Bind(panel.creditCount)}).Gap(1);
}

// Both badges start hidden, and PurchasePanelUI::Refresh shows those that suit the type of offer.
// Icon and text share a container so that they vanish together.
Node Badges(PurchasePanelUI& panel) {
    return Row({
        Row({Icon("clock").Size(28).Tint(Tone::Warning), Caption().Tint(Tone::Warning).Bind(panel.saleTime)})
            .Gap(0.5F)
            .Hidden()
            .Bind(panel.saleContainer),
        Row({Icon("hourglass").Size(28).Tint(Tone::Accent), Caption().Tint(Tone::Accent).Bind(panel.limitedAmount)})
            .Gap(0.5F)
            .Hidden()
            .Bind(panel.limitedContainer),
    });
}

// The caption lies inside the bound container and so hides with the items. The tile is a template
// whose copies PurchasePanelUI::Set adds to this same row.
Node BonusItems(PurchasePanelUI& panel, float side) {
    return Row({Caption("{T:StorePurchase_BonusItems}"), Template(panel.bonusItemTemplate, ItemTile).Size(side)})
        .Gap(1)
        .Bind(panel.itemListContainer);
}

// The price is the button's content, so the dots for an unknown price appear on the button itself.
Node BuyButton(GenericPurchasePanel& panel) {
    return ContentButton(Value().Bind(panel.costText)).MinWidth(176).Bind(panel.purchaseButton);
}

/// A pack's picture. The credits stand in for it while it comes, and lie under it for a pack that has none.
Node Picture(Ref<ExternalImage>& image, float width, float height) {
    // Sized from the height, the shorter side in every use here: a picture 232 high gets credits
    // of about 139.
    const Node credits = Art(SpriteExtensions::LoadAnyIconSprite("credits")).Size(height * 0.6F);
    return Well(credits.At(Anchor::Center)).Size(width, height).Over(DownloadedImage(credits).Bind(image));
}

// The middle column grows, which keeps the picture at one edge and the buy button at the other
// whatever the length of the name.
Node LargePanelTemplate(PurchasePanelUI& panel) {
    return Card(Row({
                        Picture(panel.externalImage, 400, 232),
                        Column({
                                   Credits(panel, Title()),
                                   Heading().Bind(panel.nameText),
                                   Badges(panel),
                                   BonusItems(panel, 72),
                               })
                            .Gap(1)
                            .Grow(),
                        BuyButton(panel),
                    })
                    .Gap(3))
        .Height(LargeHeight);
}

// Binds the same fields as the large panel, so PurchasePanelUI can fill either. The column with
// credits and name has a fixed width, which lines up the badges of two panels stacked in a row.
Node SmallPanelTemplate(PurchasePanelUI& panel) {
    return Card(Row({
                        Picture(panel.externalImage, 180, 104),
                        Column({Credits(panel, Heading()), Body().Bind(panel.nameText)}).Gap(0).Width(280),
                        Column({Badges(panel), BonusItems(panel, 56)}).Gap(0.5F).Grow(),
                        BuyButton(panel),
                    })
                    .Gap(2))
        .Height(SmallHeight);
}

// Both halves are always built. PurchasePanelSplitUI::Set hides the bottom one when a row has a
// single pack.
Node SplitTemplate(PurchasePanelSplitUI& row) {
    return Column({View(row.topPanel, SmallPanelTemplate), View(row.bottomPanel, SmallPanelTemplate)}).Gap(1);
}

Node PurchasesTemplate(PurchasesWindow& window) {
    // The area component is added to the widget's own object, and its two templates sit in the
    // column. The area copies a template under that template's parent, so the finished rows join
    // this column and take its gap.
    const auto expand = [](const Site& site) {
        PurchasePanelScrollArea& area = site.object.Add<PurchasePanelScrollArea>();
        return Column({Template(area.largeTemplate, LargePanelTemplate), Template(area.smallTemplate, SplitTemplate)})
            .Gap(1.5F);
    };
    // The loader and the list share one stack and occupy the same room. The loader starts hidden
    // until the window's first update decides between them.
    return Tutorial<Purchases_InfoTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Full, "{T:Title_IAPS}",
              Stack({
                  Notice("store", "{T:Purchases_Loading}").Hidden().Bind(window.loader),
                  Scroll(Widget("Packs", expand).Bind(window.scrollArea)),
              })));
}

// Each heading is in one column with its panel, and the popup binds that column as a section, so
// hiding the section leaves no heading behind. Both panels use the large layout, matching the
// false that the popup passes to Set for the large picture.
Node CreditRequiredTemplate(CreditRequiredPopup& popup) {
    return Frame(
        popup, WindowLayer::Front, FrameSize::Wide, "{T:Title_CreditPopup}",
        Column({
                   Paragraph("{T:CreditPopup_Explanation}").Centred(),
                   Column({Section("{T:CreditPopup_Required}"), View(popup.requiredPurchase, LargePanelTemplate)})
                       .Bind(popup.requiredSection),
                   Column({Section("{T:CreditPopup_Offered}"), View(popup.offeredPurchase, LargePanelTemplate)})
                       .Bind(popup.offeredSection),
               })
            .Gap(2));
}

} // namespace

Node PromotionBar() {
    return Widget("Promotion", [](const Site& site) {
        StorePromoItemPanel& panel = site.object.Add<StorePromoItemPanel>();
        std::vector<Node> items;
        // Each tile is bound into panel.current, whose length is the limit when
        // StorePromoItemPanel fills it: a pack of six entries shows its first four. The tiles
        // start hidden so that unused ones leave no empty frames.
        std::generate_n(std::back_inserter(items), PromotionDisplays,
                        [&] { return ItemTile().Size(56).Hidden().Bind(panel.current); });
        const Node offer = Row({
            Picture(panel.externalImage, 288, 96),
            Column({Body().Wrapped().Bind(panel.nameText), Row(std::move(items)).Gap(0.5F)}).Gap(0.5F).Grow(),
            ContentButton(Value().Bind(panel.costText)).Primary().MinWidth(176).Bind(panel.purchaseButton),
        });
        // The offer and the line for no promotion lie in one stack, and the panel shows one or the
        // other. The fixed height keeps the bar the same size in both states.
        return Card(Stack({
                        offer.Gap(2).Bind(panel.showPromotionContainer),
                        Row({Icon("star").Tint(Tone::Muted), Body("{T:Store_NoPromotion}").Tint(Tone::Muted)})
                            .Justify(Place::Center)
                            .Hidden()
                            .Bind(panel.hidePromotionContainer),
                    }))
            .Height(144);
    });
}

void RegisterPurchaseWindows() {
    RegisterWindow(PurchasesTemplate);
    RegisterWindow(CreditRequiredTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
