/*
 * Lays out the home screen as trees of nodes: the header, the resources, the menu, the fleet
 * corner, the news ticker and the tutorials. The templates are given the component they serve and
 * bind its Ref fields to the widgets, so that classes such as FleetStatusArea and GameMenu find
 * their controls ready. InfoHeaderScreen and MenuScreen gather the templates on a HUD canvas. The
 * tutorials find their targets by marker name, so a marker must be renamed where it is set and
 * where it is looked up.
 */
#include "startup/home/HomeTemplates.h"

#include "model/codex/ItemIds.h"
#include "startup/home/FleetStatusArea.h"
#include "startup/home/GameMenu.h"
#include "startup/home/HomeHeader.h"
#include "startup/home/NewsTickerDisplay.h"
#include "startup/home/ResourceDisplay.h"
#include "startup/home/TinyFleetItem.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/first/HomeTutorials.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "tutorials/region/RegionTutorials.h"
#include "ui/alerts/AlertTemplates.h"
#include "ui/alerts/ToastFreeArea.h"
#include "ui/controls/Buttons.h"
#include "ui/kit/Kit.h"
#include "ui/layout/SafeAreaRect.h"
#include "ui/layout/ScreenCover.h"
#include "ui/render/Icons.h"
#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using namespace Kit;

constexpr float TopBarHeight = 80;
constexpr float ButtonWidth = 116;
constexpr float ButtonHeight = 96;
// The room that those take at an edge of the screen, in steps.
constexpr float BelowTopBar = TopBarHeight / Theme::Step + 2;
// In steps like BelowTopBar: the buttons' height divided by the step, and 3 steps of air.
constexpr float AboveMenu = ButtonHeight / Theme::Step + 3;

/// Keeps its children a little off the edges of the screen.
Node HudScreen(std::vector<Node> children) {
    // The children are captured by copy, since the function's own argument may be gone when the
    // widget is built. The padding keeps them off the edges of the safe area, which the stack
    // follows through SafeRect.
    return Widget("Hud", [children](const Site& site) {
        return CanvasScreen(Depth::Hud, {})
            .Over(Stack(children).Padding(2).Bind(site.object.Add<SafeAreaRect>().SafeRect));
    });
}

Node HeaderTemplate(HomeHeader& header) {
    const Node name = Value().Tappable().With<UsernameDisplay>().Bind(header.nameText);
    const Node score = Row({Icon("star").Tint(Tone::Warning).Size(20), Caption().Bind(header.expText)});
    return Row({Icon("command").Tint(Tone::Accent).Size(52), Column({name, score}).Gap(0).Grow()})
        .Gap(1.5F)
        .Padding(1.5F, 0)
        .Size(320, TopBarHeight)
        .On(Skin::Panel)
        .Tappable()
        .With<ScreenCover>();
}

// The label is taken by reference, because Bind has to fill the field of the component itself and
// not a copy.
Node Stock(const char* itemId, std::string caption, Ref<BaseTextDisplay>& count) {
    const Node picture = Art(SpriteExtensions::LoadAnyIconSprite(itemId)).Size(48);
    return Row({picture, Column({Caption(std::move(caption)), Value().Bind(count)}).Gap(0).Grow()})
        .Gap(1.5F)
        .Width(196);
}

Node ResourcesTemplate(ResourceDisplay& resources) {
    return Row({
                   Stock(ItemIds::Ore, "{T:Home_Ore}", resources.oreText),
                   Stock(ItemIds::Credits, "{T:Home_Credits}", resources.creditsText),
               })
        .Padding(2, 0)
        .Height(TopBarHeight)
        .On(Skin::Panel)
        .Tappable()
        .With<ScreenCover>();
}

// Gives the buttons of the bar and of the fleet corner one size, on which AboveMenu relies for its
// height.
Node MenuButton(const char* icon, std::string caption) {
    return HudIcon(icon, std::move(caption)).Size(ButtonWidth, ButtonHeight).Gap(0);
}

