/*
 * Drives the region view as a player would, by taps, waits and the Back key, and checks both what
 * the screen shows and which orders the sandbox server received. A test starts its region first,
 * puts ships or buildings in it with Spawn, Arrive or region->Add, selects one, and then reads the
 * view. Changes reach the client in two ways: calls on region alter the server's own world, while
 * Push sends a single message for the client to take in. Where a test wants to play the server's
 * part, it silences that opcode first and pushes the answer itself. Screen positions are in pixels
 * with y growing upwards, so a plate that hangs below its ship has the smaller y.
 */
#include "base/Format.h"
#include "battle/GameWorld.h"
#include "battle/screen/BattleResultPopup.h"
#include "battle/screen/GameWindow.h"
#include "client/managers/RegionOverviewManager.h"
#include "engine/physics/Collisions.h"
#include "engine/physics/Intersections.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRenderer.h"
#include "model/Clock.h"
#include "model/codex/CodexDefinition.h"
#include "sandbox/wire/RegionWriters.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/Timeline.h"
#include "support/journeys/RegionJourney.h"
#include "support/journeys/Screen.h"
#include "ui/alerts/StaticAlertManager.h"
#include "ui/layout/ScreenCover.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/PauseWindow.h"
#include "views/WorldController.h"
#include "views/entities/EntityVisual.h"
#include "views/region/RegionCamera.h"
#include "views/region/effects/EntityBeamVisual.h"
#include "views/region/effects/EntityBombardmentVisual.h"
#include "views/region/effects/EntityStateVisuals.h"
#include "views/region/overlays/FleetInfoOverlay.h"
#include "views/region/overlays/OverlayManager.h"
#include "views/region/totems/BattleJoinPanel.h"
#include "views/region/totems/TotemInvasionVisual.h"
#include "windows/social/chat/ChatPanel.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

using namespace Entities;
using Sandbox::ComputerFleet;
using Sandbox::ShieldedBuilding;
using Sandbox::ToPush;
using Sandbox::World;
using Resource = RegionEntityResourceComponent::RegionEntityResourceType;

// The fixture's helpers read the view and the sandbox, so they are of use only after StartInRegion
// or StartInEmptyRegion has run and the own fleet exists.
class RegionActions : public RegionJourney {
protected:
    // Looked up anew at each call and dereferenced at once, so there must be an own fleet in the
    // view.
    RegionEntityVisual& Own() const { return *view->OwnFleet(); }
    // Reads the target id, under the key "t", from the latest order of this kind. Earlier orders
    // of the same kind do not matter, but at least one must have arrived, since back() needs a
    // list that is not empty.
    int TargetOf(RegionOpcode order) const { return sandbox.region.Received(order).back().Required<int>("t"); }

    // Sends one server message to the client and gives it 0.15 seconds to take effect, so that a
    // check may follow directly. Time that a test counts in seconds includes this wait.
    template <class Payload>
    void Push(const Payload& payload) {
        sandbox.region.Push(ToPush(payload));
        player.Wait(0.15);
    }

    /// Taps it, and waits for the camera to settle on it.
    void Select(const Ref<RegionEntityVisual>& visual) {
        TapEntity(visual);
        player.Wait(1.5);
    }

    /// The square that its model fills on the screen, as large as it appears from where the camera looks.
    Rect Drawn(const RegionEntityVisual& ship) const {
        // The rim is a point one VisualRadius from the middle along the camera's right, so it lies
        // across the view and not in its depth. The distance between both on the screen is half
        // the side of the square: a middle at (400, 300) with a rim at (430, 300) gives (370, 270)
        // to (430, 330).
        const Vector3 middle = ship.Object().Position();
        const Vector2 at(view->gameCamera->WorldToScreen(middle));
        const Vector3 rim = middle + view->gameCamera->Object().Right() * ship.VisualRadius;
        const float radius = glm::distance(at, Vector2(view->gameCamera->WorldToScreen(rim)));
        return {at - Vector2(radius), at + Vector2(radius)};
    }

    /// Where each line is on the screen that ties a plate which gave way back to its thing.
    std::vector<Rect> Ties() const {
        std::vector<Rect> shown;
        // The ties are looked for beside their template, under the same parent. One that is
        // inactive, or that has no rectangle on the screen, is left out, so an empty result means
        // that no plate is tied at present.
        for (const auto& tie : view->overlayManager->tieTemplate->Object().Parent()->Children()) {
            if (const std::optional<Rect> area = tie->IsActiveInHierarchy() ? Screen::RectOf(*tie) : std::nullopt) {
                shown.push_back(*area);
            }
        }
        return shown;
    }

    /// The tie that meets the plate in the middle of the edge that faces its thing.
    std::optional<Rect> TieOf(const Rect& plate, bool isAbove) const {
        for (const Rect& tie : Ties()) {
            // With isAbove the plate stands over its thing, so its lower edge must meet the tie's
            // upper end; otherwise its upper edge must meet the tie's lower end. A plate from
            // (100, 200) to (220, 240) that hangs below needs a tie centred near x = 160 whose
            // min.y is near 240, each less than 2 pixels off.
            const float edge = isAbove ? plate.min.y : plate.max.y;
            const float end = isAbove ? tie.max.y : tie.min.y;
            if (std::abs(tie.Center().x - plate.Center().x) < 2 && std::abs(end - edge) < 2) {
                return tie;
            }
        }
        return std::nullopt;
    }

    /// The name plate of a fleet or of a building.
    Ref<InfoLabel> LabelOf(const RegionEntityVisual& entity) const {
        const OverlayManager& labels = *view->overlayManager;
        // Fleets are asked first, and a building's plate is looked up only when there is none for
        // a fleet. The result can still be null, which is why the callers assert it before use.
        if (const Ref<FleetInfoLabel> fleet = labels.GetFleetOverlay(entity.EntityId())) {
            return fleet;
        }
        return labels.GetBuildingOverlay(entity.EntityId());
    }

    // Built like a computer fleet, but its owner has no leading underscore, as "_Xeno" or
    // "_Valliant" have, and it belongs to the enemy's corporation. The test of the training
    // grounds counts on it not passing for a computer fleet.
    static RegionEntity Rival(int strength, Vector2 position) {
        RegionEntity fleet = ComputerFleet("Mako#7", ShipHull::Goliath_1, strength, position);
        fleet.CoreComponent.corporationId = World::EnemyCorporation;
        return fleet;
    }
};

TEST_F(RegionActions, AnAsteroidsButtonStartsABeamThatEndsOnItsHull) {
    StartInRegion();
    // The server's region and the client's view know an entity by the same id, so the id found in
    // the one leads to the visual in the other.
    const Ref<RegionEntityVisual> rock = view->GetEntity(region->Nearest(RegionVisualType::OreAsteroid).Id());
    Select(rock);
    EXPECT_TRUE(player.Sees("ASTEROID\nOre: 24,000"));
    player.Screenshot("region-asteroid");

    player.Tap("Mine");
    EXPECT_EQ(TargetOf(RegionOpcode::Mine), rock->EntityId());
    // Giving the order lets go of the asteroid, so the selection is empty although the beam now
    // runs to it.
    EXPECT_FALSE(view->InteractionTarget());
    const Ref<EntityMiningVisual> beam = Own().miningVisual;
    ASSERT_TRUE(beam);
    player.Wait(1.5);

    // The beam's points are local to its own object, so they are brought into the world before
    // they are measured against the ship and the rock.
    const Vector3 start = beam->Object().LocalToWorld(beam->beamEffect->Points().at(0));
    const Vector3 end = beam->Object().LocalToWorld(beam->beamEffect->Points().at(1));
    EXPECT_LT(glm::distance(start, Own().Object().Position()), 0.01F);
    // Measured in radii of the rock: an end between 0.45 and 1.05 of them from its middle is on or
    // about the hull. The next check makes sure that the beam stops short of the middle.
    EXPECT_NEAR(glm::distance(end, rock->Object().Position()) / rock->VisualRadius, 0.75F, 0.3F);
    EXPECT_LT(glm::distance(start, end), glm::distance(start, rock->Object().Position()));
    EXPECT_EQ(beam->beamEffect->WidthScale(), 1);
    player.Screenshot("region-mining");

    // The rock goes from the region, as one mined out does, and the client is told so: one taken away on the client
    // alone would still be mined, and told of, by the region.
    region->Remove(rock->EntityId());
    player.Wait(0.15);
    // A Ref turns false once its object is destroyed, even while the test still holds it. The rock
    // is gone here, while the beam's visual lives on with its effect switched off until the fleet
    // flies away.
    EXPECT_FALSE(rock);
    EXPECT_FALSE(beam->beamEffect->Object().IsActiveSelf());
    region->FlyTo(Own().EntityId(), region->hub);
    player.Wait(0.2);
    EXPECT_FALSE(beam);
}

