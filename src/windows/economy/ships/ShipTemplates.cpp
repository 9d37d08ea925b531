/*
 * Builds the node trees of the ship inspector and the scrap window and hands their builders to
 * RegisterWindow. Small helpers make slots, captions and figure lines, which the larger functions
 * put together. Bind ties a node to a field of the window object, which is how the window reaches
 * its texts, buttons and containers later. The inspector's frame is wrapped in its tutorials,
 * which find their places by marker name, so a marker and its lookup must be spelled alike.
 */
#include "windows/economy/ships/ShipTemplates.h"

#include "model/ships/Ship.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "tutorials/shipyard/ShipInspectorTutorials.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/ShipIcon.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "windows/economy/ships/ScrapShipWindow.h"
#include "windows/economy/ships/ShipInspectorPopup.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Kit;

// Shared by the item slots and the subsystem tile, so that they come out equally large.
constexpr float SlotSide = 76;
/// More than any hull has of one kind.
constexpr int MostSlots = 8;

Node Slot() {
    return WithItemInfo(ItemTile(), false).Size(SlotSide);
}

Node SlotGroup(std::string caption, Node slots) {
    return Column({Caption(std::move(caption)), slots}).Gap(0.5F).Align(Place::Start);
}

// Builds MostSlots tiles whatever the ship, since no ship is looked at while the tree is made. For
// a hull with 3 weapon slots there are still 8 tiles, so code that fills them must deal with the 5
// left over.
Node Slots(std::vector<Ref<ItemDisplay>>& icons) {
    std::vector<Node> slots;
    std::generate_n(std::back_inserter(slots), MostSlots, [&] { return Slot().Bind(icons); });
    return Row(std::move(slots));
}

Node FigureLine(const char* icon, Node label) {
    return Row({Icon(icon).Size(32).Tint(Tone::Accent), label}).Gap(1.5F);
}

// nameInputText and nameContainer are bound to the same node, so switching the container off takes
// the text field itself away. The field holds a name to between 1 and Ship::LongestName
// characters. The strength lies over the picture's well, shifted from its top right corner.
Node Portrait(ShipInspectorPopup& popup) {
    return Column(
               {
                   Well(ShipPicture().Size(280).At(Anchor::Center).Bind(popup.shipIcon))
                       .Over(Strength(Heading().Bind(popup.strengthText)).At(Anchor::TopRight, -16, -12)),
                   TextField().Then(Lengths(1, Ship::LongestName)).Bind(popup.nameInputText).Bind(popup.nameContainer),
                   Paragraph().Tint(Tone::Muted).Bind(popup.descriptionLabel),
               })
        .Gap(1.5F);
}

Node Equipment(ShipInspectorPopup& popup) {
    // The figures grow into what the bonuses' fixed width of 300 leaves over. Cells, rigging and
    // subsystem are bound as whole groups, so that one of them can be hidden together with its
    // caption; weapons and fittings have no such container.
    return Column({
                      Card(Row({
                                   Column({
                                              FigureLine("plating", Value().Bind(popup.healthText)),
                                              FigureLine("shields", Value().Bind(popup.shieldText)),
                                              FigureLine("bolt", Value().Bind(popup.energyText)),
                                          })
                                       .Grow(),
                                   Column({
                                              Caption().Wrapped().Tint(Tone::Text).Bind(popup.positiveStats),
                                              Caption().Wrapped().Tint(Tone::Text).Bind(popup.negativeStats),
                                          })
                                       .Gap(0)
                                       .Width(300),
                               })
                               .Align(Place::Start)),
                      SlotGroup("{T:Inspector_Weapons}", Slots(popup.weaponIcons)),
                      SlotGroup("{T:Inspector_Fittings}", Slots(popup.fittingIcons)),
                      Row({
                              SlotGroup("{T:Inspector_Cells}", Slots(popup.cellIcons)).Bind(popup.cellContainer),
                              SlotGroup("{T:Inspector_Rigging}", Slot().Bind(popup.riggingIcon))
                                  .Bind(popup.riggingContainer),
                              SlotGroup("{T:Inspector_Subsystem}",
                                        SubsystemTile().Size(SlotSide).Bind(popup.subsystemIcon))
                                  .Bind(popup.subsystemContainer),
                          })
                          .Gap(4),
                  })
        .Gap(1.5F);
}

// One fixed height for the footers keeps the inspector from changing size when another of them is
// shown.
Node Footer(std::vector<Node> content) {
    return Row(std::move(content)).Justify(Place::Center).Gap(2).Height(Theme::TouchTarget);
}

