/*
 * Checks the icons at the screen's edge that lead to distant friends, the ring and countdown of an
 * invasion totem, and the panel describing the sector under the camera. Tests start a region
 * first, because the helpers read its view, then spawn entities or push payloads, wait for the
 * client to catch up and inspect the live objects. A Ref turns false once its object is gone, so a
 * reference taken before a removal can prove afterwards that the icon or label was destroyed.
 */
#include "base/Format.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "sandbox/wire/RegionWriters.h"
#include "support/journeys/RegionJourney.h"
#include "support/journeys/Screen.h"
#include "ui/layout/ScreenCover.h"
#include "ui/render/shapes/RangeRing.h"
#include "views/region/RegionCamera.h"
#include "views/region/overlays/OffscreenIconOverlay.h"
#include "views/region/sector/SectorInfoDisplay.h"
#include "views/region/totems/TotemInvasionVisual.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

using Sandbox::ToPush;
using Sandbox::World;

class RegionBearings : public RegionJourney {
protected:
    // Spawns the fleet and looks up its icon by the entity id it was given. The result is empty
    // when the fleet is of a kind that gets no icon, so callers must check it or rely on a
    // friendly corporation.
    Ref<OffscreenIcon> IconOfFleet(const char* corporation, Vector2 position, bool isWanted = false) {
        RegionEntity fleet = Sandbox::ComputerFleet(corporation, ShipHull::Corsair_1, 10, position);
        if (isWanted) {
            // The bounty has to be in place before the spawn, so that the icon is created for a
            // fleet that is already wanted.
            fleet.BountyComponent = {500};
        }
        return view->offscreenIconManager->GetEntityOverlay(Spawn(fleet)->EntityId());
    }

    static RegionTotem Invasion(int id, Vector2 position) {
        const DateTime now = DateTime::UtcNow();
        // 2 * 3600 + 330 is 7530 seconds, or 2 h 5 min 30 s. The spare half minute keeps the
        // countdown within "2 hr 5 min" while a test waits.
        return {.CoreComponent = {id, position, 30}, .InvasionComponent = {{now, now.AddSeconds(2 * 3600 + 330)}}};
    }

    // The wait gives the client time to handle the push; checks made right after it would see the
    // old state.
    void Send(const Sandbox::ServerPush& push) {
        sandbox.region.Push(push);
        player.Wait(0.15);
    }
};

TEST_F(RegionBearings, IconsPointTheWayToFriendsAndBounties) {
    StartInEmptyRegion();
    const Ref<OffscreenIcon> member = IconOfFleet(World::HomeCorporation, {-300, 0});
    // North is the top of the screen: this fleet at y = 300 is expected at canvas height 1004, the
    // southern one at 20.
    const Ref<OffscreenIcon> ally = IconOfFleet(World::AlliedCorporation, {0, 300});
    // So far south that it is behind the tilted camera.
    const Ref<OffscreenIcon> wanted = IconOfFleet(World::HomeCorporation, {0, -900}, true);
    // At 15 units the fleet is on screen. Its icon exists but stays inactive, whereas the enemy
    // below gets no icon at all.
    const Ref<OffscreenIcon> inSight = IconOfFleet(World::HomeCorporation, {15, 0});
    EXPECT_FALSE(IconOfFleet(World::EnemyCorporation, {300, 0}));
    player.Wait(1.5);

    // The canvas is 1820 by 1024.
    const std::tuple<Ref<OffscreenIcon>, Color, Vector2> expected[] = {
        {member, {0, 1, 0}, {20, 512}}, {ally, {0, 0, 1}, {910, 1004}}, {wanted, {1, 0, 0}, {910, 20}}};
    for (const auto& [icon, color, place] : expected) {
        EXPECT_TRUE(icon->IsActiveAndEnabled());
        EXPECT_EQ(icon->icon->Color(), color);
        EXPECT_LT(glm::distance(icon->OverlayPosition(), place), 2) << place.x << ", " << place.y;
    }
    EXPECT_FALSE(inSight->IsActiveAndEnabled());

    const auto idOf = [](const Ref<OffscreenIcon>& icon) {
        return icon->Target->Get<RegionEntityVisual>()->EntityId();
    };
    // A bounty of 100 arriving later leaves the member green, unlike the 500 the wanted fleet was
    // spawned with.
    Send(ToPush(UpdateBountyPayload{idOf(member), 100}));
    EXPECT_EQ(member->icon->Color(), Color(0, 1, 0));
    // Without a corporation the fleet is no longer an ally, so its icon is destroyed and not
    // merely hidden.
    Send(ToPush(ChangeCorporationPayload{idOf(ally), std::nullopt}));
    EXPECT_FALSE(ally);
}

