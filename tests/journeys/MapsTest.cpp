/*
 * Drives the maps through a simulated player against a sandbox server and checks what the screen
 * shows. A test usually prepares the account or the world, opens the galaxy or a region, changes
 * something on the server or moves the camera, lets the client catch up, and then reads the scene
 * or takes a screenshot. The label tests share one method: gather the screen rects of the home
 * panels and of the map's labels, and expect no overlap at several screen shapes. Account data
 * that has to be there at login is set before StartAtHome, while later changes need Settle or a
 * wait before they are checked.
 */
#include "base/Format.h"
#include "client/StaticClients.h"
#include "client/managers/RegionOverviewManager.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "net/client/Opcode.h"
#include "sandbox/station/OverviewEditor.h"
#include "sandbox/wire/RecordWriters.h"
#include "startup/home/FleetStatusArea.h"
#include "startup/home/GameMenu.h"
#include "startup/home/HomeHeader.h"
#include "startup/home/NewsTickerDisplay.h"
#include "startup/home/ResourceDisplay.h"
#include "startup/settings/SettingsWindow.h"
#include "support/journeys/MapJourney.h"
#include "support/journeys/Screen.h"
#include "ui/alerts/StaticAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/input/TextInputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "views/maps/MapCamera.h"
#include "views/maps/galaxy/InstantBattleIcon.h"
#include "views/maps/overview/RegionKeyUnlockView.h"
#include "views/maps/overview/RegionMapArea.h"
#include "views/maps/overview/RegionMapIcon.h"
#include "views/maps/overview/RegionMapWorld.h"
#include "windows/social/chat/ChatPanel.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

using Alert = RegionOverviewItem::AlertState;
using Sandbox::World;

class GalaxyMaps : public MapJourney {
protected:
    // The editor is bound to one region and works on both the world and the station server. The
    // tests call Settle after their edits and before they look at the map.
    Sandbox::OverviewEditor Edit(const char* regionId) { return {sandbox.world, sandbox.station, regionId}; }

    // Looks at direct children only and reads each child's own active flag, so a marker switched
    // off is not counted and one nested deeper is not found.
    static int CountShown(const Component& map, std::string_view name) {
        return CountIf(map.Object().Children(),
                       [name](const auto& child) { return child->Name() == name && child->IsActiveSelf(); });
    }

    // A point where drags and wheel turns are meant to reach the map rather than a control. It is
    // worked out anew from the current display size: at 1280x720 it is (384, 108).
    static Vector2 OpenSpace() { return Display::Size() * Vector2(0.3F, 0.15F); }

    // The release has to be sent as well, or the key would still count as held in the steps that
    // follow. The time passes between the two events, so the movement depends on the seconds
    // given.
    void HoldKey(Key key, double seconds) {
        Send(KeyEvent{key, true});
        Advance(seconds);
        Send(KeyEvent{key, false});
    }

    /// Waits until the ticker has typed its longest line, which takes two lines of the panel.
    void TypeTheLongestTickerLine() {
        // The server sends the translation key and not the words, so the same push gives a line in
        // whichever language the client is using.
        sandbox.station.Push(Opcode::FleetEnd, {{"newsTicker", std::vector<std::string>{"{T:Ticker_PyriteSeams}"}}});
        const Ref<Startup::NewsTickerDisplay> ticker = player.Find<Startup::NewsTickerDisplay>();
        // Translated here in the current language, so after a change of language the helper must
        // be called again to wait for the new words.
        const std::string line = Translation::TranslateString("{T:Ticker_PyriteSeams}");
        player.WaitUntil(
            "the whole line", [&] { return ticker->label->Text() == line; }, 30);
    }