// Unlike the mining beam, which starts at the fleet, this one ends there: its second point is the
// one at the fleet. Its width also swells and shrinks with time, so the waits between the checks
// are part of what is tested.
TEST_F(RegionActions, ASalvageBeamFlowsToTheFleetAndPulses) {
    StartInEmptyRegion();
    const Ref<RegionEntityVisual> wreck = Spawn(Sandbox::Wreck(RegionVisualType::Debris_Ship_1, {15, 3}));
    Select(wreck);
    EXPECT_TRUE(player.Sees("DEBRIS\nSalvage: Research"));

    player.Tap("Salvage");
    EXPECT_EQ(TargetOf(RegionOpcode::Salvage), wreck->EntityId());
    const Ref<LineRenderer> line = Own().salvageVisual->beamEffect;
    // Half a second, two seconds and three and a half into the cycle.
    for (const auto& [wait, width] : {std::pair(0.5, 1.5), {1.5, 3}, {1.5, 1.5}}) {
        player.Wait(wait);
        // A tolerance of 0.4 leaves room for the time that the tap takes, yet still tells the
        // widths apart: 1.1 to 1.9 on the one hand, 2.6 to 3.4 on the other.
        EXPECT_NEAR(line->WidthScale(), width, 0.4);
    }
    // The origin of the beam's own object is at the fleet, so a second point of nearly zero length
    // means that the beam ends there.
    EXPECT_LT(glm::length(line->Points().at(1)), 0.01F);
    player.Wait(1.5);
    player.Screenshot("region-salvage");
}