Node MenuTemplate(GameMenu& menu) {
    const Node corner = Row({
        HudIcon("news").Bind(menu.newsButton),
        HudIcon("scores").Bind(menu.leaderboardButton),
        HudIcon("guide").Bind(menu.guideButton),
        HudIcon("settings").Bind(menu.settingsButton),
    });
    // WelcomeTutorialView looks for "Menu", set on the whole bar below, and ViewMissionsTutorial
    // for "MissionsButton".
    const Node bar = Row({
        Marked(MenuButton("missions", "{T:Home_Missions}").Bind(menu.missionsButton), "MissionsButton"),
        MenuButton("inventory", "{T:Home_Inventory}").Bind(menu.inventoryButton),
        MenuButton("store", "{T:Home_Store}").Bind(menu.shopButton),
        MenuButton("corporation", "{T:Home_Corporation}").Bind(menu.corporationButton),
        MenuButton("mail", "{T:Home_Mail}").Bind(menu.mailboxButton),
    });
    return Stack({corner.With<ScreenCover>().At(Anchor::TopRight),
                  Marked(bar.With<ScreenCover>(), "Menu").At(Anchor::BottomRight)});
}

// Shared by the fleet card and TinyFleetItemTemplate. The health is tinted plain because RepairTag
// puts the colour into the text.
Node ShipLine(Ref<BaseTextDisplay>& hull, Ref<BaseTextDisplay>& health) {
    return Row({Caption().Grow().Bind(hull), Caption().Tint(Tone::Plain).Bind(health)});
}

Node FleetCard(FleetStatusArea& area) {
    std::vector<Node> lines{
        Row({
            Value().Grow().Literal().Bind(area.fleetName),
            Icon("bolt").Tint(Tone::Warning).Size(22),
            Value().Bind(area.fleetStrength),
        }),
        Divider(),
    };
    // Taken by reference, so that the bindings land in the area's own rows. The container is bound
    // as well, which lets ShowFleet hide a whole line when there is no ship for it.
    for (FleetStatusArea::ShipRow& row : area.shipRows) {
        lines.push_back(ShipLine(row.hull, row.repair).Bind(row.container));
    }
    // A narrow bar at the card's left edge, coloured by UpdateStatus to tell what the fleet is
    // doing.
    const Node stripe = Swatch(Skin::Plate).Size(5, 56).At(Anchor::Left).Bind(area.fleetStripe);
    return Column(std::move(lines))
        .Gap(0.5F)
        .Padding(2, 1.5F)
        .Width(344)
        .On(Skin::Panel)
        .Tappable()
        .With<ScreenCover>()
        .Over(stripe);
}

// Starts hidden; UpdateStatus switches the bound object on and off, and with it both the disc and
// its icon.
Node WarningMark(const char* icon, Tone tone, Ref<SceneObject>& field) {
    return Stack({Icon(icon).Tint(Tone::Plain).Size(22).At(Anchor::Center)})
        .Size(34)
        .On(Skin::Disc)
        .Tint(tone)
        .At(Anchor::TopRight, 8, 8)
        .Hidden()
        .Bind(field);
}

/// The fleet's button, with a second icon in the place of the first.
Node FleetButton(FleetStatusArea& area) {
    // The button's own icon exists only once the button is built, so both icons are bound in this
    // step. The map icon hangs beneath the fleet icon, which is why UpdateIcons hides the pictures
    // and not their objects: switching off the parent would take the child with it.
    return MenuButton("fleet", "{T:Home_Fleet}").Configure<HudButton>([&area](HudButton& button) {
        area.iconViewFleet = button.icon;
        SceneObject& mapIcon = Instantiate(Icon("map").Size(52), &button.icon->Object(), Surface::Canvas);
        area.iconViewMap = mapIcon.Get<Picture>();
    });
}