    /// The panels of the home screen that lie over the map: the header, the ticker, the banners, the buttons in the
    /// corners and the menu, and the fleet's card while it shows.
    static std::vector<std::pair<std::string, Rect>> Covers() {
        std::vector<std::pair<std::string, Rect>> covers;
        const auto add = [&covers](std::string name, const SceneObject& object) {
            // An object that has no rect on the screen is left out, so it cannot give a false
            // overlap.
            if (const std::optional<Rect> area = Screen::RectOf(object)) {
                covers.emplace_back(std::move(name), *area);
            }
        };
        add("the header", Player::Find<Startup::HomeHeader>()->Object());
        add("the resources", Player::Find<Startup::ResourceDisplay>()->Object());
        // The label's parent is measured, as the panel around the text is what covers the map.
        add("the ticker", *Player::Find<Startup::NewsTickerDisplay>()->label->Object().Parent());
        const StaticAlertManager& banners = *Player::Find<StaticAlertManager>();
        // Each banner goes by the text it shows, so a failure names the banner in the language of
        // the moment.
        for (const Ref<StaticGameAlert>& banner : {banners.gameEventAlert, banners.newsAlert, banners.saleAlert}) {
            add(banner->label->Text(), banner->Object());
        }
        add("the secure banner", *banners.secureAlert);
        const Startup::GameMenu& menu = *Player::Find<Startup::GameMenu>();
        add("the top right buttons", *menu.settingsButton->Object().Parent());
        add("the menu", *menu.missionsButton->Object().Parent());
        const Startup::FleetStatusArea& fleet = *Player::Find<Startup::FleetStatusArea>();
        // Two levels above the button, which takes in the whole corner and not just the button's
        // own holder.
        add("the fleet's corner", *fleet.viewFleetButton->Object().Parent()->Parent());
        add("the fleet's card", *fleet.fleetShipContainer);
        add("the chat button", Player::Find<Windows::Chat::ChatPanel>()->toggleButton->Object());
        return covers;
    }

    /// Each region's plate (its name and lines) and each hunt's and mission's caption that one of the covers lies
    /// over, with both places.
    static std::vector<std::string> LabelsUnderCovers(const MapView& galaxy) {
        // Regions and instant battles have different icon types but both carry a nameLabel, so
        // only the labels are gathered and one loop can check them all.
        std::vector<const BaseTextDisplay*> names;
        for (const Ref<MapRegionIcon>& icon : galaxy.RegionIcons()) {
            names.push_back(icon->nameLabel.Get());
        }
        for (const Ref<InstantBattleIcon>& icon : galaxy.InstantBattles()) {
            names.push_back(icon->nameLabel.Get());
        }
        std::vector<std::string> covered;
        const auto covers = Covers();
        for (const BaseTextDisplay* name : names) {
            // The name's parent is the plate, so the lines beneath the name are measured along
            // with it.
            const SceneObject& label = *name->Object().Parent();
            const std::optional<Rect> plate = Screen::RectOf(label);
            // A label that has given way is hidden and covers nothing, so it is passed over. A
            // test that needs the labels to be visible must check that separately.
            if (!label.IsActiveInHierarchy() || !plate) {
                continue;
            }
            for (const auto& [cover, area] : covers) {
                if (plate->Overlaps(area)) {
                    // A plate under two covers is listed twice, once for each. The tests compare
                    // the list with an empty one, so a failure prints every overlap with its
                    // coordinates.
                    covered.push_back(
                        Format("\"{0}\" ({1:F0}, {2:F0})-({3:F0}, {4:F0}) under {5} ({6:F0}, {7:F0})-({8:F0}, {9:F0})",
                               name->Text(), plate->min.x, plate->min.y, plate->max.x, plate->max.y, cover, area.min.x,
                               area.min.y, area.max.x, area.max.y));
                }
            }
        }
        return covered;
    }
};