TEST_F(RegionBearings, IconsOnTheEdgeStayClearOfThePanelsThere) {
    StartInEmptyRegion();
    // Members all round the screen, so that some point out through the buttons and the cards at its edges.
    std::vector<Ref<OffscreenIcon>> icons;
    // Gives 36 fleets on a circle of radius 400: bearing 0 lies at (400, 0), bearing 90 at (0,
    // 400).
    for (int bearing = 0; bearing < 360; bearing += 10) {
        const float angle = static_cast<float>(bearing) * RadiansPerDegree;
        icons.push_back(IconOfFleet(World::HomeCorporation, 400.0F * Vector2(std::cos(angle), std::sin(angle))));
    }
    // The same icons serve both sizes, so the second round also shows that they are laid out anew
    // after a resize.
    for (const auto& [width, height, name] :
         {std::tuple(1280, 800, "region-bearings-clear"), {1680, 720, "region-bearings-clear-wide"}}) {
        Display::SetSize(width, height);
        player.Wait(1.5);
        std::vector<Rect> covers;
        for (const Ref<ScreenCover>& cover : Scene::FindAll<ScreenCover>()) {
            // Inactive covers and those without a rectangle on screen take no room, so they are
            // left out.
            if (const std::optional<Rect> area =
                    cover->IsActiveAndEnabled() ? Screen::RectOf(cover->Object()) : std::nullopt) {
                covers.push_back(*area);
            }
        }
        // With no covers the overlap loop would have nothing to compare and would pass without
        // testing anything.
        ASSERT_FALSE(covers.empty());
        for (const Ref<OffscreenIcon>& icon : icons) {
            ASSERT_TRUE(icon->IsActiveAndEnabled());
            const Rect shown = Screen::RectOf(icon->Object()).value();
            for (const Rect& cover : covers) {
                EXPECT_FALSE(shown.Overlaps(cover))
                    << Format("{0}x{1}: ({2:F0}, {3:F0})", width, height, shown.Center().x, shown.Center().y);
            }
        }
        player.Screenshot(name);
    }
}

TEST_F(RegionBearings, IconsMovedOutOfTheCornersPanelsStillPointToTheirFleets) {
    StartInEmptyRegion();
    for (const auto& [width, height, name] :
         {std::tuple(1280, 800, "region-bearings-corner"), {1024, 768, "region-bearings-corner-5x4"}}) {
        // The size must be set before the fleets are placed, as their positions are worked out
        // from screen points at this size.
        Display::SetSize(width, height);
        player.Wait(0.5);
        // Members just past the top and the right edge, where the buttons and the fleet's card lie along them.
        const Vector2 size(width, height);
        std::vector<Ref<OffscreenIcon>> icons;
        for (const float share : {0.72F, 0.8F, 0.88F, 0.96F}) {
            // At 1280 by 800 a share of 0.72 puts one fleet at the screen point (921.6, 860), 60
            // above the top, and its partner at (1340, 576), 60 past the right edge.
            icons.push_back(IconOfFleet(World::HomeCorporation, WorldAt({share * size.x, size.y + 60})));
            icons.push_back(IconOfFleet(World::HomeCorporation, WorldAt({size.x + 60, share * size.y})));
        }
        player.Wait(1.5);
        for (const Ref<OffscreenIcon>& icon : icons) {
            ASSERT_TRUE(icon->IsActiveAndEnabled());
            const Vector2 shown = Screen::RectOf(icon->Object()).value().Center();
            // From where it is, within the eighth of a turn that its eight ways leave.
            const Vector2 pointing = glm::normalize(Vector2(icon->Object().Right()));
            // The bearing is taken from the icon's actual place, not from the screen's centre,
            // because an icon pushed aside by a panel sees its fleet at another angle.
            const Vector2 truth =
                glm::normalize(Vector2(view->gameCamera->WorldToScreen(icon->WorldPosition())) - shown);
            // The dot product of two unit vectors is the cosine of the angle between them, so a
            // larger value means a smaller error. An eighth of a turn is 45 degrees, with one more
            // for rounding.
            EXPECT_GT(glm::dot(pointing, truth), std::cos(46 * RadiansPerDegree))
                << Format("{0}x{1}: ({2:F0}, {3:F0})", width, height, shown.x, shown.y);
        }
        player.Screenshot(name);
        // The next size computes new positions, so these fleets must go first or their icons would
        // crowd the same edges.
        for (const Ref<OffscreenIcon>& icon : icons) {
            region->Remove(icon->Target->Get<RegionEntityVisual>()->EntityId());
        }
        player.Wait(0.2);
    }
}