Node FleetStatusTemplate(FleetStatusArea& area) {
    const Node views = Column({
        WithMessageAnchor(MenuButton("station", "{T:Home_Station}"), "stationButtonMessage", Anchor::Left, -340, 0)
            .Bind(area.viewHomeButton),
        Marked(MenuButton("galaxy", "{T:Home_Galaxy}")
                   .Over(WarningMark("warning", Tone::Danger, area.galaxyWarning))
                   .Bind(area.viewGalaxyButton),
               "GalaxyButton"),
    });
    // The warp mark sits on the button that views the fleet and the attack mark on the one that
    // views the battle, so each warning lies on the way to its cause.
    const Node fleet = Column({
        FleetButton(area).Over(WarningMark("warp", Tone::Accent, area.warpWarning)).Bind(area.viewFleetButton),
        MenuButton("battle", "{T:Home_Battle}")
            .Over(WarningMark("warning", Tone::Danger, area.attackWarning))
            .Bind(area.viewAttackButton),
        MenuButton("retreat", "{T:Home_Recall}").Bind(area.recallFleetButton),
    });
    // The padding leaves the top bar free above and the menu below. The card starts hidden, as
    // there may be no fleet, and OnStationUpdated shows it.
    const Node hud =
        Stack({
                  FleetCard(area).At(Anchor::TopRight).Hidden().Bind(area.fleetShipContainer),
                  Marked(Column({fleet, views}).Gap(3).With<ScreenCover>(), "FleetCorner").At(Anchor::BottomRight),
              })
            .Padding(0, BelowTopBar, 0, AboveMenu)
            // Where the home screen's way to the galaxy rests its message, clear of the Workshop's label.
            .Over(MessageAt("galaxyMessage", Anchor::BottomRight, -440, 530));
    // On the HUD, which every view of the world but the battle shows.
    const Node gift = Tutorial<Welcome_DestroyerGiftTutorial>(
        hud, [&area](Welcome_DestroyerGiftTutorial& tutorial, SceneObject& here) {
            // Reads a field that the HUD's templates bind, so this can only run after the HUD has
            // been built.
            tutorial.stationButtonLocation = area.viewHomeButton->Object();
            tutorial.stationButtonMessage = FindMarker(here, "stationButtonMessage");
        });
    // Wraps the node that already carries the gift tutorial, because the callback looks for that
    // one on the same object. Swapping the two would leave it nothing to find.
    return Tutorial<SelectTutorialRegionTutorial>(gift, [&area](auto& tutorial, SceneObject& here) {
        // Both wait for the same gift: the way to the galaxy is shown first, and the gift on the map that it opens.
        here.Get<Welcome_DestroyerGiftTutorial>()->required.push_back(tutorial);
        tutorial.autoPlay = true;
        tutorial.cursorGalaxyButton = area.viewGalaxyButton->Object();
        tutorial.cursorGalaxyMessage = FindMarker(here, "galaxyMessage").Object();
    });
}

Node TickerTemplate(NewsTickerDisplay& ticker) {
    // Scales the component's own value in place, so it must happen once for each ticker; a second
    // pass would multiply it again.
    ticker.hiddenHeight *= Theme::PixelsPerUnit;
    const Node line = Row({
        Icon("feed").Tint(Tone::Accent).Size(26),
        Caption().Tint(Tone::Text).MaxWidth(480).Bind(ticker.label),
    });
    // The container has no size of its own, and the line hangs from its point by the top edge.
    // Whatever moves the bound container moves the whole line.
    const Node container =
        Node("Container")
            .Over(line.Padding(2, 1).On(Skin::Panel).With<ScreenCover>().With<ToastFreeArea>().At(Anchor::Top));
    return Node("Ticker").Over(container.Size(0).At(Anchor::Center).Bind(ticker.container)).Size(0);
}