// Checks the sandbox's usual galaxy for an account that is no newcomer, first by its texts and
// then by whether its regions can be reached on a narrower screen.
TEST_F(GalaxyMaps, TheGalaxyShowsRegionsHuntsAndTheMission) {
    StartAtHome();
    const Ref<MapView> galaxy = OpenGalaxy();
    player.Screenshot("galaxy");

    for (const char* text : {"Delta Expanse", "Outposts: 3", "Xeno Alert", "PvP", "Scrap Rats", "HUNT", "MISSION"}) {
        EXPECT_TRUE(player.Sees(text)) << text;
    }
    // The tutorial region is kept from this account; the test of the first two days below covers
    // when it appears.
    EXPECT_FALSE(player.Sees("Tutorial Region"));
    const auto& bars = galaxy->regionIcons.At(RegionOverview::WarID)->controlTab->progress;
    // The first bar stands at 35 percent, and the second must be switched off rather than drawn
    // empty.
    EXPECT_FLOAT_EQ(bars[0]->value, 0.35F);
    EXPECT_FALSE(bars[1]->Object().IsActiveSelf());

    Display::SetSize(1280, 1024);
    player.Screenshot("galaxy-5x4");
    for (const Ref<MapRegionIcon>& icon : galaxy->RegionIcons()) {
        // Hidden icons pass without a look. Each one that shows must be open to a tap, with no
        // panel on top of it.
        EXPECT_TRUE(!icon->IsActiveAndEnabled() || player.CanTap(icon->Object())) << icon->Object().Name();
    }
}

// Runs the overlap check with the ticker at its tallest, in English and then in Spanish, because
// the lengths of the texts decide how much room panels and plates take.
TEST_F(GalaxyMaps, TheMapsLabelsLieClearOfThePanelsOfTheScreen) {
    StartAtHome();
    TypeTheLongestTickerLine();
    const Ref<MapView> galaxy = OpenGalaxy();
    // Checks one language at both screen shapes. It leaves the display at 1280x1024, so whoever
    // calls it must set the size that the next step needs.
    const auto look = [&](std::string_view language) {
        for (const auto& [shape, width, height] : {std::tuple("", 1280, 720), std::tuple("-5x4", 1280, 1024)}) {
            Display::SetSize(width, height);
            // Rects read straight after the resize could still belong to the old layout.
            player.Wait(0.2);
            EXPECT_EQ(LabelsUnderCovers(*galaxy), std::vector<std::string>()) << language << shape;
            player.Screenshot(Format("galaxy-ticker-{0}{1}", language, shape));
        }
    };
    look("en");

    // Back from the 5:4 shape that the first look left behind, before the settings are opened.
    Display::SetSize(1280, 720);
    player.Wait(0.5);
    player.Tap(player.Find<Startup::GameMenu>()->settingsButton);
    player.WaitFor<Startup::SettingsWindow>();
    player.Tap("Español");
    player.Back();
    // The ticker must be typed out again, since the line to wait for is now the Spanish one.
    TypeTheLongestTickerLine();
    // Shows that the plates themselves have changed language before their places are measured.
    EXPECT_TRUE(player.Sees("Puestos avanzados: 3"));
    look("es");
}

// The fleet's card is one more cover over the map, and it shows only while a fleet is out. Planets
// are checked as well as plates here, since a planet under a panel could not be tapped.
TEST_F(GalaxyMaps, EveryRegionLiesClearOfThePanelsWhileTheFleetsCardShows) {
    Sandbox::Account& ann = StartAtHome();
    // The fleet is launched on the server after login, and the wait lets the client hear of it
    // before the map opens.
    sandbox.regions.Launch(ann, 0, RegionOverview::DeltaID, Vector2(0));
    player.Wait(1);
    const Ref<MapView> galaxy = OpenGalaxy();
    // Without the card the checks below would still pass but would say nothing about it, so the
    // test stops here.
    ASSERT_TRUE(player.Find<Startup::FleetStatusArea>()->fleetShipContainer->IsActiveInHierarchy());
    for (const auto& [shape, width, height] :
         {std::tuple("", 1280, 800), std::tuple("-16x9", 1280, 720), std::tuple("-5x4", 1280, 1024)}) {
        Display::SetSize(width, height);
        player.Wait(0.5);
        // Measured once for each shape, after the layout has settled, and used for all regions of
        // that shape.
        const auto covers = Covers();
        for (const Ref<MapRegionIcon>& icon : galaxy->RegionIcons()) {
            if (!icon->IsActiveAndEnabled()) {
                continue;
            }
            // The middle of its planet, where a finger goes.
            const Vector2 at = player.PositionOf(icon->Object());
            // A square of 56 to a side around the planet's middle: at (400, 300) it runs from
            // (372, 272) to (428, 328).
            const Rect planet{at - Vector2(28), at + Vector2(28)};
            for (const auto& [cover, area] : covers) {
                EXPECT_FALSE(planet.Overlaps(area)) << icon->Object().Name() << " under " << cover << shape;
            }
            // LabelsUnderCovers skips hidden labels, so without this line a region could pass by
            // hiding its name.
            EXPECT_TRUE(icon->nameLabel->Object().IsActiveInHierarchy()) << icon->Object().Name() << shape;
        }
        EXPECT_EQ(LabelsUnderCovers(*galaxy), std::vector<std::string>()) << shape;
        player.Screenshot(Format("galaxy-fleet-card{0}", shape));
    }
}

