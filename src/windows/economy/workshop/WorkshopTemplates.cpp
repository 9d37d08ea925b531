/*
 * Lays out the workshop window as a tree of kit nodes and ties the nodes to the fields of the
 * window and its views. Each template function receives the object it serves and binds nodes to
 * that object's references, through which the view code later fills and switches them. Repeated
 * parts are passed as a field plus a template function, and the view makes its rows from that
 * field at run time. Layers that replace one another share a `Stack`, where the ones not wanted at
 * first start hidden.
 */
#include "windows/economy/workshop/WorkshopTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Actions.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/Picture.h"
#include "windows/economy/modules/ModuleTemplates.h"
#include "windows/economy/workshop/CraftingView.h"
#include "windows/economy/workshop/ForgingView.h"
#include "windows/economy/workshop/WorkshopWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Workshop {
namespace {

using namespace Kit;

// Used by the crafting and the forging page alike, so the side panel keeps its width when the
// player changes tabs.
constexpr float SidePanelWidth = 520;
/// Ten to a row on the widest screens, fewer on narrower ones.
constexpr float ForgeCellWidth = 96;

// The whole card is the tap target, bound to `inputElement`, so a tap on the picture or on either
// text counts as a tap on the row.
Node RecipeRowTemplate(WorkshopCraftingListItem& row) {
    return Card(Row({
                        ItemTile().Size(80).Bind(row.item),
                        Column({Value().Bind(row.nameText), Caption().Bind(row.labelText)}).Gap(0.5F).Grow(),
                    })
                    .Gap(2))
        .Padding(1)
        .Tappable()
        .Bind(row.inputElement);
}

// The heading is created empty and gets its text through `titleText`. This is the middle of two
// nested lists: the page repeats this group, and the group repeats `RecipeRowTemplate`.
Node LevelGroupTemplate(WorkshopCraftingSublist& sublist) {
    return Column({
                      Section("").Bind(sublist.titleText),
                      Grid(2, {Template(sublist.rowTemplate, RecipeRowTemplate)}).Gap(1.5F),
                  })
        .Gap(1);
}

// One node is bound twice, as the button that takes the taps and as the picture, so both
// references lead to the same object. They are passed by reference because the binding has to
// reach the panel's own fields.
Node QualityArrow(const char* icon, Ref<InputElement>& button, Ref<Picture>& picture) {
    return Icon(icon).Size(64).Tint(Tone::Accent).Tappable().Bind(button).Bind(picture);
}

// `detailsContainer` covers the quality, cost and duration but not the craft button, so switching
// the details off leaves the button in place. The spacer between them takes up the free height and
// keeps the button at the bottom.
Node CraftPanelTemplate(WorkshopCraftView& panel) {
    return Column({
                      Column({
                                 Section("{T:Workshop_Quality}"),
                                 Row({
                                         QualityArrow("left", panel.decreaseQualityButton, panel.decreaseQualityIcon),
                                         ItemRow().Bind(panel.targetItem).Grow(),
                                         QualityArrow("right", panel.increaseQualityButton, panel.increaseQualityIcon),
                                     })
                                     .Gap(1),
                                 Section("{T:Workshop_Cost}"),
                                 CostList().Bind(panel.costList),
                                 Row({Icon("clock").Tint(Tone::Muted), Value().Bind(panel.durationLabel)})
                                     .Gap(1)
                                     .Justify(Place::Center),
                             })
                          .Gap(1.5F)
                          .Bind(panel.detailsContainer),
                      Spacer(),
                      TextButton("{T:Workshop_Craft}").Primary().Bind(panel.craftButton),
                  })
        .Gap(2);
}

Node CraftingBusyTemplate(WorkshopCraftingBusy& busy) {
    return Column({
                      Section("{T:Workshop_Crafting}"),
                      ItemRow().Bind(busy.rewardedItem),
                      ProductionTimer().Bind(busy.progressDisplay),
                  })
        .Gap(2);
}

// The idle and the busy panel lie in one stack, with the busy one hidden at first. `craftView` and
// `idleContainer` are bound to the same node, so switching the container switches the whole craft
// panel. The list takes the width that the side panel leaves.
Node CraftingPageTemplate(CraftingView& view) {
    return Row({
                   Scroll(Column({Template(view.sublistTemplate, LevelGroupTemplate)}).Gap(2))
                       .Bind(view.scrollingArea)
                       .Grow(),
                   Well(Stack({
                            View(view.craftView, CraftPanelTemplate).Bind(view.idleContainer),
                            View(view.busyContainer, CraftingBusyTemplate).Hidden(),
                        }))
                       .Padding(2)
                       .Width(SidePanelWidth),
               })
        .Align(Place::Stretch)
        .Gap(2);
}

// The tile itself has to be tappable: `ForgingItem::input()` looks for the input element on the
// cell's own object, and no field is bound to it.
Node ForgeCellTemplate(ForgingItem& cell) {
    return ItemTile().Bind(cell.itemDisplay).Tappable();
}

// The two layers are the pair that `ForgingView::Select` switches in opposite directions. They
// start in the state for no choice, with the panel hidden and the notice visible, which matches a
// `selected` that is null at first. The minus and plus buttons only report clicks and holding; the
// limits of the amount are kept in `ForgingView::ChangeAmount`.
Node ForgeChoiceTemplate(ForgingView& view) {
    return Stack({
        Column({
                   Section("{T:Forge_Reward}"),
                   ItemRow().Bind(view.selectedItem),
                   Section("{T:Forge_Amount}"),
                   Row({
                           IconButton("minus").Bind(view.decButton),
                           Heading().Centred().Width(120).Bind(view.selectedAmount),
                           IconButton("plus").Bind(view.incButton),
                       })
                       .Gap(2)
                       .Justify(Place::Center),
                   Section("{T:Workshop_Cost}"),
                   CostList().Bind(view.costList),
                   Spacer(),
                   TextButton("{T:Forge_Button}").Primary().Bind(view.forgeButton),
               })
            .Gap(1.5F)
            .Hidden()
            .Bind(view.selectedContainer),
        Notice("workshop", "{T:Forge_Choose}").Bind(view.nothingSelectedContainer),
    });
}

// `cellTemplate` must be bound by the time `ForgingView::OnCreate` runs, since the list of cells
// is made from it there. The notice starts hidden and lies over the same area as the grid;
// `ForgingView::Refresh` shows it when no recipe made it into the grid.
Node ForgingPageTemplate(ForgingView& view) {
    return Row({
                   Stack({
                             Scroll(Tiles(ForgeCellWidth, {Template(view.cellTemplate, ForgeCellTemplate)}).Gap(1))
                                 .Bind(view.scrollingArea),
                             Notice("inventory", "{T:Forge_None}").Hidden().Bind(view.noneContainer),
                         })
                       .Grow(),
                   Well(ForgeChoiceTemplate(view)).Padding(2).Width(SidePanelWidth),
               })
        .Align(Place::Stretch)
        .Gap(2);
}

// The containers bound here are the very objects that `WorkshopWindow::ShowPage` compares by
// address, so each bind must stay on the outermost node of its page. The order in the stack
// differs from that of the tabs, which does no harm because one page is shown at a time.
Node WorkshopWindowTemplate(WorkshopWindow& window) {
    window.moduleType = ModuleType::WorkShop;
    return Frame(window, WindowLayer::Back, FrameSize::Full, "",
                 {
                     Tab("{T:Workshop_TabCrafting}").Bind(window.craftingButton),
                     Tab("{T:Workshop_TabForging}").Bind(window.forgingButton),
                     UpgradeTab(window),
                 },
                 Stack({
                     Tutorial<Workshop_CraftTutorial>(View(CraftingPageTemplate)).Bind(window.craftingContainer),
                     UpgradePage(window, "workshop"),
                     Tutorial<Workship_ForgeTutorial>(View(ForgingPageTemplate)).Hidden().Bind(window.forgingContainer),
                 }));
}

} // namespace

// The templates above have internal linkage, so this call is the only way for other code to put
// them to use.
void RegisterWorkshopWindows() {
    RegisterWindow(WorkshopWindowTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