/// The inspector's tutorials, in the order in which they try.
Node InspectorTutorials(ShipInspectorPopup& popup, const Node& frame) {
    // Each tutorial takes the node before it as its content, so the nesting sets the order: info
    // is innermost, then the destroyer one, then the edit one, whose node is returned.
    const Node info = Tutorial<ShipInspector_InfoTutorial>(frame);
    // The callback holds a reference to the popup, so the popup must still exist when it runs.
    // InspectorTemplate sets both markers: moveButtonLocation on the move-to-fleet button,
    // editButtonMessageLocation on the column that holds the whole content.
    const Node gift = Tutorial<ShipInspector_DestroyerTutorial>(
        info, [&popup](ShipInspector_DestroyerTutorial& tutorial, SceneObject& here) {
            tutorial.shipInspectorPopup = popup;
            tutorial.moveButtonLocation = FindMarker(here, "moveButtonLocation");
            tutorial.editButtonMessageLocation = FindMarker(here, "editButtonMessageLocation");
        });
    return Tutorial<ShipInspector_EditTutorial>(
        gift, [&popup](ShipInspector_EditTutorial& tutorial, SceneObject& here) {
            tutorial.shipInspectorPopup = popup;
            tutorial.editButtonLocation = FindMarker(here, "editButtonLocation");
            tutorial.editButtonMessageLocation = FindMarker(here, "editButtonMessageLocation");
        });
}

// The five footers are siblings in one column, each bound to the object of its state. Nothing here
// picks one, so they are all in the tree and the choice is left to the popup.
Node InspectorTemplate(ShipInspectorPopup& popup) {
    return InspectorTutorials(
        popup,
        Frame(popup, WindowLayer::Middle, FrameSize::Wide, "",
              WithMessageAnchor(
                  Column(
                      {
                          Row({Portrait(popup).Width(400), Equipment(popup).Grow()}).Align(Place::Start).Gap(3),
                          Divider(),
                          Footer({
                                     TextButton("{T:Inspector_MoveToHangar}").Bind(popup.moveToHangerButton),
                                     Marked(TextButton("{T:Inspector_Refit}").Primary(), "editButtonLocation")
                                         .Bind(popup.editButton),
                                 })
                              .Bind(popup.shipInFleet),
                          Footer({
                                     TextButton("{T:Inspector_Scrap}").Dangerous().Bind(popup.scrapButton),
                                     Marked(TextButton("{T:Inspector_MoveToFleet}").Primary(), "moveButtonLocation")
                                         .Bind(popup.moveToFleetButton),
                                 })
                              .Bind(popup.shipInHanger),
                          Footer({Icon("repair").Tint(Tone::Warning), Body("{T:Inspector_Damaged}")})
                              .Bind(popup.shipDamaged),
                          Footer({Icon("hourglass").Tint(Tone::Warning), Body("{T:Inspector_Busy}")})
                              .Bind(popup.shipBusy),
                          Footer({Icon("drone").Tint(Tone::Accent), Body("{T:Inspector_Fighter}")}).Bind(popup.fighter),
                      })
                      .Gap(2),
                  "editButtonMessageLocation", Anchor::BottomRight, -300, 160)));
}

Node ScrapTemplate(ScrapShipWindow& window) {
    // The waiting text and the value lie in one Stack inside a well of fixed height, so going from
    // loadingContainer to loadedContainer does not move the button below.
    return Tutorial<ScrapShip_InfoTutorial>(Frame(
        window, WindowLayer::Middle, FrameSize::Small, "{T:Title_ScrapShip}",
        Column(
            {
                Paragraph("{T:ScrapShip_Explanation}").Centred(),
                Well(Stack({
                         Body("{T:ScrapShip_Valuing}").Centred().Tint(Tone::Muted).Bind(window.loadingContainer),
                         Row({ItemTile().Bind(window.warCreditItem), Title().MinWidth(160).Bind(window.warCreditCount)})
                             .Justify(Place::Center)
                             .Gap(3)
                             .Bind(window.loadedContainer),
                     }))
                    .Height(144),
                TextButton("{T:Inspector_Scrap}").Dangerous().At(Anchor::Center).Bind(window.sellButton),
            })
            .Gap(2.5F)
            .Padding(2, 1)));
}

} // namespace

void RegisterShipWindows() {
    // RegisterWindow is given just the function, so the parameter type of a template tells which
    // window it builds.
    RegisterWindow(InspectorTemplate);
    RegisterWindow(ScrapTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