// Checks that labels hide or move as dragging brings them under a panel. Every single drag is
// followed by a full check, so a fault partway is caught and not just one at the end.
TEST_F(GalaxyMaps, ALabelDraggedBeneathAPanelOfTheScreenGivesWay) {
    Display::SetSize(1280, 1024);
    StartAtHome();
    TypeTheLongestTickerLine();
    const Ref<MapView> galaxy = OpenGalaxy();
    // With no hunts on the map their captions would go untested without notice.
    ASSERT_FALSE(galaxy->InstantBattles().empty());
    // Up to each edge of the map and beyond, and up towards the banners, a little at a time.
    for (const auto& [way, step] :
         {std::pair("up", Vector2(0, 0.08F)), std::pair("down", Vector2(0, -0.08F)),
          std::pair("left", Vector2(-0.08F, 0)), std::pair("right", Vector2(0.08F, 0)),
          std::pair("up-left", Vector2(-0.05F, 0.06F)), std::pair("down-left", Vector2(-0.05F, -0.06F))}) {
        // Each direction starts again from the same view, so the drags of the one before do not
        // add to it.
        galaxy->View(0, 0, 0, true);
        player.Wait(2);
        // Centres the drag on (0.5, 0.42) of the screen. For "up" the step is 0.08, so the finger
        // goes from 0.38 to 0.46 of the height, which is about 389 to 471 at 1024.
        const Vector2 from = Display::Size() * (Vector2(0.5F, 0.42F) - step / 2.0F);
        for (int drags = 0; drags < 10; ++drags) {
            const Vector3 before = galaxy->mapCamera->camTarget;
            player.Drag(from, from + Display::Size() * step);
            // Each of the ten drags must still move the camera, even past the edge. Otherwise the
            // later rounds would check the same view again and prove nothing.
            EXPECT_NE(galaxy->mapCamera->camTarget, before) << way << " " << drags;
            EXPECT_EQ(LabelsUnderCovers(*galaxy), std::vector<std::string>()) << way << " " << drags;
        }
        player.Screenshot(Format("galaxy-dragged-{0}", way));
    }
}