/// Where the welcome's messages rest, and the station's place in the middle of the screen.
Node TutorialAnchors() {
    // Makes a point without size that serves as a place for a message; the one name is both the
    // object's and the marker's.
    const auto anchor = [](const char* name, Anchor anchor, float x, float y) {
        return Marked(Node(name).Size(0), name).At(anchor, x, y);
    };
    return Node("TutorialAnchors")
        // Down to the Control Center's label, which the frame would otherwise cut through.
        .Over(Marked(Node("Station").Size(520, 370), "Station").At(Anchor::Center, 0, -35))
        // Clear of the modules' labels, which lie about the station wherever the screen's edges are, and which on a
        // narrow screen leave no gap below it as wide as a message.
        .Over(anchor("MenuMessage", Anchor::Left, 300, -20))
        .Over(anchor("StationMessage", Anchor::Left, 290, 20))
        // Above the Control Center's label and left of the fleet's corner. Lower down, the Workshop's label and the
        // menu's pips leave no room on any screen.
        .Over(anchor("FleetMessage", Anchor::BottomRight, -440, 530))
        .Over(anchor("GalaxyMessage", Anchor::BottomRight, -440, 530))
        .Over(anchor("MissionsMessage", Anchor::BottomRight, -440, 530));
}

/// The home tutorials, which explain this screen and lead from it.
Node HomeTutorials(const Node& hud) {
    // Looks for markers from three places: "Menu" from MenuTemplate, "FleetCorner" from
    // FleetStatusTemplate and the rest from TutorialAnchors. All of them must lie within the HUD
    // that is passed in.
    const Node welcome = Tutorial<WelcomeTutorialView>(hud, [](WelcomeTutorialView& tutorial, SceneObject& here) {
        tutorial.menuMessageLocation = FindMarker(here, "MenuMessage");
        tutorial.menuBlockerLocation = FindMarker(here, "Menu");
        tutorial.stationMessageLocation = FindMarker(here, "StationMessage");
        tutorial.stationBlockerLocation = FindMarker(here, "Station");
        tutorial.fleetMessageLocation = FindMarker(here, "FleetMessage");
        tutorial.fleetBlockerLocation = FindMarker(here, "FleetCorner");
    });
    const Node galaxy = Tutorial<ViewGalaxyTutorial>(welcome, [](ViewGalaxyTutorial& tutorial, SceneObject& here) {
        tutorial.cursorGalaxyButton = FindMarker(here, "GalaxyButton").Object();
        // Set in TutorialAnchors. The "galaxyMessage" of FleetStatusTemplate is another marker,
        // though it differs only in its first letter's case and rests at the same offset.
        tutorial.cursorGalaxyMessage = FindMarker(here, "GalaxyMessage").Object();
        // Makes the way to the galaxy wait for the welcome, which is found here because this
        // tutorial wraps the node that carries it.
        tutorial.required.push_back(here.Get<WelcomeTutorialView>());
    });
    return Tutorial<ViewMissionsTutorial>(galaxy, [](ViewMissionsTutorial& tutorial, SceneObject& here) {
        tutorial.newsMenuButton = FindMarker(here, "MissionsButton");
        tutorial.newsMenuMessage = FindMarker(here, "MissionsMessage");
    });
}

} // namespace

// Kept apart from MenuScreen, so that the WorldController can hold the name and the resources as
// an object of their own.
Node InfoHeaderScreen() {
    return HudScreen({Row({View(HeaderTemplate), View(ResourcesTemplate)}).At(Anchor::TopLeft)}).Named("InfoHeader");
}

// The tutorials wrap the finished HUD, because their markers are spread over its parts.
// TutorialAnchors has to stay among the children even though it only holds places. The notices are
// moved down by BelowTopBar to clear the info header, which is built as a separate screen.
Node MenuScreen() {
    const Node notices = Stack({
        Column({MenuBanners(), PendingDuels()}).At(Anchor::TopLeft),
        View(TickerTemplate).At(Anchor::Top),
    });
    return HomeTutorials(HudScreen(
        {notices.Padding(0, BelowTopBar, 0, 0), View(FleetStatusTemplate), View(MenuTemplate), TutorialAnchors()}));
}

Node TinyFleetItemTemplate(TinyFleetItem& item) {
    return ShipLine(item.nameText, item.repairText);
}

} // namespace Com::Brenmoor::Talvane::Startup