// Follows one base through its states on the same card: a shield that is partly worn, one charged
// beyond its maximum, one that is bombarded, and one at zero, when Attack takes the place of
// Bombard.
TEST_F(RegionActions, ABaseIsBombardedUntilItsShieldFallsAndThenAttacked) {
    StartInEmptyRegion();
    const auto base = Spawn(ShieldedBuilding(RegionVisualType::NightRavenBase, "_Night Raven", {24, 0}));
    Select(base);
    EXPECT_TRUE(player.Sees("8,400/10,000"));

    const Ref<BuildingInfoOverlay> display = view->buildingInteractionDisplay;
    EXPECT_EQ(display->electric.at(0)->Color().a, 0);
    // The shield goes above its maximum, 12,500 of 10,000. The card then gives the amount alone,
    // not "8,400/10,000" as before, and its electric image, clear until now, comes into sight.
    Push(UpdateShieldPayload{base->EntityId(), 12'500, 10'000});
    EXPECT_EQ(display->shieldAmount->Text(), "12,500");
    EXPECT_GT(display->electric.at(0)->Color().a, 0);
    player.Screenshot("region-building");

    // Keeps the region from acting on the order by itself, while the order is still recorded for
    // TargetOf. The test can then start and end the bombardment with its own messages, at times
    // that it knows.
    sandbox.region.StaySilent(RegionOpcode::BombardTarget);
    player.Tap("Bombard");
    EXPECT_EQ(TargetOf(RegionOpcode::BombardTarget), base->EntityId());
    Push(SetAnimationPayload{Own().EntityId(), RegionEntityAnimationType::Bombardment, base->EntityId()});
    player.Wait(2.5);

    // Flying along +x, the first swerves to the right and the second to the left.
    const auto missiles = view->GetAllInChildren<BombardmentMissile>();
    // Asserted and not merely expected, because the two lines below index both missiles and would
    // reach past the end of a shorter list.
    ASSERT_EQ(missiles.size(), 2);
    EXPECT_LT(missiles[0]->Object().Position().y, -1);
    EXPECT_GT(missiles[1]->Object().Position().y, 1);
    player.Screenshot("region-bombardment");

    // Held across the message that ends the animation: a missile already on its way must not
    // vanish with it, but fly on and be gone some four seconds later.
    const Ref<BombardmentMissile> last = view->GetAllInChildren<BombardmentMissile>().back();
    Push(RemoveComponentPayload{Own().EntityId(), RegionEntityComponentType::Animation});
    EXPECT_TRUE(last);
    player.Wait(4.1);
    EXPECT_THAT(view->GetAllInChildren<BombardmentMissile>(), testing::IsEmpty());

    EXPECT_TRUE(base->shieldVisual->shieldEffect->IsActiveSelf());
    Push(UpdateShieldPayload{base->EntityId(), 0, 10'000});
    EXPECT_FALSE(base->shieldVisual->shieldEffect->IsActiveSelf());
    // Selected anew to bring up the card with the shield at zero. StartBattle is silenced before
    // the tap, so that the order is recorded and no battle opens over the test.
    Select(base);
    sandbox.region.StaySilent(RegionOpcode::StartBattle);
    player.Tap("Attack");
    EXPECT_EQ(TargetOf(RegionOpcode::StartBattle), base->EntityId());
}

TEST_F(RegionActions, WhoseBuildingsMayBeAttacked) {
    StartInEmptyRegion();
    const auto outpost = Spawn(ShieldedBuilding(RegionVisualType::Outpost_1, "_Red Sun", {20, 0}));
    Select(outpost);
    // Taken together, the rows give the rule. The own and the allied corporation are not offered
    // even when the war rule is off; the enemy's is offered with the rule on, and so is an owner
    // with a leading underscore; for "Bystanders" the rule alone decides, on giving no and off
    // giving yes.
    const struct {
        const char* corporation;
        bool onlyInWar;
        bool isOffered;
    } cases[] = {
        {"_Red Sun", true, true},
        {World::EnemyCorporation, true, true},
        {"_Xeno", false, true},
        {World::HomeCorporation, false, false},
        {World::AlliedCorporation, false, false},
        {"Bystanders", true, false},
        {"Bystanders", false, true},
    };

    for (const auto& [corporation, onlyInWar, isOffered] : cases) {
        // Set before the push, so that the rule already holds when the card takes in the new
        // corporation. The outpost stays selected through all the rows, so the open card has to
        // refresh its buttons by itself.
        CodexDefinition::instance->buildingAttackOnlyWar = onlyInWar;
        Push(ChangeCorporationPayload{outpost->EntityId(), corporation});
        EXPECT_EQ(player.Sees("Bombard"), isOffered) << corporation << onlyInWar;
    }
}

// Strength and protection are tried one after the other. The rows leave the own fleet at a
// strength that is allowed, so that the protection which follows is the one thing left to hide the
// button.
TEST_F(RegionActions, AFleetIsAttackedOnlyWhenUnprotectedAndOfAMatchingStrength) {
    StartInEmptyRegion();
    // The first two numbers match the bounds that are tried below. Against a rival of 100, the own
    // fleet needs at least 100 * (1 - 0.2) = 80 and may have at most 100 * (1 + 0.5) = 150.
    RegionOverviewManager::Get(RegionOverview::DeltaID)->battleRestrictions = {0.2F, 0.5F, 90, 120};
    const Ref<RegionEntityVisual> rival = Spawn(Rival(100, {18, 4}));
    const Ref<FleetInfoOverlay> display = view->fleetInteractionDisplay;
    Select(rival);

    // The strength is the own fleet's, the word is about the rival: at 79 the rival is too strong,
    // at 151 too weak. Both 80 and 150 are still allowed, so the bounds belong to the range. The
    // last row has to be an allowed one for the checks after the loop.
    for (const auto& [strength, shown] : {std::pair(79, "too strong"), {151, "too weak"}, {150, ""}, {80, ""}}) {
        SCOPED_TRACE(strength);
        Push(UpdateBattlePayload{Own().EntityId(), strength});
        // The word is made a std::string so that the text is compared and not the address of the
        // literal.
        EXPECT_EQ(player.Sees("too strong"), shown == std::string("too strong"));
        EXPECT_EQ(player.Sees("too weak"), shown == std::string("too weak"));
        // An empty word stands for no objection, and only then is the attack button expected.
        EXPECT_EQ(display->attackButton->Object().IsActiveSelf(), *shown == '\0');
    }

    // The rival keeps its strength of 100 and is protected until five seconds from now. The button
    // must go although the strengths match, which shows that protection counts on its own.
    Push(UpdateBattlePayload{rival->EntityId(), 100, std::nullopt, Clock::UtcNow().AddSeconds(5)});
    EXPECT_TRUE(rival->protectionVisual);
    EXPECT_FALSE(display->attackButton->Object().IsActiveSelf());
    player.Screenshot("region-protected");
    // Push has already let 0.15 seconds go by, so five more lead just past the end of the
    // protection. The open card must then offer Attack again without a new message.
    player.Wait(5);
    EXPECT_FALSE(rival->protectionVisual);

    sandbox.region.StaySilent(RegionOpcode::StartBattle);
    player.Tap("Attack");
    EXPECT_EQ(TargetOf(RegionOpcode::StartBattle), rival->EntityId());
}

TEST_F(RegionActions, InTheTrainingGroundsOnlyComputerFleetsCanBeAttacked) {
    StartInEmptyRegion(RegionOverview::TutorialID);
    // Fills the optional with default restrictions, in place of any that were there, so that this
    // region has some to apply.
    RegionOverviewManager::Get(RegionOverview::TutorialID)->battleRestrictions.emplace();
    const Ref<RegionEntityVisual> rival = Spawn(Rival(25, {-18, 0}));
    Select(rival);
    EXPECT_FALSE(player.Sees("Attack"));
    // The rival leaves before the flagship comes, so that an Attack button on the screen can only
    // be the flagship's.
    region->Remove(rival->EntityId());
    player.Wait(2);

    RegionEntity flagship = ComputerFleet("_Valliant", ShipHull::Valliant_1, 1400, {18, 0});
    flagship.CoreComponent.corporationId = "_Vortec Inc";
    flagship.BattleComponent->flags = RegionEntityBattleComponent::BattleFlags::NamedTarget;
    flagship.FleetComponent->ships.push_back({static_cast<ShipHull>(9999), 1});
    Select(Spawn(flagship));
    EXPECT_TRUE(player.Sees("Attack"));
    // The underscore at the front of an owner's name is not shown, and thousands are set apart by
    // a comma: "_Valliant" at 1400 reads "Valliant 1,400".
    EXPECT_TRUE(player.Sees("Valliant 1,400"));
    EXPECT_EQ(view->fleetInteractionDisplay->shipIconTemplate->Object().Parent()->GetAllInChildren<Picture>().size(),
              2);
    EXPECT_TRUE(player.Sees("flagship of Vortec Inc."));
    Display::SetSize(1280, 1024);
    player.Screenshot("region-flagship-5x4");
}

// Follows one label through its life: shown at first, hidden while the card is open, back when the
// selection is dropped, and destroyed with its entity. The same Ref is checked throughout, so the
// label has to be hidden and not made anew.
TEST_F(RegionActions, ASelectionTakesThePlaceOfTheLabel) {
    StartInRegion();
    // A commander of the enemy's whose fleet carries a bounty.
    const auto wanted = std::ranges::find_if(sandbox.world.accounts, [](const Sandbox::Account& commander) {
        return commander.station.fleetBounty > 0 && commander.station.GetFleet(0) &&
               commander.station.CorporationIDAccepted() == Sandbox::World::EnemyCorporation;
    });
    // The search gives end() when no commander fits, and that must not be dereferenced, so the
    // test stops here in that case.
    ASSERT_NE(wanted, sandbox.world.accounts.end());
    const int bounty = wanted->station.fleetBounty;
    const Ref<RegionEntityVisual> fleet = Arrive(*wanted, region->hub + Vector2(-6, -16));
    player.Wait(0.1);
    const Ref<FleetInfoLabel> label = view->overlayManager->GetFleetOverlay(fleet->EntityId());
    EXPECT_TRUE(label->bountyIcon->IsActiveInHierarchy());
    EXPECT_LT(glm::distance(player.PositionOf(label->Object()), OnScreen(Vector2(fleet->Object().Position()))), 2);
    // The own fleet goes without a name plate.
    EXPECT_FALSE(view->overlayManager->GetFleetOverlay(Own().EntityId()));

    Select(fleet);
    EXPECT_FALSE(label->Object().IsActiveSelf());
    EXPECT_TRUE(player.Sees(FormatValue(bounty, "N0"))) << "the bounty on his station";
    player.Screenshot("region-selection");

    // Letting go of it brings its label back at once, not with its next update.
    player.TapAt({400, 200});
    EXPECT_TRUE(label->Object().IsActiveSelf());
    // The label that has come back still takes in updates: the new strength of 1234 is shown
    // behind the owner's name as "1,234".
    Push(UpdateBattlePayload{fleet->EntityId(), 1234});
    EXPECT_TRUE(player.Sees(wanted->Id() + " 1,234"));
    Push(RemoveEntityPayload{fleet->EntityId()});
    // With the entity removed from the client, its label is destroyed too and not merely hidden.
    EXPECT_FALSE(label);
}

TEST_F(RegionActions, ATapOnAFleetThatFliesPastWhileTheOwnOneFliesSelectsIt) {
    StartInEmptyRegion();
    const Vector2 from = Vector2(Own().Object().Position());
    const Ref<RegionEntityVisual> rival = Spawn(Rival(100, from + Vector2(12, 6)));
    const DateTime now = clock.UtcNow();
    // Both courses take 60 seconds from the same moment. The own fleet covers 120 units along x, 2
    // a second on average, and the rival 84 along y, 1.4 a second, so both are on the move when
    // the tap comes.
    Push(MoveEntityPayload{Own().EntityId(), {{}, now, now.AddSeconds(60), from, from + Vector2(120, 0)}});
    Push(MoveEntityPayload{rival->EntityId(),
                           {{}, now, now.AddSeconds(60), from + Vector2(12, 6), from + Vector2(12, 90)}});
    player.Wait(2);
    // The count of move orders before the tap. If it stays the same, the tap was taken for the
    // ship and not for the space behind it, which would have sent the own fleet there.
    const std::size_t moves = sandbox.region.Received(RegionOpcode::Move).size();
    TapEntity(rival);
    player.Wait(0.2);
    EXPECT_TRUE(player.Find<RegionCamera>()->IsLocked());
    EXPECT_EQ(sandbox.region.Received(RegionOpcode::Move).size(), moves);
}

TEST_F(RegionActions, ATapWhereAResidentOrPirateIsDrawnOnItsWayOpensItsCard) {
    StartInRegion();
    // The region's own traffic: residents and pirates on the courses the server gives them, the camera on the fleet.
    // Drawn from farther off, as a player looking for them would, so that the pirates' courses come into sight too.
    player.TurnWheel(Vector2(Display::Size()) / 2.0F, -34);
    // The place where each entity was when it was last looked at, by id. The set below holds
    // whether a tapped owner's name begins with an underscore: true for pirates, false for
    // residents, so a size of 2 means that both were met.
    std::map<int, Vector2> seen;
    std::set<bool> kinds;
    int tapped = 0;
    // Goes on until eight ships have been tapped and both kinds are among them, but for at most 90
    // rounds. Traffic differs from moment to moment, so no fixed ship can be waited for.
    for (int second = 0; second < 90 && (tapped < 8 || kinds.size() < 2); ++second) {
        player.Wait(1);
        for (const auto& [id, visual] : view->EntityVisuals()) {
            const RegionEntity& entity = *visual->Entity;
            const Vector2 at(visual->Object().Position());
            // An entity counts as moving only from its second sighting, when it is more than 0.05
            // units from where it was. contains() comes first because seen[id] would otherwise put
            // in a place at zero, and the old place must be read before the next line writes over
            // it.
            const bool moving = seen.contains(id) && glm::distance(seen[id], at) > 0.05F;
            seen[id] = at;
            const Vector2 drawn = OnScreen(at);
            // Clear of the panels at the sides of the screen, and free to be looked at rather than joined.
            if (!moving || visual == view->OwnFleet() || !entity.FleetComponent || drawn.x < 300 || drawn.x > 1000 ||
                drawn.y < 150 || drawn.y > 650 || (entity.BattleComponent && entity.BattleComponent->IsInBattle())) {
                continue;
            }
            // Only where it is the nearest thing under the finger, as the client picks: not behind another ship, a
            // wreck or the raider it fights.
            const std::vector<RayHit> under = Collisions::AlongRay(view->gameCamera->ScreenRay(drawn), Layer::UI);
            // The collider sits on a child of the visual's object, so its parent is what is
            // compared. An empty list means that the finger would meet nothing at all there.
            if (under.empty() || under.front().collider->Object().Parent() != &visual->Object()) {
                continue;
            }
            const std::size_t moves = sandbox.region.Received(RegionOpcode::Move).size();
            // A finger rests on the glass for a moment, and the ship flies on beneath it.
            player.HoldAt(drawn, 0.15);
            player.Wait(0.2);
            const std::string who = entity.CoreComponent.owner.value_or("");
            EXPECT_EQ(view->InteractionTarget(), visual) << who;
            EXPECT_TRUE(view->fleetInteractionDisplay->Object().IsActiveInHierarchy()) << who;
            EXPECT_EQ(sandbox.region.Received(RegionOpcode::Move).size(), moves) << who;
            kinds.insert(who.starts_with('_'));
            if (++tapped == 1) {
                player.Screenshot("region-moving-ship-card");
            }
            // Let go of it, which brings the camera back to the own fleet.
            player.Back();
            player.Wait(1.5);
            // One tap a round. Ships and camera have moved on during the waits above, and the
            // view's entities may have changed, so the loop must not carry on over them with old
            // positions; the next round looks afresh.
            break;
        }
    }
    EXPECT_GE(tapped, 8);
    EXPECT_EQ(kinds.size(), 2) << "both residents and pirates";
}

TEST_F(RegionActions, TheLabelsOfEntitiesCloseTogetherStandApartUnderTheirOwn) {
    StartInEmptyRegion();
    std::vector<Ref<RegionEntityVisual>> entities;
    int count = 0;
    for (Sandbox::Account& commander : sandbox.world.accounts) {
        // Takes the first three commanders with a fleet, other than the player, and puts them at
        // (8, 0), (9.5, 0.8) and (11, 1.6). Their plates would cover one another if each hung in
        // its usual place.
        if (commander.Id() != ann->Id() && commander.station.GetFleet(0) && count < 3) {
            // Nearly on top of one another, as residents gathered at a field are.
            entities.push_back(Arrive(commander, Vector2(8 + 1.5F * static_cast<float>(count), 0.8F * count)));
            ++count;
        }
    }
    ASSERT_EQ(entities.size(), 3);
    // A pirate and an outpost among them, whose labels are of their own kinds.
    entities.push_back(Spawn(ComputerFleet("_Red Sun", ShipHull::Corsair_1, 10, {9, -0.6F})));
    entities.push_back(Spawn(ShieldedBuilding(RegionVisualType::Outpost_1, "_Red Sun", {10.5F, -1.2F})));
    player.Wait(1);
    std::vector<Rect> plates;
    for (const Ref<RegionEntityVisual>& entity : entities) {
        const Ref<InfoLabel> label = LabelOf(*entity);
        ASSERT_TRUE(label && label->Object().IsActiveSelf()) << entity->Object().Name();
        // The plate is the first child of the label's object. value() throws if it has no
        // rectangle on the screen, which none of these should lack.
        const Rect plate = Screen::RectOf(*label->Object().Children().at(0)).value();
        const Vector2 at = OnScreen(Vector2(entity->Object().Position()));
        // Still under its own entity, and in reach of it.
        EXPECT_NEAR(plate.Center().x, at.x, 2) << label->nameLabel->Text();
        EXPECT_LT(plate.max.y, at.y) << label->nameLabel->Text();
        EXPECT_LT(at.y - plate.max.y, 260) << label->nameLabel->Text();
        // Each plate is compared with those already gathered, so each pair is tried once: five
        // entities give 0 + 1 + 2 + 3 + 4 = 10 pairs.
        for (const Rect& other : plates) {
            EXPECT_FALSE(plate.Overlaps(other)) << label->nameLabel->Text();
        }
        plates.push_back(plate);
    }
    player.Screenshot("region-labels-apart");
}

// Two outcomes are allowed for a label: it is shown and touches no panel, or it is hidden and a
// panel really is where it would hang. The counts at the end make sure that both happened.
TEST_F(RegionActions, ALabelBeneathAPanelOfTheScreenGivesWayToIt) {
    StartInEmptyRegion();
    // Pirates spread over the whole screen, some of them behind the fleet's card, its buttons and the menu.
    std::vector<int> pirates;
    // Eleven columns from -60 to 60 and ten rows from -36 to 36 make 110 pirates, some of them
    // beyond the edges of the screen.
    for (float x = -60; x <= 60; x += 12) {
        for (float y = -36; y <= 36; y += 8) {
            pirates.push_back(region->Add(ComputerFleet("_Red Sun", ShipHull::Corsair_1, 10, {x, y})));
        }
    }
    // The pirates were only added to the region, so the client has to catch up here before it is
    // asked for their labels.
    Settle();
    player.Wait(1);
    std::vector<Rect> covers;
    for (const Ref<ScreenCover>& cover : Scene::FindAll<ScreenCover>()) {
        if (const std::optional<Rect> area =
                cover->IsActiveAndEnabled() ? Screen::RectOf(cover->Object()) : std::nullopt) {
            covers.push_back(*area);
        }
    }
    // Without a cover, the checks on the shown labels below would pass with nothing compared.
    ASSERT_FALSE(covers.empty());
    int shown = 0;
    int givenWay = 0;
    const Rect screen{Vector2(0), Display::Size()};
    for (const int id : pirates) {
        const Ref<FleetInfoLabel> label = view->overlayManager->GetFleetOverlay(id);
        ASSERT_TRUE(label);
        const Vector2 at = OnScreen(Vector2(view->GetEntity(id)->Object().Position()));
        if (!label->Object().IsActiveSelf()) {
            // A hidden label needs a reason only when its fleet is on the screen. The room that
            // its plate would take reaches 110 pixels to each side and 160 down: for a fleet at
            // (500, 400) that is (390, 240) to (610, 400), and some cover must overlap it.
            if (screen.Contains(at)) {
                // Where its plate would hang, below the fleet.
                const Rect below{at - Vector2(110, 160), at + Vector2(110, 0)};
                EXPECT_TRUE(std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Overlaps(below); }))
                    << Format("({0:F0}, {1:F0})", at.x, at.y);
                ++givenWay;
            }
            continue;
        }
        ++shown;
        // One that runs off the edge of the screen has no rectangle on it.
        if (const std::optional<Rect> plate = Screen::RectOf(*label->Object().Children().at(0))) {
            for (const Rect& cover : covers) {
                EXPECT_FALSE(plate->Overlaps(cover)) << Format("({0:F0}, {1:F0})", at.x, at.y);
            }
        }
    }
    // Guards against a pass that proves nothing: more than ten labels must have been shown and at
    // least one must have given way.
    EXPECT_GT(shown, 10);
    EXPECT_GT(givenWay, 0);
    player.Screenshot("region-labels-clear-of-panels");
}