// Puts the fleet where an area's name would normally hang, then compares every visible area name
// with the fleet markers and the item icons at three screen shapes.
TEST_F(GalaxyMaps, AnAreasNameLiesOnNoFleetOrPlaceOfTheRegionMap) {
    Sandbox::Account& ann = StartAtHome();
    // Just below First Light, where its name hangs.
    sandbox.regions.Launch(ann, 0, RegionOverview::DeltaID, Vector2(0, -60));
    player.Wait(1);
    player.Tap("Fleet");
    // The region must be connected before its map opens, as the fleet's own marker is awaited
    // right after.
    player.WaitUntil("the region's server", [] { return StaticClients::Region->IsConnected(); });
    const Ref<RegionMapWorld> map = OpenRegion(RegionOverview::DeltaID);
    player.WaitUntil("the fleet's marker", [&] { return map->selfIcon->IsActiveSelf(); });
    for (const auto& [shape, width, height] :
         {std::tuple("", 1280, 800), std::tuple("-21x9", 1680, 720), std::tuple("-4x3", 1024, 768)}) {
        Display::SetSize(width, height);
        player.Wait(1);
        std::vector<std::pair<std::string, Rect>> markers;
        for (const auto& child : map->Object().Children()) {
            // An inactive child is given no position, so hidden markers drop out of the list.
            const std::optional<Vector2> at = child->IsActiveSelf() ? Screen::PositionOf(*child) : std::nullopt;
            if (at && (child->Name() == "Self" || child->Name() == "Ally")) {
                // The fleet's disc, which is drawn a few pixels across.
                markers.emplace_back(child->Name(), Rect{*at - Vector2(6), *at + Vector2(6)});
            }
        }
        // An empty list would let every overlap check below pass.
        ASSERT_FALSE(markers.empty());
        for (const RegionOverviewItem& item : map->Overview()->items) {
            // An item may have no icon, or an icon without a face or a place on the screen. Each
            // of these is skipped, and the others are listed under their item type.
            const Ref<RegionMapIcon> icon = map->IconOf(item.id);
            const Ref<UiRect> face = icon ? icon->GetInChildren<UiRect>() : nullptr;
            if (const std::optional<Rect> area = face ? Screen::RectOf(face->Object()) : std::nullopt) {
                markers.emplace_back(Format("{0}", item.itemType), *area);
            }
        }
        // Counts the names that were really compared. At least three are expected, so the test
        // cannot pass by hiding the names.
        int names = 0;
        for (const Ref<RegionMapArea>& area : Scene::FindAll<RegionMapArea>()) {
            const std::optional<Rect> name =
                area->IsActiveAndEnabled() ? Screen::RectOf(area->nameText->Object()) : std::nullopt;
            if (!name) {
                continue;
            }
            ++names;
            for (const auto& [what, marker] : markers) {
                EXPECT_FALSE(name->Overlaps(marker)) << area->nameText->Text() << " on " << what << shape;
            }
        }
        EXPECT_GE(names, 3) << shape;
        EXPECT_TRUE(player.Sees("First Light")) << shape;
        player.Screenshot(Format("region-overview-names-clear{0}", shape));
    }
}

/// A region that nobody holds keeps a plate of its name and its line, however long the player plays on; and every plate
/// hangs below its planet.
TEST_F(GalaxyMaps, PlatesKeepToTheirContentAfterALongWhileAndARegionVisit) {
    StartAtHome();
    Ref<MapView> galaxy = OpenGalaxy();
    // Returns the plates by region name and shape, so that two calls can be compared entry by
    // entry. The suffix keeps the wide screen's plate from replacing the first one.
    const auto look = [&](std::string_view when) {
        std::map<std::string, Rect> plates;
        for (const auto& [shape, width, height] : {std::tuple("", 1280, 800), std::tuple("-wide", 1680, 720)}) {
            Display::SetSize(width, height);
            player.Wait(0.5);
            for (const Ref<MapRegionIcon>& icon : galaxy->RegionIcons()) {
                if (!icon->IsActiveAndEnabled()) {
                    continue;
                }
                const std::string name = icon->Object().Name();
                const SceneObject& plateObject = *icon->nameLabel->Object().Parent();
                const Rect plate = Screen::RectOf(plateObject).value();
                // The plate hangs from the planet's object, so the parent's rect is the planet's.
                const Rect planet = Screen::RectOf(*plateObject.Parent()).value();
                // Screen y grows upwards here: the plate's top edge may not rise above the
                // planet's bottom edge, give or take one pixel.
                EXPECT_LE(plate.max.y, planet.min.y + 1) << name << shape << when;
                // The control tab shows exactly when the overview names a control for the region,
                // so an unheld region keeps no empty tab.
                EXPECT_EQ(icon->controlTab->Object().IsActiveSelf(), icon->Overview()->regionControl.has_value())
                    << name << when;
                plates[name + std::string(shape)] = plate;
            }
            player.Screenshot(Format("galaxy-plates-compact{0}{1}", when, shape));
        }
        return plates;
    };
    const auto before = look("");

    // Past the first asking after the control of the regions, after a visit to one of them.
    player.Wait(6 * 60);
    OpenRegion(RegionOverview::DeltaID);
    // The lambda holds this variable by reference, so the new view has to be put into it, or the
    // second look would read the galaxy that was left.
    galaxy = OpenGalaxy();
    const auto after = look("-later");
    // Checked first because at() below throws for a region that is missing from the second look.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, plate] : before) {
        // Only the sizes are compared, within two pixels; where the plates lie may differ between
        // the two visits.
        EXPECT_NEAR(after.at(name).Size().y, plate.Size().y, 2) << name;
        EXPECT_NEAR(after.at(name).Size().x, plate.Size().x, 2) << name;
    }
}

