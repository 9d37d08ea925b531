/*
 * Lays out the shipyard's windows as trees of nodes and registers them. The templates bind nodes
 * to the members of the window or area they are given, which is how the window code reaches its
 * texts, buttons and tiles. Larger templates nest smaller ones through View, and the two hull
 * windows share one layout. Tutorials are wrapped around the finished frame and look up their
 * targets by marker name, so a name set in the layout must match the one a tutorial asks for.
 */
#include "windows/economy/shipyard/ShipyardTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/shipyard/ShipBuildTutorials.h"
#include "tutorials/shipyard/ShipFittingTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/ShipIcon.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/ResourcePlaceholder.h"
#include "windows/economy/items/ItemGrids.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/ships/ShipyardStatsArea.h"
#include "windows/economy/shipyard/BuildShipWindow.h"
#include "windows/economy/shipyard/FittingSlots.h"
#include "windows/economy/shipyard/LargeShipInfoArea.h"
#include "windows/economy/shipyard/ShipBuildRequirementArea.h"
#include "windows/economy/shipyard/ShipBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingWindow.h"
#include "windows/economy/shipyard/ShipUpgradeWindow.h"
#include "windows/economy/shipyard/ShipyardModelArea.h"

namespace Com::Brenmoor::Talvane::Windows::Shipyard {
namespace {

using namespace Kit;

// Used for the tile and for the stack around it, so that the glow, the lock and the clear button
// keep to the tile's square.
constexpr float SlotSide = 96;
/// As many of each kind as the largest hull has.
constexpr int WeaponSlots = 6;
constexpr int FittingSlots = 6;
constexpr int CellSlots = 3;
/// The equipment grid's tiles in a row.
constexpr int EquipmentColumns = 11;
constexpr int StatColumns = 3;
/// The model is a unit across; `size` is its length on the screen, in world units.
Node Model(ShipyardModelArea& area, float height, float size) {
    // Adds the placeholder to the node's own object, so that binding the node to
    // area.shipContainer gives LoadShip something to swap models in.
    const auto container = [](const Site& site) {
        site.object.Add<ResourcePlaceholder>();
        return Stack({});
    };
    // The input is bound to the whole well, not to the model, so a swipe beside the model turns it
    // too.
    return Column({
                      Heading().Centred().Bind(area.shipType),
                      Caption().Centred().Tint(Tone::Muted).Bind(area.shipName),
                      Well(Widget("Model", container)
                               .Then([size](const Site& site) {
                                   // ShipyardModelArea reads this rotation back when it is enabled
                                   // and returns to it for each ship it loads. A change here
                                   // therefore changes how the models stand at rest.
                                   site.object.SetLocalEulerAngles({0, 0, 90});
                                   site.object.SetLocalScale(Vector3(size));
                               })
                               .At(Anchor::Center)
                               .Bind(area.shipContainer))
                          .Height(height)
                          .Tappable()
                          .Bind(area.rotationInput),
                  })
        .Gap(0.5F);
}

// The compact form, for the fitting screen's left column. CompareModelTemplate is the same layout
// with a taller well, 300 against 170, and a longer model, 2.4 units against 1.6.
Node FittingModelTemplate(ShipyardModelArea& area) {
    return Model(area, 170, 1.6F);
}

Node CompareModelTemplate(ShipyardModelArea& area) {
    return Model(area, 300, 2.4F);
}

Node StatsTemplate(ShipyardStatsArea& area) {
    // The marker covers only the top row, so the processor tutorial can point at that row while
    // the fitting tutorial points at the whole card. The positive stats grow to take up spare
    // height, which keeps the negative ones at the bottom of the card.
    return Card(Column({
                           Marked(Row({Icon("cpu").Size(32).Tint(Tone::Accent), Value().Bind(area.cpuStats), Spacer(),
                                       Strength(Value().Bind(area.shipRating))})
                                      .Gap(1),
                                  "cpuLocation"),
                           Bar().Height(12).Bind(area.cpuBar),
                           Body().Bind(area.shipHealth),
                           Body().Bind(area.shipShield),
                           Body().Bind(area.shipEnergy),
                           Caption().Wrapped().MinHeight(44).Grow().Bind(area.positiveStats),
                           Caption().Wrapped().Bind(area.negativeStats),
                       })
                    .Gap(0.5F));
}

// One description for the hardpoint, rigging and subsystem slots. It is left unbound, and each
// slot binds its own button.
Node ClearButton() {
    return IconButton("close").Size(44).At(Anchor::TopRight, 10, 10);
}

Node HardpointTemplate(HardpointDisplay& slot) {
    return Stack({
                     ItemTile().Size(SlotSide).Bind(slot.item),
                     Swatch(Skin::Glow).Bind(slot.highlight),
                 })
        .Over(ClearButton().Bind(slot.clearButton))
        .Size(SlotSide);
}

// Serves the rigging slot and the cells. It is a hardpoint slot with a shade and a lock added, and
// these two are bound as one container so that they can be shown or hidden together.
Node RiggingTemplate(RiggingDisplay& slot) {
    return Stack({
                     ItemTile().Size(SlotSide).Bind(slot.item),
                     Swatch(Skin::Glow).Bind(slot.highlight),
                     Stack({Swatch(Skin::Shade), Icon("lock").Tint(Tone::Muted).At(Anchor::Center)})
                         .Bind(slot.lockedContainer),
                 })
        .Over(ClearButton().Bind(slot.clearButton))
        .Size(SlotSide);
}

// T follows from both the vector and the template, so the two must agree: HardpointDisplay for
// weapons and fittings, RiggingDisplay for cells.
template <class T>
Node Slots(std::vector<Ref<T>>& slots, Node (*describe)(T&), int count) {
    std::vector<Node> row;
    // Each view is bound to the same vector, one for each slot, so the cells' count of 3 makes
    // three views in the row.
    std::generate_n(std::back_inserter(row), count, [&] { return View(describe).Bind(slots); });
    return Row(std::move(row)).Gap(1.5F);
}

Node SlotGroup(std::string caption, Node slots) {
    return Column({Caption(std::move(caption)).Tint(Tone::Muted), slots}).Gap(1.5F).Align(Place::Start);
}

// This slot has no display type of its own to hold its parts, so the tile, the glow and the clear
// button are bound straight to the editor.
Node SubsystemSlot(ShipFittingBuildWindow& editor) {
    return Stack({
                     SubsystemTile().Size(SlotSide).Bind(editor.subsystemDisplay),
                     Swatch(Skin::Glow).Hidden().Bind(editor.subsystemHighlight),
                 })
        .Over(ClearButton().Bind(editor.subsystemClearButton))
        .Size(SlotSide);
}

// Weapons and fittings have a row each, while rigging, cells and the subsystem share the lowest
// one. There is a single rigging slot, so it is a plain View and not a row from Slots. The
// tutorials' message anchors are placed against this card, so a change to its rows can put a
// message on top of a slot.
Node SlotsCard(ShipFittingBuildWindow& editor) {
    return Card(Column({
                           Marked(SlotGroup("{T:Inspector_Weapons}",
                                            Slots(editor.weaponHardpoints, HardpointTemplate, WeaponSlots)),
                                  "weaponsLocation"),
                           Marked(SlotGroup("{T:Inspector_Fittings}",
                                            Slots(editor.fittingHardpoints, HardpointTemplate, FittingSlots)),
                                  "fittingsLocation"),
                           Row({
                                   SlotGroup("{T:Inspector_Rigging}", View(editor.riggingDisplay, RiggingTemplate)),
                                   SlotGroup("{T:Inspector_Cells}",
                                             Slots(editor.cellDisplays, RiggingTemplate, CellSlots)),
                                   SlotGroup("{T:Inspector_Subsystem}", SubsystemSlot(editor)),
                               })
                               .Gap(4)
                               .Align(Place::Start),
                       })
                    .Gap(1.5F))
        .Padding(2, 1);
}

Node EquipmentTile() {
    return ItemTile().Size(80).Tappable();
}

// The same 80 as an equipment item's tile, since both kinds stand in one grid.
Node EquipmentSubsystemTile() {
    return SubsystemTile().Size(80);
}

/// Closer than the grid's usual pitch, so that a row of eleven fits the narrowest screen.
void TightenEquipment(MixedInventoryList& list) {
    list.spacing = 0.9F;
    // Half a step in from the list's corner, to the right and down: a spacing of 0.9 puts the
    // first tile at 0.45, -0.45. It is worked out from the spacing just set, so the spacing has to
    // come first. Both templates get the same start, which keeps items and subsystems on one grid.
    const Vector3 first(list.spacing / 2, -list.spacing / 2, 0);
    list.itemTemplate->Object().SetLocalPosition(first);
    list.subsystemTemplate->Object().SetLocalPosition(first);
}

// The message for an empty list shares a stack with the scrolling grid, so it appears in the
// grid's place instead of pushing it down. The well takes the height the rest of the editor
// leaves, with a minimum of 250.
Node Equipment(ShipFittingBuildWindow& editor) {
    return Well(Stack({
                    Scroll(MixedItems(editor.inventoryList, EquipmentColumns, EquipmentTile, EquipmentSubsystemTile)
                               .Configure<MixedInventoryList>(TightenEquipment))
                        .Bind(editor.scrollingInventoryArea),
                    Body("{T:Fitting_NoItems}").Centred().Tint(Tone::Muted).Hidden().Bind(editor.noItemsMessage),
                }))
        .MinHeight(250)
        .Grow();
}

// The cost list and the message for no cost share one stack and so one place in the row. That
// stack grows, which pushes the duration and the two buttons to the right end.
Node CostArea(ShipFittingBuildWindow& editor) {
    return Row({
                   Stack({
                             CostList().Bind(editor.costList),
                             Body("{T:Fitting_NoCost}").Tint(Tone::Muted).Hidden().Bind(editor.noCost),
                         })
                       .Grow(),
                   Row({Icon("clock").Tint(Tone::Muted), Value().Bind(editor.costDuration)}).Gap(1),
                   TextButton("{T:Shipyard_UpgradeButton}").Bind(editor.upgradeButton),
                   TextButton("{T:Shipyard_BuildButton}").Primary().Bind(editor.buildButton),
               })
        .Gap(3)
        .Height(Theme::TouchTarget + 16);
}

// Puts the model and stats to the left of the slots, with the equipment below them and the cost
// row last. The drag icon lies over the whole column instead of inside one part, so that it can be
// shown anywhere between the equipment and the slots.
Node EditorTemplate(ShipFittingBuildWindow& editor) {
    // The tutorials' messages all go where the slots leave room even on the narrowest screen: at the right, between
    // the row of weapons and the labels of the lowest row, beside the one fitting. The equipment below is centred, so
    // on a narrow screen its first tiles lie under the left, and no other place keeps clear of them.
    Node slots = SlotsCard(editor);
    // Each pass wraps the node from the pass before, so the card ends up carrying all five
    // anchors, each at the same spot.
    for (const char* message : {"weaponsMessageLocation", "fittingsMessageLocation", "inventoryMessageLocation",
                                "statsMessageLocation", "cpuMessageLocation"}) {
        slots = WithMessageAnchor(slots, message, Anchor::Right, -320, 0);
    }
    const Node equipment = Marked(Equipment(editor), "inventoryLocation");
    const Node stats = Marked(View(editor.statsArea, StatsTemplate), "statsLocation");
    return Column({
                      Row({
                              Column({View(editor.shipArea, FittingModelTemplate), stats}).Gap(1.5F).Width(420),
                              slots.Grow(),
                          })
                          .Align(Place::Start)
                          .Gap(2),
                      equipment,
                      CostArea(editor).Bind(editor.menuArea),
                  })
        .Gap(1.5F)
        .Over(Art().Size(88).At(Anchor::Center).Hidden().Bind(editor.dragIcon));
}

/// The fitting screen's tutorials, in the order in which they try.
Node FittingTutorials(ShipFittingWindow& window, Node frame) {
    // Each call wraps the frame that the one before returned, so the order of the calls is the
    // order of the tutorials. The callback gets the window by reference, so the window must still
    // exist when it runs.
    frame = Tutorial<ShipFittingTutorial>(frame, [&window](ShipFittingTutorial& tutorial, SceneObject& here) {
        tutorial.fittingWindow = window.idleView;
        tutorial.weaponsLocation = FindMarker(here, "weaponsLocation");
        tutorial.weaponsMessageLocation = FindMarker(here, "weaponsMessageLocation");
        tutorial.fittingsLocation = FindMarker(here, "fittingsLocation");
        tutorial.fittingsMessageLocation = FindMarker(here, "fittingsMessageLocation");
        tutorial.statsLocation = FindMarker(here, "statsLocation");
        tutorial.statsMessageLocation = FindMarker(here, "statsMessageLocation");
    });
    frame = Tutorial<ShipEquipTutorial>(frame, [&window](ShipEquipTutorial& tutorial, SceneObject& here) {
        tutorial.fittingWindow = window.idleView;
        tutorial.inventoryLocation = FindMarker(here, "inventoryLocation");
        tutorial.inventoryMessageLocation = FindMarker(here, "inventoryMessageLocation");
    });
    frame = Tutorial<ShipCpuTutorial>(frame, [&window](ShipCpuTutorial& tutorial, SceneObject& here) {
        tutorial.fittingWindow = window.idleView;
        tutorial.cpuLocation = FindMarker(here, "cpuLocation");
        tutorial.cpuMessageLocation = FindMarker(here, "cpuMessageLocation");
    });
    return Tutorial<MainTutorial_CloseFitting>(
        frame, [&window](MainTutorial_CloseFitting& tutorial, SceneObject& here) {
            // The close button comes with the window's frame and not from a template here, so no
            // marker has been set on it yet. It is marked at this point instead of being looked
            // up.
            tutorial.closeButtonLocation = Mark(window.closeButton->Object(), "closeButtonLocation");
            tutorial.closeButtonMessage = FindMarker(here, "closeButtonMessage");
        });
}

Node FittingTemplate(ShipFittingWindow& window) {
    // The editor starts hidden, and ShipFittingWindow::SetShip shows it once it has been given a
    // ship.
    const Node frame = Frame(window, WindowLayer::Back, FrameSize::Full, "{T:Title_ShipFitting}",
                             WithMessageAnchor(View(window.idleView, EditorTemplate).Hidden(), "closeButtonMessage",
                                               Anchor::TopRight, -300, -90));
    return FittingTutorials(window, frame);
}

Node InfoAreaTemplate(LargeShipInfoArea& area) {
    // The columns are alike and each is bound to area.statsText, so StatColumns alone sets how
    // many texts there are for the stats.
    std::vector<Node> columns;
    std::generate_n(std::back_inserter(columns), StatColumns,
                    [&] { return Body().Wrapped().Grow().Bind(area.statsText); });
    return Row({
                   View(area.shipArea, CompareModelTemplate).Width(400),
                   Column({
                              Paragraph().Tint(Tone::Muted).Bind(area.description),
                              Card(Row(std::move(columns)).Gap(2).Align(Place::Start)),
                          })
                       .Gap(2)
                       .Grow(),
               })
        .Gap(3)
        .Align(Place::Start);
}

// Puts the texts and costs at the left, the duration and state in the middle and the buttons at
// the right. The met and the locked row are bound to separate containers, so that each can be
// shown without the other. The build label is only a default, which the upgrade window replaces
// when it is enabled.
Node RequirementAreaTemplate(ShipBuildRequirementArea& area) {
    return Well(Row({
                    Column({Body().Bind(area.infoText), CostList().Bind(area.costList)}).Gap(1).Grow(),
                    Column({
                               Row({Icon("clock").Tint(Tone::Muted), Value().Bind(area.costDuration)})
                                   .Gap(1)
                                   .Justify(Place::Center),
                               Row({Icon("check").Tint(Tone::Good), Body("{T:Shipyard_RequirementsMet}")})
                                   .Gap(1)
                                   .Justify(Place::Center)
                                   .Bind(area.unlockedContainer),
                               Row({Icon("lock").Tint(Tone::Warning), Body("{T:Shipyard_RequirementsLocked}")})
                                   .Gap(1)
                                   .Justify(Place::Center)
                                   .Bind(area.lockedContainer),
                           })
                        .Gap(1)
                        .Width(320),
                    Column({
                               WithMessageAnchor(Marked(TextButton("{T:Shipyard_Requirements}"), "requirementsArea"),
                                                 "requirementsMessagePosition", Anchor::Top, -160, 100)
                                   .Bind(area.requirementsButton),
                               TextButton("{T:Shipyard_BuildButton}").Primary().Bind(area.buildButton),
                           })
                        .Gap(1)
                        .Width(280),
                }))
        .Padding(3, 2);
}

template <class T>
Node HullWindow(T& window) {
    // T must have a shipArea and an upgradeArea of the types these two templates take. Both start
    // hidden, so the window has to show them itself, as ShipUpgradeWindow does in OnEnable.
    return Frame(window, WindowLayer::Back, FrameSize::Wide, "{T:Title_ShipUpgrade}",
                 Column({
                            View(window.shipArea, InfoAreaTemplate).Hidden(),
                            View(window.upgradeArea, RequirementAreaTemplate).Hidden(),
                        })
                     .Gap(2));
}

/// Its own tutorial first, then the requirements.
template <class First, class T>
Node HullWindowTutorials(T& window, Ref<T> First::*own, Ref<T> ShipBuildRequirementsTutorial::*requirements) {
    // The member pointers say which field of each tutorial receives the window, so one function
    // can serve both windows. For the upgrade window these are ShipUpgradeTutorial::upgradeWindow
    // and the requirements tutorial's upgradeWindow, and the latter's buildWindow is left alone.
    const Node first =
        Tutorial<First>(HullWindow(window), [&window, own](First& tutorial, SceneObject&) { tutorial.*own = window; });
    // The member pointer is captured by value because it is a parameter and ends with this call,
    // while the callback may run later.
    return Tutorial<ShipBuildRequirementsTutorial>(
        first, [&window, requirements](ShipBuildRequirementsTutorial& tutorial, SceneObject& here) {
            tutorial.*requirements = window;
            tutorial.requirementsArea = FindMarker(here, "requirementsArea");
            tutorial.requirementsMessagePosition = FindMarker(here, "requirementsMessagePosition");
        });
}

// The first member pointer also picks the window's own tutorial, since First is deduced from it.
Node BuildTemplate(ShipBuildWindow& window) {
    return HullWindowTutorials(window, &ShipBuildTutorial::buildWindow, &ShipBuildRequirementsTutorial::buildWindow);
}

Node UpgradeTemplate(ShipUpgradeWindow& window) {
    return HullWindowTutorials(window, &ShipUpgradeTutorial::upgradeWindow,
                               &ShipBuildRequirementsTutorial::upgradeWindow);
}

// The picture is 200 square but centred in a box 160 high, so it reaches 20 beyond the box at the
// top and the bottom without making the row taller.
Node HullRowTemplate(BuildShipItem& row) {
    return Card(Row({
                        Art().Size(48).Bind(row.typeIcon),
                        Stack({ShipPicture().Size(200).At(Anchor::Center).Bind(row.shipIcon)}).Size(200, 160),
                        Column({
                                   Heading().Bind(row.nameText),
                                   Paragraph().Tint(Tone::Muted).Bind(row.descriptionText),
                                   Caption().Bind(row.requirementText),
                               })
                            .Gap(0.5F)
                            .Grow(),
                        TextButton("{T:Shipyard_BuildButton}").Primary().Bind(row.buildButton),
                    })
                    .Gap(2))
        .Padding(2, 1);
}

Node BuildShipTemplate(BuildShipWindow& window) {
    // The row template is used for each entry of shipItemList, one below the other. The scroll
    // area around the list is bound as well, so that the window can reach it.
    return Frame(window, WindowLayer::Back, FrameSize::Large, "{T:Title_BuildShip}",
                 Scroll(List(window.shipItemList, HullRowTemplate, Direction::Down, 1.5F)).Bind(window.scrollingArea));
}

} // namespace

// Each template's parameter tells which window it is for, such as ShipFittingWindow for
// FittingTemplate. The templates are local to this namespace block, so a new window here needs its
// own line.
void RegisterShipyardWindows() {
    RegisterWindow(FittingTemplate);
    RegisterWindow(BuildTemplate);
    RegisterWindow(UpgradeTemplate);
    RegisterWindow(BuildShipTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