// The places are worked out backwards from the screen. A lone outpost shows how far from its
// middle the plate hangs, and that offset then puts one ship under the plate of one outpost, and
// another outpost where its plate falls on the own fleet.
TEST_F(RegionActions, AShipBeneathAnotherThingsPlateIsLeftInSightAndATapOnItReachesIt) {
    StartInEmptyRegion();
    Display::SetSize(1280, 800);
    const auto plateOf = [this](const RegionEntityVisual& outpost) {
        return Screen::RectOf(*view->overlayManager->GetBuildingOverlay(outpost.EntityId())->Object().Children().at(0));
    };
    // Where an outpost's plate hangs when nothing is in its way, from the outpost's middle.
    const Ref<RegionEntityVisual> probe = Spawn(ShieldedBuilding(RegionVisualType::Outpost_1, "_Red Sun", {22, 0}));
    player.Wait(0.5);
    // An offset in pixels, from the outpost's middle on the screen to the middle of its plate. It
    // is measured and not written down, because it depends on the size of the screen and on the
    // camera.
    const Vector2 hangs = plateOf(*probe).value().Center() - OnScreen(Vector2(probe->Object().Position()));
    // Where nothing is in its way, it hangs alone.
    EXPECT_TRUE(Ties().empty());
    // The probe leaves the view before the others come, so that its own plate does not push theirs
    // aside.
    Push(RemoveEntityPayload{probe->EntityId()});

    // A resident right where one outpost's plate would hang, and the own fleet where the other's would.
    const Ref<RegionEntityVisual> rival = Spawn(Rival(100, WorldAt(OnScreen({14, 6}) + hangs)));
    const Ref<RegionEntityVisual> above =
        Spawn(ShieldedBuilding(RegionVisualType::Outpost_1, "_Red Sun", WorldAt(OnScreen({14, 6}))));
    // The own fleet is already in place, so here the outpost is moved instead and the offset is
    // taken away. If the plate hangs at (0, -80) and the fleet is at (640, 400), the outpost goes
    // to (640, 480) and its plate would land on the fleet.
    const Ref<RegionEntityVisual> overOwn = Spawn(ShieldedBuilding(
        RegionVisualType::Outpost_1, "_Red Sun", WorldAt(OnScreen(Vector2(Own().Object().Position())) - hangs)));
    player.Wait(1);
    for (const auto& [outpost, ship] : {std::pair(above, rival), {overOwn, Ref<RegionEntityVisual>(Own())}}) {
        const std::optional<Rect> plate = plateOf(*outpost);
        ASSERT_TRUE(plate) << ship->Object().Name();
        EXPECT_FALSE(plate->Overlaps(Drawn(*ship))) << ship->Object().Name();
        // Still under its own outpost, and in reach of it.
        const Vector2 own = OnScreen(Vector2(outpost->Object().Position()));
        EXPECT_NEAR(plate->Center().x, own.x, 2);
        EXPECT_LT(plate->max.y, own.y);
        EXPECT_LT(own.y - plate->max.y, 260);
        // Tied back across the ship to the rim of its own outpost, so that it does not read as the ship's name.
        const std::optional<Rect> tie = TieOf(*plate, false);
        ASSERT_TRUE(tie) << ship->Object().Name();
        // The tie's upper end must come within 20 pixels of the outpost's lower rim. The other
        // end, at the plate, has been checked by TieOf.
        EXPECT_NEAR(tie->max.y, Drawn(*outpost).min.y, 20) << ship->Object().Name();
    }
    player.Screenshot("region-plate-off-ship");
    player.Screenshot("region-outpost-plate-own");

    const std::size_t moves = sandbox.region.Received(RegionOpcode::Move).size();
    TapEntity(rival);
    player.Wait(0.2);
    EXPECT_EQ(view->InteractionTarget(), rival);
    EXPECT_TRUE(view->fleetInteractionDisplay->Object().IsActiveInHierarchy());
    EXPECT_EQ(sandbox.region.Received(RegionOpcode::Move).size(), moves);
}

