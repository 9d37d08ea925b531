/*
 * Builds a fleet's card: a header with name and strength, three ship slots, a strip of formation,
 * level and boost, and a side column for the fleet's condition. The templates bind nodes to fields
 * of the card, its slots, its repair panel and its formation icon, and those components fill them
 * afterwards. The conditions are all built at once, and FleetScrollItem::ShowCondition then
 * activates the ones that apply. The order in which slots and markers are bound matters, because
 * it becomes their index in the component's vector.
 */
#include "windows/economy/fleets/FleetCardTemplates.h"

#include "model/station/FleetInfo.h"
#include "model/station/StationFleet.h"
#include "tutorials/TutorialPlacement.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/ShipIcon.h"
#include "ui/kit/Actions.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "windows/economy/fleets/FleetFormationIcon.h"
#include "windows/economy/fleets/FleetRepairPanel.h"
#include "windows/economy/fleets/FleetScrollItem.h"
#include "windows/economy/fleets/FleetShipItem.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

using namespace Kit;

// The picture doubles as fullContainer and the plus button as emptyContainer, so switching a
// container shows or hides the control itself. The whole row is the touch area: FleetHangerList
// listens to containerInput for the start of a drag and finds the slot by searching its parents,
// so containerInput must stay within the slot's own object.
Node ShipSlotTemplate(FleetShipItem& slot) {
    return Row({
                   Stack({
                             ShipPicture().Size(88).Bind(slot.shipIcon).Bind(slot.fullContainer),
                             IconButton("plus").At(Anchor::Center).Bind(slot.addButton).Bind(slot.emptyContainer),
                         })
                       .Size(88),
                   Column({
                              Value().Literal().Bind(slot.nameText),
                              Caption().Bind(slot.hullText),
                              Caption().Bind(slot.repairText),
                          })
                       .Gap(0)
                       .Grow(),
               })
        .Padding(0.5F, 1.5F, 1, 1.5F)
        .Gap(0.5F)
        .On(Skin::Well)
        .Tappable()
        .Bind(slot.containerInput);
}

// The button is also repairIdleContainer and the last caption repairBusyContainer.
// FleetRepairPanel activates exactly one of them, so they take turns. The caption speaks of
// another fleet because a card whose own fleet is in repair hides this panel and shows the
// production timer.
Node RepairTemplate(FleetRepairPanel& panel) {
    const Node area =
        Column({
                   Row({Icon("repair").Size(32).Tint(Tone::Warning), Value("{T:Title_FleetRepair}").Grow()}),
                   // The panel is narrow: the repair's duration has a line of its own.
                   Caption().Bind(panel.timerDisplay),
                   CostList().Bind(panel.costList),
                   Spacer(),
                   TextButton("{T:Fleetbay_RepairButton}")
                       .Primary()
                       .Bind(panel.repairButton)
                       .Bind(panel.repairIdleContainer),
                   Caption("{T:Fleetbay_OtherRepair}").Wrapped().Centred().Bind(panel.repairBusyContainer),
               })
            .Padding(1, 0);
    // The area and the message anchor carry their names as plain strings, which the compiler
    // cannot check against their users.
    return WithMessageAnchor(Marked(area, "repairAreaLocation"), "repairMessageLocation", Anchor::Bottom, -300, -170);
}

// With a label the heading is bound to it, so its text can be replaced later; without one the text
// stays as given. Only the ready state passes a label, since it has a second wording for a fleet
// without ships.
Node Condition(const char* icon, Tone tone, std::string text, Ref<BaseTextDisplay>* label = nullptr) {
    const Node heading = Heading(std::move(text)).Centred().Tint(tone);
    return Column({Icon(icon).Size(88).Tint(tone), label ? heading.Bind(*label) : heading})
        .Gap(2)
        .Justify(Place::Center);
}

