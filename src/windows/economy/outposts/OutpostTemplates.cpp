/*
 * Describes the layout of the outpost windows, rows and panels as trees of nodes, and binds the
 * nodes to the reference members through which the window and view classes later set texts, icons
 * and visibility. Small builders make the parts that repeat, and the window templates put them
 * together. Parts that depend on state mostly start hidden, and the bound class switches them.
 * RegisterOutpostWindows hands over the three windows, while the row and panel templates are there
 * for other pages to embed.
 */
#include "windows/economy/outposts/OutpostTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/forms/FormNumericInput.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/Picture.h"
#include "ui/text/TimestampText.h"
#include "windows/economy/outposts/BuildingInfoWindow.h"
#include "windows/economy/outposts/BuildingModuleSelectionWindow.h"
#include "windows/economy/outposts/CreateBuildingWindow.h"
#include "windows/economy/outposts/DonatePanelList.h"
#include "windows/economy/outposts/OutpostListItem.h"
#include "windows/economy/outposts/ProjectView.h"

namespace Com::Brenmoor::Talvane::Windows {

using namespace Corporations;

using namespace Kit;

namespace {

/// Room for every module an outpost can carry at its last level, and for the buildings placed under it.
constexpr int EquipmentIcons = 8;
// OutpostListItem pairs these slots with the children by index, so a fourth child would have no
// slot to show in.
constexpr int AuxSlots = 3;
/// One more than a building has of any kind at its last level, so that the next locked slot shows.
constexpr int SlotsOfAKind = 4;

// Shared by the outpost's row and the slots under it. The callers add the corner, the hidden start
// and the binding, since each mark is switched by its own item.
Node ProjectMark() {
    return Icon("hourglass").Size(32).Tint(Tone::Warning);
}

Node AuxTemplate(OutpostAuxListItem& slot) {
    // The whole card is the tap target, so a tap on the icon or on the name reaches the same
    // handler. The mark lies over the icon in a stack and takes no room of its own when it
    // appears.
    return Card(Column({
                           Stack({
                                     Icon("building").Size(80).Bind(slot.icon),
                                     ProjectMark().At(Anchor::TopRight).Hidden().Bind(slot.projectActiveContainer),
                                 })
                               .Height(80),
                           // A name and its level take two lines in some languages.
                           Caption().Centred().Wrapped().Bind(slot.nameText),
                       })
                    .Gap(0.5F))
        .Width(200)
        .Tappable()
        .Bind(slot.inputElement);
}

// Builds the tiles that OutpostListItem::SetIcons counts through. They are all bound to one
// vector, so their order in the strip has to match the index order there: fittings, then weapons,
// then turrets, from the left.
Node EquipmentStrip(OutpostListItem& row) {
    std::vector<Node> icons;
    // All 8 tiles are made up front, because Set only shows or hides existing icons and never adds
    // one.
    std::generate_n(std::back_inserter(icons), EquipmentIcons,
                    [&] { return WithItemInfo(ItemTile(), false).Size(56).Bind(row.equipmentIcons); });
    return Row(std::move(icons)).Gap(0.5F);
}

// Lays the four faces of a slot on top of each other: empty, filled, busy and locked. Busy and
// locked start hidden, and each face has its own binding so that the slot can switch between them
// without moving its neighbours. The tap target is the whole square, whichever face shows.
Node SlotTemplate(SlotDisplay& slot) {
    return Stack({
                     Well(Icon("plus").Size(32).Tint(Tone::Line)).Bind(slot.empty),
                     Art().Size(72).At(Anchor::Center).Bind(slot.icon),
                     Well(Icon("hourglass").Size(40).Tint(Tone::Warning)).Hidden().Bind(slot.busy),
                     Well(Icon("lock").Size(36).Tint(Tone::Line)).Hidden().Bind(slot.locked),
                 })
        .Size(96)
        .Tappable()
        .Bind(slot.inputElement);
}

// Builds a captioned row of slots for one kind of module and binds each slot to the vector it is
// given. The group itself is returned unbound, so the caller can bind it to a member of its own
// and switch caption and slots together.
Node SlotGroup(std::string caption, std::vector<Ref<SlotDisplay>>& slots) {
    std::vector<Node> displays;
    // The slots are captured by reference, as the bindings have to reach the window's own vector
    // and not a copy.
    std::generate_n(std::back_inserter(displays), SlotsOfAKind, [&] { return View(SlotTemplate).Bind(slots); });
    return Column({Caption(std::move(caption)), Row(std::move(displays)).Gap(1)}).Gap(0.5F).Align(Place::Start);
}

// Puts the picture and description in a fixed column on the left and everything that can be
// changed on the right. The cost and upgrade button start visible, while the notice of a running
// project and the row for tearing down start hidden. The confirmation text sits inside that last
// row with a hidden state of its own, so it shows only when both are switched on. This window uses
// the back layer, and the module and building choices use the middle one.
Node BuildingInfoTemplate(BuildingInfoWindow& window) {
    return Tutorial<Buildings_InfoTutorial>(Frame(
        window, WindowLayer::Back, FrameSize::Large, "",
        Row({
                Column({
                           Art().Size(300).At(Anchor::Center).Bind(window.model),
                           Paragraph().Bind(window.descriptionText),
                       })
                    .Width(460)
                    .Gap(2),
                Column(
                    {
                        SlotGroup("{T:Building_Weapons}", window.weaponSlots).Bind(window.weaponGroup),
                        SlotGroup("{T:Building_Fittings}", window.fittingSlots).Bind(window.fittingGroup),
                        SlotGroup("{T:Building_Turrets}", window.turretSlots).Bind(window.turretGroup),
                        Spacer(),
                        Well(Row({
                                 CostList().Bind(window.upgradeCost).Grow(),
                                 Column(
                                     {
                                         Value().Centred().Tint(Tone::Muted).Bind(window.upgradeDuration),
                                         TextButton("{T:Shipyard_UpgradeButton}").Primary().Bind(window.upgradeButton),
                                     })
                                     .Width(280),
                             }))
                            .Bind(window.upgradeObject),
                        Row({Icon("hourglass").Tint(Tone::Warning), Body("{T:Building_ProjectRunning}")})
                            .Gap(2)
                            .Justify(Place::Center)
                            .Hidden()
                            .Bind(window.busyObject),
                        Row({
                                Body("{T:Building_DestroyArmed}")
                                    .Tint(Tone::Danger)
                                    .Hidden()
                                    .Bind(window.destroyConfirmation),
                                Spacer(),
                                TextButton("{T:Building_Destroy}").Dangerous().Bind(window.destroyButton),
                            })
                            .Hidden()
                            .Bind(window.destroyObject),
                    })
                    .Gap(2)
                    .Grow(),
            })
            .Gap(3)
            .Padding(2, 1)));
}

// One module on offer, with its item tile, its texts, and its cost, time and button. The right
// column has a fixed width and the middle one grows, so the buttons line up from row to row
// however long the descriptions are.
Node ModuleRowTemplate(ModuleSelectionItem& row) {
    return Card(Row({
                        ItemTile().Size(96).Bind(row.itemDisplay),
                        Column({Heading().Bind(row.nameText), Paragraph().Tint(Tone::Muted).Bind(row.descriptionText)})
                            .Grow(),
                        Column({
                                   CostList().Bind(row.costList),
                                   Row({Icon("hourglass").Size(28).Tint(Tone::Muted), Caption().Bind(row.durationText)})
                                       .Gap(1),
                                   TextButton("{T:Building_Install}").Bind(row.installButton),
                               })
                            .Width(300)
                            .Gap(1),
                    })
                    .Gap(3))
        .Padding(2, 1);
}

Node ModuleSelectionTemplate(BuildingModuleSelectionWindow& window) {
    // The row is given as a template bound to rowTemplate, and the list of modules scrolls within
    // a fixed height, so a long list does not stretch the window.
    return Tutorial<BuildingModule_InfoTutorial>(
        Frame(window, WindowLayer::Middle, FrameSize::Medium, "{T:Title_InstallModule}",
              Scroll(Column({Template(window.rowTemplate, ModuleRowTemplate)}).Gap(1)).Height(620)));
}

// Laid out like the module row, but with a plain picture in place of an item tile, as a building
// is not an item and CreateBuildingItem holds a Picture for it.
Node CreateRowTemplate(CreateBuildingItem& row) {
    return Card(Row({
                        Art().Size(112).Bind(row.icon),
                        Column({Heading().Bind(row.nameText), Paragraph().Tint(Tone::Muted).Bind(row.descriptionText)})
                            .Grow(),
                        Column({
                                   CostList().Bind(row.costList),
                                   Row({Icon("hourglass").Size(28).Tint(Tone::Muted), Caption().Bind(row.durationText)})
                                       .Gap(1),
                                   TextButton("{T:CreateBuilding_Create}").Bind(row.createButton),
                               })
                            .Width(300)
                            .Gap(1),
                    })
                    .Gap(3))
        .Padding(2, 1);
}

Node CreateBuildingTemplate(CreateBuildingWindow& window) {
    // CreateBuildingWindow::OnCreate builds its list from rowTemplate, so this binding must be in
    // place by then.
    return Tutorial<CreateBuilding_InfoTutorial>(
        Frame(window, WindowLayer::Middle, FrameSize::Medium, "{T:Title_CreateBuilding}",
              Scroll(Column({Template(window.rowTemplate, CreateRowTemplate)}).Gap(1)).Height(620)));
}

// Lays out one item of a project's cost: the item and how far it is paid on the left, the amount
// to give on the right. It takes references to the view's members so that the same layout serves
// both items, and the item shows twice, once for the cost and once beside the field.
Node FundingLine(Ref<ItemDisplay>& item, Ref<BaseTextDisplay>& amount, Ref<ProgressBarUI>& bar,
                 Ref<ItemDisplay>& donate, Ref<TextInputElement>& field) {
    return Row({
                   ItemTile().Size(72).Bind(item),
                   Column({Value().Bind(amount), GlidingBar().Height(16).Bind(bar)}).Gap(0.5F).Grow(),
                   ItemIcon().Bind(donate),
                   NumberField().Width(180).Bind(field),
               })
        .Gap(1.5F);
}

// Stacks the lines of up to two cost items over a single donate button, which sends both amounts
// together.
Node FundingTemplate(ProjectFundingView& view) {
    return Column({
                      FundingLine(view.itemIconA, view.amountRequiredA, view.progressA, view.donateIconA,
                                  view.donateInputA),
                      FundingLine(view.itemIconB, view.amountRequiredB, view.progressB, view.donateIconB,
                                  view.donateInputB)
                          .Bind(view.itemContainerB)
                          .Bind(view.donateContainerB),
                      TextButton("{T:Project_Donate}").Primary().At(Anchor::Center).Bind(view.donateButton),
                  })
        .Gap(1.5F);
}

// Shows the time left, the bar and the collect button. The timer is a text with a TimestampText
// added to it, and the view is bound to that component because it sets an end time and not a
// string.
Node ProgressTemplate(ProjectProgressView& view) {
    return Column({
                      Row({Icon("hourglass").Size(32).Tint(Tone::Muted),
                           Value().With<TimestampText>().Bind(view.timerText)})
                          .Gap(1),
                      GlidingBar().Height(20).Bind(view.progressBar),
                      TextButton("{T:Project_Collect}").Primary().At(Anchor::Center).Bind(view.collectButton),
                  })
        .Gap(1.5F);
}

} // namespace

Node OutpostRowTemplate(OutpostListItem& row) {
    std::vector<Node> aux;
    // The slots are built before the card, as the row at its end takes the finished list by move.
    // Their order gives the index by which Set assigns the children.
    std::generate_n(std::back_inserter(aux), AuxSlots, [&] { return View(AuxTemplate).Bind(row.auxBuildings); });
    // Only the middle column carries the tap that opens the outpost. The slots beside it lie
    // outside that column and keep taps of their own, so choosing a slot does not open the outpost
    // as well.
    return Card(Row({
                        Stack({
                                  Art().Size(104).Bind(row.icon),
                                  ProjectMark().At(Anchor::TopRight).Hidden().Bind(row.projectActiveContainer),
                              })
                            .Size(104),
                        Column({
                                   Heading().Bind(row.nameText),
                                   Caption().Tint(Tone::Muted).Bind(row.regionText),
                                   EquipmentStrip(row),
                               })
                            .Gap(0.5F)
                            .Grow()
                            .Tappable()
                            .Bind(row.upgradeLevel),
                        Row(std::move(aux)).Gap(1),
                    })
                    .Gap(2))
        .Padding(2, 1);
}

Node ProjectPanelTemplate(ProjectView& view) {
    // The notice, the funding view and the progress view share one place in a stack.
    // ProjectView::Set leaves exactly one of them active, and until it first runs the notice is
    // the one that shows.
    return Card(Column({
                           Paragraph().Bind(view.descriptionText),
                           Stack({
                               Notice("build").Bind(view.noProjectContainer),
                               View(view.projectFundingView, FundingTemplate).Hidden(),
                               View(view.progressProjectView, ProgressTemplate).Hidden(),
                           }),
                       })
                    .Gap(2))
        .Padding(2, 1);
}

Node DonateRowTemplate(ResourceDonatePanel& row) {
    // The item takes the room that is left and the stepper keeps its width, so the steppers stand
    // in one column.
    return Row({ItemRow().Bind(row.itemDisplay).Grow(), Stepper().Width(320).Bind(row.input)}).Gap(2);
}

Node DonatePanelListTemplate(Ref<DonatePanelList>& list) {
    // The same row layout is also offered on its own, and here it is what the list repeats for
    // each item.
    return List(list, DonateRowTemplate);
}

void RegisterOutpostWindows() {
    // Each template takes a different window class, and that parameter type tells the
    // registrations apart.
    RegisterWindow(BuildingInfoTemplate);
    RegisterWindow(ModuleSelectionTemplate);
    RegisterWindow(CreateBuildingTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