// The opposite case to the outposts: this plate stands above its gate, so it gives way upwards,
// and its tie runs down from its lower edge.
TEST_F(RegionActions, AnInvasionsPlateGivesWayToAShipBeneathItAndStaysOverItsGate) {
    StartInEmptyRegion();
    const Vector2 gate{-8, -8};
    region->Add(RegionEntity{.CoreComponent = {.visualType = RegionVisualType::XenoWarpGate, .position = gate}});
    const DateTime now = DateTime::UtcNow();
    // The totem shares its position with the gate, and its invasion runs for 600 seconds, far
    // longer than the test, so the plate cannot go away because the time is up.
    const int totem = region->Add(RegionTotem{.CoreComponent = {.position = gate, .range = 45},
                                              .InvasionComponent = {{now, now.AddSeconds(600)}}});
    player.Wait(0.5);
    const Ref<InvasionTotemOverlay> invasion = view->GetTotem(totem)->invasionVisual->overlay;
    const auto plateOf = [&invasion] { return Screen::RectOf(*invasion->Object().Children().at(0)); };
    for (const auto& [width, height, name] :
         {std::tuple(1280, 800, "region-xeno-plate-clear"), {1024, 768, "region-xeno-plate-clear-5x4"}}) {
        Display::SetSize(width, height);
        player.Wait(0.5);
        // Where the plate rests at this size of the screen, before the xeno comes. It is measured
        // in each round, since the ship has to be spawned exactly behind it.
        const std::optional<Rect> resting = plateOf();
        ASSERT_TRUE(resting) << name;
        // A xeno ship right where the plate stands, which has already risen clear of the own fleet beside it.
        const Ref<RegionEntityVisual> xeno =
            Spawn(ComputerFleet("_Xeno", ShipHull::XenoDestroyer_1, 55, WorldAt(resting->Center())));
        player.Wait(1);
        const std::optional<Rect> plate = plateOf();
        // The plate has to move and stay shown; hiding it would also clear the ship, but is not
        // what is wanted here.
        ASSERT_TRUE(plate && invasion->Object().IsActiveSelf()) << name;
        EXPECT_FALSE(plate->Overlaps(Drawn(*xeno))) << name;
        // Still over its own gate, and in reach of it.
        const Vector2 own = OnScreen(gate);
        EXPECT_NEAR(plate->Center().x, own.x, 2) << name;
        EXPECT_GT(plate->min.y, own.y) << name;
        EXPECT_LT(plate->min.y - own.y, 400) << name;
        const std::optional<Rect> tie = TieOf(*plate, true);
        ASSERT_TRUE(tie) << name;
        // The tie reaches down past the lower rim of the xeno, so it crosses the whole ship on its
        // way to the gate and does not seem to end at the ship.
        EXPECT_LT(tie->min.y, Drawn(*xeno).min.y) << name;
        player.Screenshot(name);
        // Both rounds share one region, so the xeno has to go for the plate to return to its rest
        // before the next size is measured.
        region->Remove(xeno->EntityId());
        player.Wait(0.2);
    }
}

