/*
 * Lays out the fleet dispatch interface: the window for picking a fleet, the briefing before an
 * instant battle, and the overlay for a dispatch under way. Each template describes a tree of
 * nodes and binds them to the fields of a component, which then fills, shows and hides them.
 * Smaller templates, such as those for limits and fleet summaries, are nested in the larger ones.
 * Tutorials are wrapped around the finished frames and find their places by marker names, so a
 * name has to match where it is marked and where it is looked up.
 */
#include "views/dispatch/DispatchTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/first/DispatchTutorials.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteExtensions.h"
#include "views/dispatch/DispatchFleetRestrictions.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "views/dispatch/FleetDispatchFlow.h"
#include "views/dispatch/InstantBattleWindow.h"
#include "views/dispatch/SmallFleetItem.h"

namespace Com::Brenmoor::Talvane {

using namespace Kit;
using namespace Maps;
using namespace Windows;

namespace {

Node Figure(const char* icon, Tone tone, Node value) {
    return Row({Icon(icon).Size(30).Tint(tone), value});
}

// The minimum height equals that of the ship category icons, so a line of text under its caption
// takes as much room as they do.
Node Captioned(std::string caption, Node content) {
    return Column({Caption(std::move(caption)), content.MinHeight(48)}).Gap(0.5F);
}

// The default limits decide which icons exist, and a category outside them gets none.
Node CategoryIcons(DispatchFleetRestrictions& display) {
    std::vector<Node> icons;
    for (const ShipCategory category : FleetDispatchSettings::DefaultRestrictions().ValidShips) {
        // Indexing creates the map entry that `Set` later walks over. Adding further entries to a
        // map does not move this one, so a reference to it stays good.
        icons.push_back(Art().Size(48).Bind(display.categoryIcons[category]).Configure<Picture>([=](Picture& icon) {
            SpriteExtensions::SetShipCategoryIcon(icon, category);
        }));
    }
    return Row(icons);
}

Node LeagueIcons(DispatchFleetRestrictions& display) {
    std::vector<Node> icons;
    // Every league gets an icon here, and the limits of a target later hide those it does not
    // admit.
    for (const LeagueClass league : EnumValues<LeagueClass>()) {
        icons.push_back(Art().Size(44).Bind(display.leagueIcons[league]).Configure<Picture>([=](Picture& icon) {
            SpriteExtensions::SetLeagueIconSmall(icon, league);
        }));
    }
    return Row(icons).Gap(0.5F);
}

/// Stands where the button of a fleet that can go would be.
Node Obstacle(const char* icon, Tone tone, std::string text) {
    return Figure(icon, tone, Value(std::move(text)).Tint(tone)).Justify(Place::Center);
}

// The four faces share one spot and all start hidden, until the row picks one. For the two
// buttons, the face is the button's own object, so hiding the face hides the button. The fixed
// width keeps the summaries of all rows equally wide, whichever face is shown.
Node FleetRowTemplate(DispatchFleetItem& row) {
    const Node faces = Stack({
        TextButton("{T:Dispatch_Button}").Primary().Bind(row.dispatchButton).Hidden().Bind(row.readyContainer),
        TextButton("{T:Fleetbay_RepairButton}").Dangerous().Bind(row.repairButton).Hidden().Bind(row.damagedContainer),
        Obstacle("block", Tone::Danger, "{T:Dispatch_Restricted}").Hidden().Bind(row.restrictedContainer),
        Obstacle("hourglass", Tone::Warning, "{T:Dispatch_Busy}").Hidden().Bind(row.busyContainer),
    });
    return Card(Row({View(row.summary, SmallFleetTemplate).Grow(), faces.Width(232)}).Gap(4)).Padding(3, 1.5F);
}

Node DispatchFleetTemplate(DispatchFleetWindow& window) {
    // The row template is bound to the field from which the window makes its list when it is
    // created.
    const Node list = Scroll(Column({Template(window.fleetItemTemplate, FleetRowTemplate)}));
    const Node busy = Column({
        Notice("fleet", "{T:Dispatch_FleetIsOut}"),
        TextButton("{T:Dispatch_ViewFleet}").Primary().Width(280).At(Anchor::Center).Bind(window.viewFleetButton),
    });
    const Node restricted = Column({
        Art().Size(192).At(Anchor::Center).Bind(window.restrictedLeagueIcon),
        Paragraph().Centred().Bind(window.restrictedText),
    });
    // The middle layer lets this window open over the instant battle briefing, which is on the
    // back layer and so stays open beneath. List, busy notice and refusal are stacked in one area
    // of fixed height, so swapping them does not resize the window. The nodes of size zero draw
    // nothing and only give the tutorials a place for their messages.
    const Node frame = Frame(
        window, WindowLayer::Middle, FrameSize::Wide, "{T:Dispatch_Title}",
        Column({
                   Marked(Card(View(window.restrictionDisplay, RestrictionsTemplate)).Padding(3, 1.5F), "Restrictions")
                       .Over(Marked(Node("RestrictionsMessage").Size(0).At(Anchor::Bottom, 0, -230),
                                    "RestrictionsMessage")),
                   Marked(Stack({
                                    list.Bind(window.listContainer),
                                    busy.Justify(Place::Center).Hidden().Bind(window.busyContainer),
                                    restricted.Justify(Place::Center).Hidden().Bind(window.restrictedContainer),
                                })
                              .Height(464),
                          "Fleets")
                       .Over(Marked(Node("FleetsMessage").Size(0).At(Anchor::Bottom, 0, 110), "FleetsMessage")),
               })
            .Gap(2));
    const Node info = Tutorial<Dispatch_InfoTutorial>(frame, [](Dispatch_InfoTutorial& tutorial, SceneObject& here) {
        tutorial.restrictionsHighlight = FindMarker(here, "Restrictions");
        tutorial.restrictionsMessage = FindMarker(here, "RestrictionsMessage");
        tutorial.itemHighlight = FindMarker(here, "Fleets");
        tutorial.itemMessage = FindMarker(here, "FleetsMessage");
    });
    // Wrapped around the other tutorial, so that one is already on the object when it is fetched
    // below as a requirement. Both point at the same fleet area and message place.
    return Tutorial<DispatchFleetTutorial>(info, [&window](DispatchFleetTutorial& tutorial, SceneObject& here) {
        tutorial.dispatchFleetWindow = window;
        tutorial.dispatchHighlight = FindMarker(here, "Fleets");
        tutorial.dispatchMessage = FindMarker(here, "FleetsMessage");
        tutorial.required.push_back(here.Get<Dispatch_InfoTutorial>());
    });
}

Node InstantBattleTemplate(InstantBattleWindow& window) {
    // The list is made from the bound template field, so it has to wait until the template is
    // built.
    const Node ship = Template(window.shipItemTemplate, OpponentShipTemplate).Then([&window](const Site&) {
        window.ShipItems = UITemplateList(window.shipItemTemplate);
    });
    const Node briefing = Column({
        Section("{T:InstantBattle_Briefing}"),
        Paragraph().Grow().Bind(window.descriptionText),
        // The dispatch prompt rests in the space above the rewards, clear of them and of the enemy fleet.
        Section("{T:Title_ItemRewards}")
            .Over(Marked(Node("DispatchMessage").Size(0).At(Anchor::Top, 0, 60), "DispatchMessage")),
        Scroll(Row({InventoryTemplate(window.RewardItems)}), Direction::Across).Height(104),
    });
    const Node enemies = Column({Section("{T:InstantBattle_Enemies}"), Scroll(Column({ship})).Grow()});
    // The back layer keeps the briefing open while the fleet is chosen in the window above it. The
    // title is left empty here.
    const Node frame = Frame(
        window, WindowLayer::Back, FrameSize::Wide, "",
        Column(
            {
                Marked(Row({briefing.Grow(), enemies.Grow()}).Align(Place::Stretch).Gap(4).Height(376), "Briefing")
                    .Over(Marked(Node("BriefingMessage").Size(0).At(Anchor::Bottom, 0, -210), "BriefingMessage")),
                Marked(TextButton("{T:Dispatch_Button}").Primary().Width(320).Bind(window.dispatchButton), "Dispatch")
                    .At(Anchor::Center),
            })
            .Gap(2)
            .Padding(1));
    // The first step points at the whole briefing, ships included, and the second at the button,
    // with its message placed up in the briefing column.
    return Tutorial<InstantBattle_InfoTutorial>(
        frame, [&window](InstantBattle_InfoTutorial& tutorial, SceneObject& here) {
            tutorial.window = window;
            tutorial.infoHighlight = FindMarker(here, "Briefing");
            tutorial.infoMessage = FindMarker(here, "BriefingMessage");
            tutorial.dispatchHighlight = FindMarker(here, "Dispatch");
            tutorial.dispatchMessageLocation = FindMarker(here, "DispatchMessage");
        });
}

// The middle column takes the spare width, so the sector's icon and its caption keep their size
// beside names of any length.
Node LoaderTemplate(FleetDispatchLoader& loader) {
    return Panel(Row({
                         Column({Art().Size(96).Bind(loader.sectorTypeIcon), Caption().Bind(loader.sectorTypeText)})
                             .Align(Place::Center),
                         Column({
                                    Caption("{T:Dispatch_UnderWay}").Tint(Tone::Accent),
                                    Title().Bind(loader.sectorNameText),
                                    Paragraph().Tint(Tone::Muted).Bind(loader.sectorLocationText),
                                })
                             .Gap(0)
                             .Grow(),
                     })
                     .Gap(4))
        .Padding(4, 3)
        .On(Skin::Bubble)
        .Width(520);
}

Node FlowTemplate(FleetDispatchFlow& flow) {
    // The camera has put the target in the middle of the screen, so the overlay stays above that.
    const Node loader = View(flow.disptachContainer, LoaderTemplate).Hidden();
    // One step below the depth of the HUD. The loader starts hidden, and binding its container
    // gives the flow the means to show it.
    return WorldScreen(Depth::Hud - 1, {Stack({loader}).Padding(0, 0, 0, 40).At(Anchor::Center)});
}

} // namespace

// Binds every field of the display, including the league icons and the subsystem line that it can
// do without. The strength column grows to fill the row, as its text varies most with the target.
Node Windows::RestrictionsTemplate(DispatchFleetRestrictions& display) {
    return Row({
                   Captioned("{T:Dispatch_ShipClasses}", CategoryIcons(display)),
                   Captioned("{T:Dispatch_FleetStrength}", Body().Bind(display.fleetStrength)).Grow(),
                   Captioned("{T:Dispatch_Leagues}", LeagueIcons(display)),
                   Paragraph().Centred().Width(160).Bind(display.subsystemText),
               })
        .Gap(5);
}

// One enemy ship in the briefing, used as the template that its list of ships repeats.
Node Windows::OpponentShipTemplate(InstantBattleShipDisplay& display) {
    return Card(Row({
                        Art().Size(88).Bind(display.shipIcon),
                        Value().Grow().Bind(display.shipType),
                        Strength(Value().Bind(display.shipStrength)),
                    })
                    .Gap(2))
        .Padding(2, 1);
}

// The minimum width of the strength keeps the repair figure at the same place from row to row, as
// long as the number fits in it. There are places for three ships.
Node Maps::SmallFleetTemplate(SmallFleetItem& item) {
    const Node figures = Row({
        Strength(Value().Bind(item.strengthText)).MinWidth(112),
        Figure("repair", Tone::Muted, Value().Bind(item.repairText)),
    });
    return Row({
        Column({Heading().Literal().Bind(item.nameText), figures.Gap(2)}).Grow(),
        ShipPicture().Bind(item.ship1),
        ShipPicture().Bind(item.ship2),
        ShipPicture().Bind(item.ship3),
    });
}

// The two windows are registered as templates, while the flow is no window and is put into the
// scene at once.
void Maps::CreateFleetDispatch() {
    RegisterWindow(DispatchFleetTemplate);
    RegisterWindow(InstantBattleTemplate);
    Instantiate(View(FlowTemplate).Named("FleetDispatch"));
}

} // namespace Com::Brenmoor::Talvane