TEST_F(GalaxyMaps, TheTutorialRegionIsForTheFirstTwoDaysUnlessTheBronzeOneIsOpen) {
    // An open bronze region would keep the tutorial region away at any age, so it is taken out
    // before login.
    std::erase_if(sandbox.world.regions, [](const auto& region) { return region._id == RegionOverview::BronzeID; });
    Sandbox::Account& ann = Remember();
    // One hour inside the limit of 48.
    ann.station.dateAdded = clock.UtcNow().AddHours(-47);
    ann.station.missions.complete = true;
    StartAtHome();
    const Ref<MapView> galaxy = OpenGalaxy();
    EXPECT_TRUE(player.Sees("Tutorial Region"));
    // The mission was set to complete above, and a completed mission has no icon on the map.
    EXPECT_FALSE(galaxy->MissionIcon());

    // The limit itself is already too old: at exactly 48 hours the region goes. The push brings
    // the new date to the client while the galaxy stays open.
    ann.station.dateAdded = clock.UtcNow().AddHours(-48);
    sandbox.station.PushChanges();
    Settle();
    EXPECT_FALSE(player.Sees("Tutorial Region"));
}

TEST_F(GalaxyMaps, ARegionWarnsOnlyOfTroubleAtTheOwnCorporationsBuildings) {
    StartAtHome();
    const Ref<MapRegionIcon> icon = OpenGalaxy()->regionIcons.At(RegionOverview::WarID);
    // Adds one outpost to the region and tells what the icon then shows: the warning's colour, or
    // "none" when it is hidden.
    const auto report = [&](int id, const char* owner, Alert alert) {
        Edit(RegionOverview::WarID).Put(RegionOverviewItem{id, RegionVisualType::Outpost_1, {}, owner, alert});
        Settle();
        return icon->alertIcon->IsActiveSelf() ? icon->alertSprite->Color().ToHex() : "none";
    };

    // The ids differ, so the outposts stay side by side. At the last call a low shield and an
    // attack are both present at the corporation's own buildings, and the attack's red wins over
    // yellow.
    EXPECT_EQ(report(50, World::EnemyCorporation, Alert::UnderAttack), "none");
    EXPECT_EQ(report(51, World::HomeCorporation, Alert::LowShield), "#FFEB04");
    EXPECT_EQ(report(52, World::HomeCorporation, Alert::UnderAttack), "#FF0000");
}