TEST_F(RegionActions, EveryPlateShowsItsWholeLongNameInEitherLanguage) {
    StartInEmptyRegion();
    // Names of sixteen letters, the most that a commander or a corporation may take, with a five-figure strength and a
    // bounty beside the one.
    const std::string corporation = "Wandering Wolves";
    sandbox.world.corporations.push_back({._id = corporation, .dateAdded = DateTime::UtcNow().AddDays(-40)});
    RegionEntity commander = ComputerFleet("Maximilian Wolfe", ShipHull::Goliath_1, 99999, {-16, 10});
    commander.CoreComponent.corporationId = corporation;
    commander.BountyComponent = {800};
    const std::vector<Ref<RegionEntityVisual>> entities = {
        Spawn(commander),
        Spawn(Rival(40, {16, 10})),
        Spawn(ShieldedBuilding(RegionVisualType::Outpost_1, corporation, {-14, -6})),
    };
    const DateTime now = DateTime::UtcNow();
    // 7 * 3600 + 600 is 25,800 seconds, seven hours and ten minutes, so the countdown has hours
    // left to show and not just minutes.
    const int totem = region->Add(RegionTotem{.CoreComponent = {.position = {12, -8}, .range = 45},
                                              .InvasionComponent = {{now, now.AddSeconds(7 * 3600 + 600)}}});
    player.Wait(0.5);
    // Plain pointers that own nothing. They stay good because no entity is removed, and all four
    // rounds use the same ones, even after the language has changed.
    std::vector<const SceneObject*> plates;
    for (const Ref<RegionEntityVisual>& entity : entities) {
        const Ref<InfoLabel> label = LabelOf(*entity);
        ASSERT_TRUE(label);
        plates.push_back(label->Object().Children().at(0).get());
    }
    plates.push_back(&view->GetTotem(totem)->invasionVisual->overlay->plate->Object());
    // A failed ASSERT in here leaves only the lambda, so the other sizes and the other language
    // are still tried.
    const auto expectWhole = [&](int width, int height, const std::string& name) {
        Display::SetSize(width, height);
        player.Wait(1);
        player.Screenshot(name);
        int texts = 0;
        for (const SceneObject* plate : plates) {
            const std::optional<Rect> panel = Screen::RectOf(*plate);
            ASSERT_TRUE(panel && plate->IsActiveInHierarchy()) << name << ": " << plate->Path();
            // Goes through the texts on the whole screen and keeps those that belong to this
            // plate, so a text that is missing from a plate shows up only in the count at the end.
            for (const ShownText& shown : Screen::Texts()) {
                if (!shown.object->IsSelfOrDescendantOf(*plate)) {
                    continue;
                }
                ++texts;
                const std::string where = Format("{0}: \"{1}\" within ({2:F0}, {3:F0}) to ({4:F0}, {5:F0})", name,
                                                 shown.text, panel->min.x, panel->min.y, panel->max.x, panel->max.y);
                EXPECT_GE(shown.area.min.x, panel->min.x) << where;
                EXPECT_LE(shown.area.max.x, panel->max.x) << where;
                // Fitting between the sides is not enough, since a text could also be cut off or
                // made smaller to fit. It must be whole and at its full scale of 1.
                const TextLayout& lines = shown.object->Get<TextRenderer>()->Lines();
                EXPECT_FALSE(lines.truncated) << where;
                EXPECT_EQ(lines.scale, 1) << where;
            }
        }
        // The two fleets' names, the outpost's and its corporation's, and the invasion's with its countdown.
        EXPECT_EQ(texts, 6) << name;
    };
    expectWhole(1280, 800, "region-plate-long-name");
    expectWhole(1024, 768, "region-plate-long-name-5x4");
    // The plates on the screen change their texts in place, and the same objects are then measured
    // again at both sizes.
    SwitchToSpanish();
    expectWhole(1280, 800, "region-plate-long-name-es");
    expectWhole(1024, 768, "region-plate-long-name-5x4-es");
}

// Whether a banner is there is judged by whether it can be tapped. That is what matters to the
// player, as a banner that makes room must also let the tap through to the ship beneath it.
TEST_F(RegionActions, ABannerMakesRoomForAShipBeneathItAndComesBackAMomentAfterItIsClear) {
    StartInEmptyRegion();
    const Ref<StaticAlertManager> banners = Player::Find<StaticAlertManager>();
    ASSERT_TRUE(banners);
    SceneObject& secure = *banners->secureAlert;
    SceneObject& event = banners->gameEventAlert->Object();
    for (const auto& [size, name] : {std::pair(Vector2(1280, 800), "region-banner-gives-way"),
                                     {Vector2(1024, 768), "region-banner-gives-way-5x4"}}) {
        // The size is kept in floats because the tap that lets go of the pirate is a share of it:
        // 0.3 of 1280 by 800 is (384, 240).
        Display::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        player.Wait(1);
        // Both banners have to be up at the start of each round; otherwise the check that one has
        // made room would mean nothing.
        ASSERT_TRUE(player.CanTap(secure) && player.CanTap(event));
        // A pirate where the middle of the lowest banner is drawn.
        const Ray ray = view->gameCamera->ScreenRay(player.PositionOf(secure));
        // The ray runs from the camera through the middle of the banner and is followed to the
        // plane z = 0, in which the ships fly. Without a meeting point value() throws.
        const Vector2 spot(ray.PointAt(IntersectPlane(ray, {0, 0, 1}, Vector3(0)).value()));
        const Ref<RegionEntityVisual> pirate = Spawn(ComputerFleet("_Red Sun", ShipHull::Corsair_1, 10, spot));
        player.Wait(0.5);
        EXPECT_FALSE(player.CanTap(secure));
        // Only the banner with a ship beneath it makes room.
        EXPECT_TRUE(player.CanTap(event));
        player.Screenshot(name);

        TapEntity(pirate);
        EXPECT_EQ(view->InteractionTarget(), pirate);
        // Selected, the pirate is brought to the middle of the screen, and the banner comes back over the empty space.
        player.WaitUntil(
            "the banner back", [&] { return player.CanTap(secure); }, 4);

        // Let go, the camera comes back to the own fleet and the pirate is beneath the banner again.
        player.TapAt(size * Vector2(0.3F, 0.3F));
        player.WaitUntil(
            "the banner making room again", [&] { return !player.CanTap(secure); }, 4);
        region->Remove(pirate->EntityId());
        // The delay is held from both sides: half a second after the pirate has gone the banner
        // must still be away, and within three seconds more it must be back.
        player.Wait(0.5);
        // It does not come and go with every ship that passes.
        EXPECT_FALSE(player.CanTap(secure));
        player.WaitUntil(
            "the banner back", [&] { return player.CanTap(secure); }, 3);
    }
}

