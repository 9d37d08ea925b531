/*
 * Lays out the fleet window with its pages, the formation popup and the window for choosing a
 * fleet, and binds their controls to the fields that the behaviours work with. Each template
 * function takes the object whose fields it fills and returns the nodes. RegisterFleetWindows
 * registers the three window templates, which reach the smaller ones through View, List and
 * Template. Tutorials are added by passing a page's node through one call after another.
 */
#include "windows/economy/fleets/FleetTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "tutorials/fleet/FleetWindowTutorials.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ShipIcon.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteExtensions.h"
#include "views/dispatch/DispatchTemplates.h"
#include "windows/economy/fleets/FleetCardTemplates.h"
#include "windows/economy/fleets/FleetFormationIcon.h"
#include "windows/economy/fleets/FleetFormationPopup.h"
#include "windows/economy/fleets/FleetHangerList.h"
#include "windows/economy/fleets/FleetSkillsItem.h"
#include "windows/economy/fleets/FleetSkillsView.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/fleets/SelectFleetFromHangerWindow.h"
#include "windows/economy/fleets/ShipHangerView.h"
#include "windows/economy/modules/ModuleTemplates.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

using namespace Kit;

// The three looks of a place, with a ship, empty and locked, share one spot in the stack. Each is
// bound to its own container, so a place changes its look by switching containers.
Node HangarPlaceTemplate(ShipHangerItem& place) {
    return Stack({
                     Card(Column({
                                     ShipPicture().Size(152).Bind(place.shipIcon),
                                     Value().Centred().Literal().Bind(place.nameLabel),
                                     Caption().Centred().Bind(place.hullLabel),
                                 })
                              .Gap(0)
                              .Justify(Place::End))
                         .Over(Strength(Value().Bind(place.strengthDisplay)).At(Anchor::TopRight, -12, -8))
                         .Bind(place.shipContainer),
                     Well(Icon("ship").Size(72).Tint(Tone::Line, 0.6F)).Bind(place.emptyContainer),
                     Well(Icon("lock").Size(72).Tint(Tone::Line)).Bind(place.lockedContainer),
                 })
        .Height(264)
        .Tappable();
}

// The column count comes from the view's own constant, so the grid cannot drift from it.
// HangarTutorials looks up the marker shipButtonMessage by that same text, so the two must change
// together.
Node HangarTemplate(ShipHangerView& view) {
    return Column({
                      Row({
                              Body("{T:Hangar_Ships}").Tint(Tone::Muted),
                              Heading().Bind(view.countText),
                              Spacer(),
                              Body("{T:Hangar_Strength}").Tint(Tone::Muted),
                              Strength(Heading().Bind(view.strengthText)),
                          })
                          .Gap(1.5F)
                          .Padding(1, 0),
                      WithMessageAnchor(
                          Grid(ShipHangerView::Columns, {Template(view.placeTemplate, HangarPlaceTemplate)}).Gap(1.5F),
                          "shipButtonMessage", Anchor::TopLeft, 600, -140),
                  })
        .Gap(2);
}

Node SkillTemplate(FleetSkillsItem& skill) {
    std::vector<Node> pips;
    // One pip per level, 30 in all, bound one after another to the same list. FleetSkillsItem
    // colors them by index, so their order must be that of the levels, and with fewer of them the
    // top levels would have no pip.
    std::generate_n(std::back_inserter(pips), FleetSkillsItem::MaxSkillLevel,
                    [&] { return Swatch(Skin::Pip).Height(28).Bind(skill.pips); });
    return Card(Row({
                        Column({Value().Bind(skill.nameLabel), Caption().Bind(skill.bonusLabel)}).Gap(0).Grow(2),
                        Row(std::move(pips)).Justify(Place::Stretch).Gap(0.5F).Grow(3),
                        Body().RightAligned().Tint(Tone::Muted).Width(112).Bind(skill.incrementLabel),
                        IconButton("plus").Bind(skill.incrementButton),
                    })
                    .Gap(2))
        .Padding(2, 1);
}

// Holds a single row as the template. FleetSkillsView copies it once per skill under the
// template's parent, so the rows end up below this header.
Node SkillsTemplate(FleetSkillsView& view) {
    return Column({
        Row({
                Heading().Tint(Tone::Accent).Bind(view.skillPointsCount),
                Caption("{T:Skills_Explanation}").Grow(),
                ContentButton(Row({
                                  Value("{T:Skills_Reset}"),
                                  Art(SpriteExtensions::LoadAnyIconSprite("credits")).Size(36),
                                  Value().Bind(view.resetCost),
                              }))
                    .Bind(view.resetButton),
            })
            .Gap(3)
            .Padding(1, 0, 0, 1),
        Template(view.rowTemplate, SkillTemplate),
    });
}