TEST_F(GalaxyMaps, TheMapDragsZoomsAndGlidesBack) {
    StartAtHome();
    MapCamera& camera = *OpenGalaxy()->mapCamera;

    // The map follows the finger: a drag to the right by a quarter of the width moves the target
    // to the left, to x = -3.
    player.Drag(OpenSpace(), OpenSpace() + Display::Size() * Vector2(0.25F, 0));
    EXPECT_NEAR(camera.softTarget.x, -3, 0.01);
    player.TurnWheel(OpenSpace(), -2);
    EXPECT_FLOAT_EQ(camera.camZoom, 0.3F);
    // The fingers close from 400 apart to 100, which takes camZoom from 0.3 up to 1.
    player.Pinch(Display::Size() / 2.0F, 400, 100);
    EXPECT_FLOAT_EQ(camera.camZoom, 1);

    for (int drags = 0; drags < 5; ++drags) {
        // Together these drags cover two and a half screen widths, enough to pull the target far
        // past its limit.
        player.Drag(OpenSpace(), OpenSpace() + Display::Size() * Vector2(0.5F, 0));
    }
    // The limit is soft: the target may pass 50 from the origin while dragging, and once let go it
    // glides back to 45.
    EXPECT_GT(glm::length(camera.softTarget), 50);
    player.Wait(3);
    EXPECT_NEAR(glm::length(camera.softTarget), 45, 0.1);
}

TEST_F(GalaxyMaps, KeysMoveTheMapUnlessThePlayerIsTyping) {
    StartAtHome();
    MapCamera& camera = *OpenGalaxy()->mapCamera;
    HoldKey(Key::W, 1);
    const Vector3 moved = camera.softTarget;
    // One second of W moves the target up by about 6. The margin allows for how the time falls
    // into frames.
    EXPECT_NEAR(moved.y, 6, 0.3);

    // A field with active input is all that is needed; it does not have to belong to the map.
    SceneObject::Create("Field").Add<TextInputElement>().StartInput();
    HoldKey(Key::D, 1);
    // Compared exactly, so even a slight movement from D while typing would fail.
    EXPECT_EQ(camera.softTarget, moved);
}

// Follows one count of "Warp" markers through a row of server edits. The item and the area both
// have id 70, so a map that kept them under one id would lose or overwrite one of them.
TEST_F(GalaxyMaps, TheOverviewFollowsTheServerAndKeepsItemsAndAreasApart) {
    StartAtHome();
    const Ref<RegionMapWorld> map = OpenRegion(RegionOverview::DeltaID);
    player.Screenshot("region-overview");
    EXPECT_TRUE(player.Sees("First Light"));
    // Two gates, the own area and the ally's.
    EXPECT_EQ(CountShown(*map, "Warp"), 4);

    Sandbox::OverviewEditor delta = Edit(RegionOverview::DeltaID);
    delta.Put(RegionOverviewItem{70, RegionVisualType::UnstableWarpGate, {0, 300}, {}, Alert::UnderAttack});
    delta.Put(RegionOverviewArea{70, {0, -300}, World::HomeCorporation, "Second Light", 170});
    // Put into another region, so neither its marker nor its name may turn up on the open map.
    Edit(RegionOverview::WarID).Put(RegionOverviewArea{71, {}, World::HomeCorporation, "Elsewhere", 170});
    Settle();
    // The four from before, plus the new gate and the new own area.
    EXPECT_EQ(CountShown(*map, "Warp"), 6);
    EXPECT_TRUE(map->IconOf(70)->attackAlertContainer->IsActiveSelf());
    EXPECT_FALSE(player.Sees("Elsewhere"));

    // Only the gate goes. The area with the same id keeps its marker, which leaves 5.
    delta.RemoveItem(70);
    Settle();
    EXPECT_EQ(CountShown(*map, "Warp"), 5);
    EXPECT_FALSE(map->IconOf(70));

    // The same id replaces the area. It now belongs to the enemy and loses its warp marker, so 5
    // becomes 4, while the area itself is still drawn.
    delta.Put(RegionOverviewArea{70, {0, -300}, World::EnemyCorporation, "Taken", 170});
    Settle();
    EXPECT_EQ(std::pair(CountShown(*map, "Warp"), CountShown(*map, "Area")), std::pair(4, 4));

    player.TurnWheel(OpenSpace(), -8);
    Display::SetSize(1680, 720);
    player.Screenshot("region-overview-21x9");
}