// Back undoes one thing at a time: the first press drops the selection and leaves the pause panel
// closed, the second opens it.
TEST_F(RegionActions, EscapeLetsGoOfTheSelectionBeforeItPauses) {
    StartInRegion();
    const Ref<SceneObject> pausePanel = Scene::FindAll<PauseWindow>().at(0)->container;
    Select(view->GetEntity(region->Nearest(RegionVisualType::OreAsteroid).Id()));
    ASSERT_TRUE(player.Sees("Mine"));

    player.Back();
    EXPECT_FALSE(view->InteractionTarget());
    EXPECT_FALSE(pausePanel->IsActiveSelf());
    // The selection is gone at once, but the card may take a moment to leave the screen, so its
    // button is checked only after half a second.
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Mine"));
    player.Back();
    EXPECT_TRUE(pausePanel->IsActiveSelf());
    player.Screenshot("selection-escape");
}

TEST_F(RegionActions, ALandmarkIsOnlyDescribed) {
    StartInEmptyRegion();
    // Made of a core component alone, with a type and a position, so the card has no fleet, shield
    // or ore to tell of.
    Select(Spawn({.CoreComponent = {.visualType = RegionVisualType::SecurityWarpGate, .position = {20, 0}}}));
    EXPECT_TRUE(player.Sees("Security Warp Gate:\nA guarded gate"));
    Display::SetSize(1680, 720);
    player.Screenshot("region-landmark-21x9");
}

TEST_F(RegionActions, WarpParticlesFadeWhereTheyWere) {
    StartInEmptyRegion();
    region->StartWarping(Own().EntityId());
    player.Wait(1);
    // Held from before the flight, because the visual is meant to be left behind and to die later
    // on its own.
    const Ref<EntityWarpVisual> warp = Own().warpVisual;
    player.Screenshot("region-warp");

    region->FlyTo(Own().EntityId(), {40, 0});
    player.Wait(1);
    EXPECT_FALSE(warp->warpEffect->IsEmitting());
    // After a second on the way to (40, 0) the visual is still at the origin, so it did not travel
    // with the fleet. Its emission has stopped, but the object lasts a while longer so that the
    // particles already out can fade.
    EXPECT_LT(glm::length(warp->Object().Position()), 0.01F);
    player.Wait(1.2);
    EXPECT_FALSE(warp);
}

// The card is opened on the defender, closed by its button, and opened again before a third fleet
// joins, so that the count of fleets is seen to change on an open card.
TEST_F(RegionActions, ARunningBattleOffersItsJoinPanel) {
    StartInEmptyRegion();
    const auto resident = [this](const char* name, Vector2 position) {
        return Arrive(*sandbox.world.FindAccount(name), position);
    };
    const Ref<RegionEntityVisual> friendly = resident("Kestrel", {18, 0});
    // The first id is the attacker's and the second the defender's, so the fleet that is tapped
    // below is on the defending side.
    const std::string battleId = region->StartBattle(resident("Mako", {26, 8})->EntityId(), friendly->EntityId());
    const Ref<RegionEntityVisual> latecomer = resident("Okonkwo", {30, -6});
    const Ref<BattleJoinPanel> panel = view->battleJoinPanel;
    player.Screenshot("region-battle");

    TapEntity(friendly);
    player.Tap(panel->closeButton);
    EXPECT_FALSE(panel->IsActiveAndEnabled());

    TapEntity(friendly);
    // Joined as Neutral, the latecomer is counted with the defenders, which makes two of them
    // against a single attacker.
    region->JoinBattle(latecomer->EntityId(), battleId, BattleSide::Neutral);
    player.Wait(0.1);
    EXPECT_EQ(panel->attackers.fleets.Count(), 1);
    EXPECT_EQ(panel->defenders.fleets.Count(), 2);
    player.Screenshot("region-join");

    sandbox.region.StaySilent(RegionOpcode::JoinBattle);
    player.Tap("Join Defense");
    // The button decides the side: Join Defense sends the battle's id under "i" and Defender under
    // "s". The card closes with the order, though the silenced region gives no answer.
    const MessageDictionary order = sandbox.region.Received(RegionOpcode::JoinBattle).at(0);
    EXPECT_EQ(order.Required<std::string>("i"), battleId);
    EXPECT_EQ(order.Required<BattleSide>("s"), BattleSide::Defender);
    EXPECT_FALSE(panel->IsActiveAndEnabled());
}

// Back closes what was opened last. The card is shown, closed and shown again around the opening
// of the chat, so an order kept from its first showing would wrongly put the chat on top.
TEST_F(RegionActions, EscapeClosesTheBattleCardAndACardTappedAnewBeforeAnOlderChat) {
    StartInEmptyRegion();
    const Ref<SceneObject> pausePanel = Scene::FindAll<PauseWindow>().at(0)->container;
    const Ref<Windows::Chat::ChatPanel> chat = Scene::FindAll<Windows::Chat::ChatPanel>().at(0);
    const auto resident = [this](const char* name, Vector2 position) {
        return Arrive(*sandbox.world.FindAccount(name), position);
    };
    const Ref<RegionEntityVisual> friendly = resident("Kestrel", {18, 0});
    const std::string battleId = region->StartBattle(resident("Mako", {26, 8})->EntityId(), friendly->EntityId());
    const Ref<RegionEntityVisual> latecomer = resident("Okonkwo", {30, -6});
    const Ref<BattleJoinPanel> panel = view->battleJoinPanel;
    Settle();

    TapEntity(friendly);
    ASSERT_TRUE(panel->IsActiveAndEnabled());
    player.Screenshot("battle-card-escape");
    player.Back();
    EXPECT_FALSE(panel->IsActiveAndEnabled());
    EXPECT_FALSE(pausePanel->IsActiveSelf());

    // Shown and closed by its button before the chat opens, then shown anew: it is the newer, though its battle
    // changes meanwhile.
    TapEntity(friendly);
    player.Tap(panel->closeButton);
    player.Tap(chat->toggleButton);
    player.Wait(0.5);
    TapEntity(friendly);
    region->JoinBattle(latecomer->EntityId(), battleId, BattleSide::Defender);
    player.Wait(0.2);
    // Asserts that the join has reached the open card, so that the Back below is tried on a card
    // which was updated after it was shown.
    ASSERT_EQ(panel->defenders.fleets.Count(), 2);
    player.Back();
    EXPECT_FALSE(panel->IsActiveAndEnabled());
    EXPECT_TRUE(chat->IsOpen());
    player.Back();
    EXPECT_FALSE(chat->IsOpen());
    EXPECT_FALSE(pausePanel->IsActiveSelf());
    player.Back();
    EXPECT_TRUE(pausePanel->IsActiveSelf());
}

// The card of one battle stays open while its state is replaced row by row, so each row tests the
// buttons' refresh as well as the rule.
TEST_F(RegionActions, WhichSidesCanBeJoined) {
    StartInEmptyRegion();
    const Ref<RegionEntityVisual> rival = Spawn(Rival(20, {18, 0}));
    const std::string battleId = region->StartBattle(Spawn(Rival(20, {30, 0}))->EntityId(), rival->EntityId());
    const int totemId = region->FindBattle(battleId)->Id();
    Settle();
    TapEntity(rival);
    // An attacker of the own or the allied corporation can be joined when its side is open;
    // another needs a call for aid as well, and the enemy's cannot be joined even then. Where a
    // building is fought over, the call does not help an outsider, while the own corporation can
    // still be joined. Both results may be false, as for a closed side of the own corporation that
    // has called for aid, but not both true.
    const struct {
        BattleType type;
        const char* corporation;
        bool isOpen, hasCalledForAid;
        bool canJoin, isAlliesOnly;
    } cases[] = {
        {BattleType::Normal, World::AlliedCorporation, true, false, true, false},
        {BattleType::Normal, World::HomeCorporation, false, false, false, true},
        {BattleType::Normal, World::HomeCorporation, false, true, false, false},
        {BattleType::Normal, "_Vortec Inc", true, true, true, false},
        {BattleType::Normal, "_Vortec Inc", true, false, false, true},
        {BattleType::Normal, World::EnemyCorporation, true, true, false, false},
        {BattleType::Building, "_Vortec Inc", true, true, false, false},
        {BattleType::Building, World::HomeCorporation, true, false, true, false},
    };

    const BattleJoinPanel& panel = *view->battleJoinPanel;
    for (const auto& row : cases) {
        // The distance from the start of the array is the row's index from 0, so a failure in the
        // last row is traced as 7.
        SCOPED_TRACE(&row - cases);
        Push(TotemBattleUpdatePayload{totemId,
                                      {._id = battleId,
                                       .type = row.type,
                                       .attackingCorpId = row.corporation,
                                       .attackerOpen = row.isOpen,
                                       .defenderOpen = false,
                                       .attackerCalledForAid = row.hasCalledForAid}});
        EXPECT_EQ(panel.attackers.joinButton->CurrentState() == GenericButton::State::Enabled, row.canJoin);
        EXPECT_EQ(panel.attackers.alliesOnly->IsActiveSelf(), row.isAlliesOnly);
        // The defenders' side is closed and has not called for aid in any row, so its button has
        // to stay disabled whatever the attackers' does.
        EXPECT_EQ(panel.defenders.joinButton->CurrentState(), GenericButton::State::Disabled);
    }
}