// Hidden keeps the repair panel inactive until ShowCondition has given it a fleet id. The damaged
// and ready parts exclude each other, and both give way to production and space.
Node Conditions(FleetScrollItem& card) {
    return Well(Column(
                    {
                        Column({Condition("shipyard", Tone::Warning, "{T:Fleetbay_InDock}"),
                                WithMessageAnchor(ProductionTimer(), "collectButtonMessage", Anchor::Bottom, -300, -170)
                                    .Bind(card.timeDisplay)})
                            .Gap(3)
                            .Bind(card.productionContainer),
                        Condition("warp", Tone::Accent, "{T:Fleetbay_InSpace}").Bind(card.spaceContainer),
                        View(card.damagedContainer, RepairTemplate).Grow().Hidden(),
                        Condition("fleet", Tone::Good, "{T:Fleetbay_ReadyToLaunch}", &card.readyText)
                            .Bind(card.readyContainer),
                    })
                    .Justify(Place::Center))
        .Padding(2);
}

// The height of 144 equals the size of the formation icon, so a change to one calls for a change
// to the other.
Node Particulars(FleetScrollItem& card) {
    return Row({
                   View(card.fleetFormationIcon, FormationTemplate),
                   Column({
                              Row({Value().Tint(Tone::Warning).Bind(card.levelText),
                                   Bar(Tone::Warning).Grow().Bind(card.levelProgressBar)})
                                  .Gap(2),
                              Caption().Wrapped().Bind(card.levelProgressText),
                          })
                       .Gap(0.5F)
                       .Grow(),
                   Row({
                           WithItemInfo(ItemTile(), false).Size(80).Bind(card.slotItem),
                           Column({Value().Bind(card.slotTimer), Caption().Wrapped().Bind(card.slotBonus)})
                               .Gap(0)
                               .Grow(),
                       })
                       .Gap(1.5F)
                       .Align(Place::Start)
                       .Grow(),
               })
        .Gap(3)
        .Align(Place::Start)
        .Height(144);
}

} // namespace

// Each marker is anchored at the centre, so FleetFormationIcon::Set can place it by its offset
// from the middle alone.
Node FormationTemplate(FleetFormationIcon& formation) {
    std::vector<Node> markers;
    // Each marker is bound into formation.icons in turn, so the first stands for place 0.
    // FleetFormationPopup fills three places through icons.at, which throws if MaxShips is below
    // three.
    std::generate_n(std::back_inserter(markers), StationFleet::MaxShips,
                    [&] { return Art().Size(42).At(Anchor::Center).Bind(formation.icons); });
    // FleetFormationIcon::OnEnable takes its clicks from an InputElement on its own object, so
    // this node must stay tappable.
    return Node("Formation", std::move(markers)).Size(144).On(Skin::Button).Tappable();
}

Node FleetCardTemplate(FleetScrollItem& card) {
    // Makes a new node on each call and binds it into shipItems. The three calls give places 0, 1
    // and 2, the numbers that FleetScrollItem::Set compares with a ship's fleetIndex. A further
    // place needs a further call.
    const auto slot = [&] { return View(ShipSlotTemplate).Grow().Bind(card.shipItems); };
    const Node strength = Strength(Heading().Bind(card.strengthText));
    const Node firstSlot = WithMessageAnchor(slot(), "fleetSlotMessageLocation", Anchor::Bottom, 250, -260);
    // The lock notice lies over the whole body and is tappable itself, so taps land on it and not
    // on the controls beneath while lockedContainer is active.
    const Node cardBody =
        Card(Row({
                     Column({
                                Row({
                                        Heading().Tint(Tone::Accent).Bind(card.idText),
                                        TextField()
                                            .Then(Lengths(3, FleetInfo::LongestName))
                                            .Grow(20)
                                            .MaxWidth(440)
                                            .Bind(card.nameText),
                                        Spacer(),
                                        Body().Tint(Tone::Muted).Bind(card.repairText),
                                        WithMessageAnchor(Marked(strength, "fleetStrengthLocation"),
                                                          "fleetStrengthMessage", Anchor::Bottom, -300, -380),
                                    })
                                    .Gap(2),
                                Row({firstSlot, slot(), slot()}),
                                Particulars(card),
                            })
                         .Gap(1.5F)
                         .Grow(9),
                     Conditions(card).Grow().MinWidth(248),
                 })
                 .Align(Place::Stretch)
                 .Gap(2))
            .Over(Condition("lock", Tone::Muted, "{T:Fleetbay_Locked}")
                      .On(Skin::Shade)
                      .Tappable()
                      .Bind(card.lockedContainer));
    return WithMessageAnchor(Marked(cardBody, "fleetBlockerLocation"), "fleetBlockerMessage", Anchor::Bottom, 0, -110);
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