TEST_F(RegionBearings, ATotemAndAnEntityOfOneIdEachKeepTheirIcon) {
    StartInEmptyRegion();
    const Ref<OffscreenIcon> member = IconOfFleet(World::HomeCorporation, {-300, 0});
    const int id = member->Target->Get<RegionEntityVisual>()->EntityId();

    // The totem deliberately takes the fleet's id. Were both kinds of icon kept under one key,
    // adding or removing the totem would disturb the member's icon.
    Send(ToPush(Invasion(id, {300, 0})));
    const Ref<OffscreenIcon> invasion = view->offscreenIconManager->GetTotemOverlay(id);
    EXPECT_EQ(invasion->icon->Color(), Color(1, 0, 1));

    Send(ToPush(RemoveTotemPayload{id}));
    EXPECT_FALSE(invasion);
    EXPECT_EQ(member->icon->Color(), Color(0, 1, 0));
}

TEST_F(RegionBearings, AnInvasionCountsDownInItsRing) {
    StartInEmptyRegion();
    const auto gate = Spawn(Sandbox::ShieldedBuilding(RegionVisualType::XenoWarpGate, "_Xeno", {-20, 0}));
    // The gate is built as a shielded building, yet it must show no shield.
    EXPECT_FALSE(gate->shieldVisual);
    Send(ToPush(Invasion(90, {-20, 0})));

    const Ref<RegionTotemVisual> totem = view->GetTotem(90);
    // The ring takes its radius from the totem's range, which Invasion sets to 30.
    EXPECT_EQ(totem->Get<RangeRing>()->radius, 30);
    EXPECT_EQ(totem->Get<RangeRing>()->color, Color(0.5F, 0.16F, 0.88F, 0.2F));
    EXPECT_TRUE(player.Sees("XENO INVASION"));
    EXPECT_TRUE(player.Sees("2 hr 5 min"));
    player.Screenshot("region-invasion");

    // Taken before the removal, since the label can no longer be reached through the totem once
    // that is gone.
    const Ref<InvasionTotemOverlay> label = totem->invasionVisual->overlay;
    Send(ToPush(RemoveTotemPayload{90}));
    EXPECT_FALSE(label);
}

TEST_F(RegionBearings, TheSectorPanelFollowsTheCamera) {
    StartInEmptyRegion(RegionOverview::TutorialID);
    const Sector::SectorInfoDisplay& panel = *view->regionCamera->sectorInfoDisplay;
    EXPECT_EQ(panel.nameText->Text(), "Open Space");
    EXPECT_TRUE(panel.noPvPIcon->IsActiveInHierarchy());
    EXPECT_FALSE(panel.soloBattleIcon->IsActiveInHierarchy());

    // An influence area of range 12 around the default position, where the camera starts, so the
    // alliance appears without any movement.
    region->Add(RegionTotem{.CoreComponent = {.range = 12}, .InfluenceAreaComponent = {{World::AlliedCorporation}}});
    player.Wait(0.2);
    EXPECT_TRUE(panel.corporationName->IsActiveAndEnabled());
    EXPECT_EQ(panel.corporationName->AllianceId(), World::AlliedCorporation);
    EXPECT_TRUE(panel.corpIcon->primaryIcon->IsVisible());
    player.Screenshot("region-sector");

    // The camera follows the fleet to x = -20, beyond the area's range of 12, so the alliance's
    // name and emblem must disappear again.
    player.TapAt(OnScreen({-20, 0}));
    player.Wait(3);
    EXPECT_FALSE(panel.corporationName->IsActiveAndEnabled());
    EXPECT_FALSE(panel.corpIcon->primaryIcon->IsVisible());
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Regions