Node HangarTutorials(const Node& hangar) {
    // The gift comes first, as the first to be placed is the first to try each frame.
    const Node gift =
        Tutorial<Fleet_HangerShipTutorial>(hangar, [](Fleet_HangerShipTutorial& tutorial, SceneObject& here) {
            // The tutorial sits on the hangar's own object, which is why the view can be fetched
            // from it.
            tutorial.shipHanger = here.Get<ShipHangerView>();
            tutorial.shipButtonMessage = FindMarker(here, "shipButtonMessage");
        });
    return Tutorial<Fleet_HangerTutorial>(gift);
}

// T can be any tutorial with a fleetWindow field that accepts the window. The returned node is
// meant to be passed on to the next call.
template <class T>
Node OnFleetPage(FleetWindow& window, const Node& page) {
    return Tutorial<T>(page, [&window](T& tutorial, SceneObject&) { tutorial.fleetWindow = window; });
}

/// In the order in which they try: the page first, then what a fleet back from its first battle needs.
Node FleetPageTutorials(FleetWindow& window, const Node& page) {
    // Each call takes the result of the one before, so the last node carries all four, and
    // swapping calls changes which one tries first.
    const Node first = OnFleetPage<FleetWindowTutorial>(window, page);
    const Node second = OnFleetPage<FleetWindowCollectTutorial>(window, first);
    const Node third = OnFleetPage<FleetWindowRepairShipTutorial>(window, second);
    return OnFleetPage<FleetWindowEditTutorial>(window, third);
}

Node FleetWindowTemplate(FleetWindow& window) {
    // Set before the upgrade tab and page are built from the window.
    window.moduleType = ModuleType::ShipYard;
    // Three of the pages start hidden, and FleetWindow::ShowPage picks the one to show. The ship
    // picture lies over the scroll area instead of inside it, so a dragged ship is not part of the
    // scrolled content.
    return Frame(
        window, WindowLayer::Back, FrameSize::Full, "",
        {
            Tab("{T:Fleetbay_TabFleets}").Bind(window.fleetButton),
            Tab("{T:Fleetbay_TabHangar}").Bind(window.hangerButton),
            Tab("{T:Fleetbay_TabSkills}").Bind(window.skillsButton),
            UpgradeTab(window),
        },
        Stack({
                  Scroll(Stack({
                             FleetPageTutorials(
                                 window, List(window.hangerList, FleetCardTemplate, Direction::Down, 1.5F).Hidden()),
                             HangarTutorials(View(window.hangerView, HangarTemplate).Hidden()),
                             Tutorial<Fleet_SkillsTutorial>(View(window.skillsView, SkillsTemplate).Hidden()),
                             UpgradePage(window, "shipyard").MinHeight(740),
                         }))
                      .Bind(window.scrollingArea),
              })
            .Over(ShipPicture().Size(144).At(Anchor::Center).Hidden().Configure<ShipIcon>([&window](ShipIcon& icon) {
                // The window is captured by reference and its fields are read only when this runs,
                // so the list and the scroll area must be bound by then.
                window.hangerList->dragIcon = icon;
                window.hangerList->scrollingArea = window.scrollingArea;
            })));
}

Node FormationPopupTemplate(FleetFormationPopup& popup) {
    std::vector<Node> choices;
    // One choice per formation, collected in the popup's list in grid order. With three columns, a
    // fourth choice starts the second row.
    std::generate_n(std::back_inserter(choices), FleetFormationPopup::FormationCount,
                    [&] { return View(FormationTemplate).Size(200, 168).Bind(popup.formations); });
    return Frame(popup, WindowLayer::Middle, FrameSize::Small, "{T:Title_Formation}",
                 Column({Paragraph("{T:Formation_Explanation}").Centred(), Grid(3, std::move(choices)).Gap(2)})
                     .Gap(2.5F)
                     .Padding(2, 1));
}

Node FleetChoiceTemplate(SelectFleetMoveItem& row) {
    // The move button is bound twice, once for its clicks and once as the container to show or
    // hide. The text for an unavailable fleet takes the same spot, and the fixed width keeps the
    // row's layout the same in both cases.
    return Card(Row({
                        View(row.smallFleetItem, Maps::SmallFleetTemplate).Grow(),
                        Stack({
                                  TextButton("{T:SelectFleet_Move}").Bind(row.moveButton).Bind(row.readyContainer),
                                  Body("{T:SelectFleet_Unavailable}")
                                      .Centred()
                                      .Tint(Tone::Muted)
                                      .Bind(row.invalidContainer),
                              })
                            .Width(208),
                    })
                    .Gap(3))
        .Padding(2, 1);
}

Node SelectFleetTemplate(SelectFleetFromHangerWindow& window) {
    return Frame(window, WindowLayer::Middle, FrameSize::Medium, "{T:Title_SelectFleet}",
                 Scroll(Column({Template(window.rowTemplate, FleetChoiceTemplate)})).Height(560));
}

} // namespace

// The parameter type of each function tells which window it lays out, so no name is given here. A
// new fleet window needs its own call.
void RegisterFleetWindows() {
    RegisterWindow(FleetWindowTemplate);
    RegisterWindow(FormationPopupTemplate);
    RegisterWindow(SelectFleetTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