/// The hulls of each owner's ships on a battle screen, as the player sees them fight.
std::map<std::string, std::multiset<std::string>> HullsShown(const Battles::GameWindow& screen) {
    std::map<std::string, std::multiset<std::string>> hulls;
    for (const auto& [id, visual] : screen.world->EntityVisuals()) {
        // Leaves out visuals that are gone and entities that are not ships, which would otherwise
        // be counted among the hulls.
        if (visual && visual->Entity->ShipComponent) {
            // A multiset keeps duplicates, so two ships of the same hull count twice. Ships
            // without an owner are gathered under an empty name, which would show as one owner too
            // many.
            hulls[visual->Entity->Owner().value_or("")].insert(visual->Entity->ShipComponent->Hull);
        }
    }
    return hulls;
}

TEST_F(RegionActions, AResidentAttackedInSpaceAndTheAidThatACallBringsFlyTheirOwnShipsLiveAndInTheReplay) {
    // One of the enemy's corporation in reach, and one of Ann's own not far off, both playing now.
    const auto atHand = [this](std::string_view corporation) -> Sandbox::Account& {
        const DateTime now = DateTime::UtcNow();
        for (Sandbox::Account& commander : sandbox.world.accounts) {
            // Beyond the right corporation, the commander has to be willing to answer calls for
            // aid and free for as long as the longest battle may last, so that nothing on the
            // timeline takes them away midway.
            if (Sandbox::IsResident(commander.Id()) && commander.station.CorporationIDAccepted() == corporation &&
                commander.settings.callForAid &&
                commander.timeline.IsFree(now, now + Sandbox::Timeline::LongestBattle)) {
                return commander;
            }
        }
        // The function returns a reference, so there is nothing sensible to give back when nobody
        // fits; the test ends here with the corporation's name.
        throw std::runtime_error(Format("Nobody of {0} plays now", corporation));
    };
    StartInEmptyRegion(RegionOverview::DeltaID);
    // The helper has to be in the region before the fight starts, so that there is somebody to
    // answer the call.
    Arrive(atHand(World::HomeCorporation), {-10, 14});
    const std::string enemy = atHand(World::EnemyCorporation).Id();
    Select(Arrive(*sandbox.world.FindAccount(enemy), {14, -6}));
    player.Tap("Attack");
    player.Tap("Battle");
    Ref<Battles::GameWindow> screen = player.WaitFor<Battles::GameWindow>();
    const std::string battleId = screen->world->BattleId();
    player.Wait(1);
    // The battle's own clock just before the call, kept to compare with the replay, which runs on
    // the same scale.
    const float calledAt = sandbox.battles.Find(battleId)->Now();
    player.Tap("Call for Aid");
    player.Wait(4);

    // What is expected comes from the account's first fleet in the sandbox and not from the
    // battle, so ships made up for the fight would be noticed, and so would a wrong number of
    // them.
    const auto hullsOf = [this](const std::string& owner) {
        std::multiset<std::string> hulls;
        const Shared<StationFleet> fleet = sandbox.world.FindAccount(owner)->station.GetFleet(0);
        for (const Shared<Ship>& ship : fleet->ships) {
            hulls.insert(ship->hull);
        }
        return hulls;
    };
    // Whoever answered is of Ann's corporation or its ally, and came in the fleet that their profile shows.
    const auto expectOwnShips = [&](const Battles::GameWindow& shown) {
        const std::map<std::string, std::multiset<std::string>> hulls = HullsShown(shown);
        ASSERT_EQ(hulls.size(), 3) << "Ann, her enemy and one who answered";
        for (const auto& [owner, ships] : hulls) {
            EXPECT_EQ(ships, hullsOf(owner)) << owner;
            const std::optional<std::string> corporation =
                sandbox.world.FindAccount(owner)->station.CorporationIDAccepted();
            EXPECT_TRUE(owner == enemy || corporation == World::HomeCorporation ||
                        corporation == World::AlliedCorporation)
                << owner;
        }
    };
    expectOwnShips(*screen);
    player.Screenshot("live-battle-own-ships");

    // Ends the fight at once in the player's favour, as she is the attacker, in place of waiting
    // for the guns to decide it.
    sandbox.battles.Find(battleId)->Defeat(BattleSide::Defender);
    player.WaitFor<Windows::BattleResultPopup>(60);
    player.Tap("Accept");
    player.Tap("Leave");
    player.WaitUntilGone<Battles::GameWindow>();
    // The replay is opened only once the enemy has left the region, so it has to come from what
    // was recorded and cannot lean on the live fleet.
    player.WaitUntil("the enemy going home", [&] { return !region->FindByOwner(enemy); });

    // The report is in the mail at once, and so is the replay, as fought: the aid warps in when it came, while the
    // enemy it fought is still there.
    GameWindowController::LoadBatleReplay(battleId);
    screen = player.WaitFor<Battles::GameWindow>();
    // Finds the first ship that is neither the player's nor the enemy's, or gives an empty Ref. It
    // reads screen by reference, so it looks at the replay that was assigned to it above and not
    // at the live battle, which has closed.
    const auto aid = [&]() -> Ref<Battles::EntityVisual> {
        for (const auto& [id, visual] : screen->world->EntityVisuals()) {
            const std::optional<std::string> owner = visual->Entity->Owner();
            if (visual->Entity->ShipComponent && owner != "Ann" && owner != enemy) {
                return visual;
            }
        }
        return {};
    };
    player.WaitUntil("the aid", [&] { return static_cast<bool>(aid()); });
    // The aid arrives two seconds after the call, in the replay as in the fight: a call at 3.0 has
    // to bring it in at 5.0, give or take 0.2.
    EXPECT_NEAR(Battles::GameWorld::CurrentOffset, calledAt + 2, 0.2F);
    player.Wait(0.6);
    for (const auto& [id, visual] : screen->world->EntityVisuals()) {
        // Passes for an entity that is not the enemy's, or that is not destroyed. So no ship of
        // the enemy's may be lost yet when the aid comes in.
        EXPECT_TRUE(visual->Entity->Owner() != enemy || !visual->Entity->IsDestroyed());
    }
    player.Screenshot("replay-aid-joins");
    // Gives the whole of the aid's fleet time to come in, since the check that follows counts all
    // its ships, as it did in the live battle.
    player.Wait(5);
    expectOwnShips(*screen);
    player.Screenshot("live-battle-own-ships-replay");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Regions