// Colours arrive in an answer of their own, so an area can change hands or vanish while that
// answer is on its way. The test holds the answer back, makes both changes, and then lets it come.
TEST_F(GalaxyMaps, ALateDesignTintsOnlyWhatItsCorporationStillHolds) {
    StartAtHome();
    // Must come before the region is opened, or the designs could arrive before the areas change.
    sandbox.station.StaySilent(Opcode::CorporationGet);
    const Ref<RegionMapWorld> map = OpenRegion(RegionOverview::WarID);
    Sandbox::OverviewEditor war = Edit(RegionOverview::WarID);
    war.Put(RegionOverviewArea{9, {-300, 0}, World::AlliedCorporation, "Claim", 170});
    // The same id with no owner, so the allied colours that were asked for must no longer be used
    // on it.
    war.Put(RegionOverviewArea{9, {-300, 0}, std::nullopt, "Abandoned", 170});
    // An area that is gone by the time its colours come leaves the gate at its centre as it was.
    const RegionOverviewItem& gate =
        *FindBy(map->Overview()->items, &RegionOverviewItem::itemType, RegionVisualType::SecurityWarpGate);
    war.Put(RegionOverviewArea{10, gate.position, World::EnemyCorporation, "Passing", 170});
    war.RemoveArea(10);
    Settle();
    // Read while the answers are still held back, to be compared after they have come.
    const Color gateColor = map->IconOf(gate.id)->topColor->Color();
    sandbox.station.Resume(Opcode::CorporationGet);
    Settle();

    const Color enemy = sandbox.world.FindCorporation(World::EnemyCorporation)->design.PrimaryColor();
    for (const Ref<RegionMapArea>& circle : map->GetAllInChildren<RegionMapArea>()) {
        // Area 9 was given up and stays white; the others still belong to the enemy and take its
        // colour.
        EXPECT_EQ(circle->primaryColor, circle->OverviewArea().id == 9 ? Color::White() : enemy);
    }
    // Shows that a late design does reach an icon it should, so the unchanged gate in the next
    // check means something.
    EXPECT_EQ(map->IconOf(1)->topColor->Color(), enemy);
    EXPECT_EQ(map->IconOf(gate.id)->topColor->Color(), gateColor);
}

TEST_F(GalaxyMaps, AKeyUnlocksARegionUntilItsAccessRunsOut) {
    Sandbox::Account& ann = Remember();
    // Two kinds of key among things that are not keys. The window must list one row for each kind,
    // so 2 rows and not 3, although three keys are held.
    ann.station.inventory = {{"warpkeyc", 2}, {"retired-item", 1}, {"warpkeyr", 1}, {"ore", 5}};
    StartAtHome();
    const Ref<RegionMapWorld> map = OpenRegion(RegionOverview::XenoID);
    player.Screenshot("region-locked");
    EXPECT_EQ(map->GetAllInChildren<RegionKeyUnlockItem>().size(), 2);

    // The first try is refused, to see that the player reads the server's own words and can try
    // again.
    sandbox.station.Refuse(Opcode::UnlockRegion, RequestError(400, "The gate is jammed"));
    player.Tap("Use");
    player.WaitForText("The gate is jammed");
    player.Tap("Accept");

    sandbox.station.Resume(Opcode::UnlockRegion);
    player.Tap("Use");
    player.WaitUntilGone<RegionKeyUnlockView>();
    EXPECT_TRUE(player.Sees("Warp Access Closing In: "));
    // Two keys were held and two tries made, but only the one that succeeded used up a key.
    EXPECT_EQ(ann.station.inventory.CountOf("warpkeyc"), 1);
    EXPECT_EQ(ann.warpAccess.at(0).regionId, "r_xeno");

    // Shortens the access in the client's own list and not in the account, so the lock has to
    // return by the client's clock alone.
    RegionOverviewManager::warpAccess.at(0).endDate = clock.UtcNow().AddSeconds(3);
    player.WaitFor<RegionKeyUnlockView>();
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Maps
