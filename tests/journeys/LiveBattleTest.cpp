/*
 * Plays through battles on the battle screen by taps, drags, wheel turns, touches and keys,
 * against a battle server that runs inside the test. Most tests start a battle in the sandbox,
 * either a clash that is really fought or the motionless Standoff, and then call Enter, which sets
 * the screen that the other helpers read. OnScreen turns places in the battle into points to
 * touch. The results are checked on the widgets, in the orders that the server received, and in
 * the server's own state of the ships.
 */
#include "base/Format.h"
#include "battle/GameWorld.h"
#include "battle/cameras/TacticalCamera.h"
#include "battle/hud/BattleInfoHeader.h"
#include "battle/hud/BattleShipList.h"
#include "battle/hud/ShipHud.h"
#include "battle/orders/GeneralInteractionManager.h"
#include "battle/screen/BattleResultPopup.h"
#include "battle/screen/GameWindow.h"
#include "battle/stream/BattleClient.h"
#include "client/StaticClients.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "net/client/Opcode.h"
#include "sandbox/world/World.h"
#include "support/journeys/JourneyTest.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/UIContainer.h"
#include "views/WorldController.h"
#include "views/entities/EntityVisual.h"
#include "views/entities/TargetLine.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using Sandbox::FleetPlan;
using Pairs = std::vector<std::pair<int, int>>;

// Ids of the ships in a Standoff. They count from 1 and run through the own fleet first and then
// the pirates, so they depend on the order in which the two plans and their hulls are listed
// there.
constexpr int Flagship = 1;
constexpr int Escort = 2;
constexpr int Pirate = 3;
constexpr int FarPirate = 4;

class LiveBattle : public JourneyTest {
protected:
    /// Two of Ann's ships against two pirates. None of them moves or does harm, and each stands where a test expects.
    Sandbox::Skirmish& Standoff() {
        using enum ShipHull;
        FleetPlan own = FleetPlan::OfHulls(ann.Id(), BattleSide::Attacker, {Goliath_1, Predator_2});
        // Ties the fleet, which is made up from bare hulls, to the first fleet that Ann has at her
        // station.
        own.stationFleetId = FleetPlan::OfPlayer(ann, 0).stationFleetId;
        FleetPlan pirates = FleetPlan::OfHulls("_Red Sun", BattleSide::Defender, {Corsair_1, Corsair_2});
        own.firepower = pirates.firepower = 0;
        Sandbox::Skirmish& battle = sandbox.battles.Start({.fleets = {own, pirates}});

        // Listed by id, from 1 to 4. Flagship and Pirate are 25 apart, while FarPirate is about 48
        // from the Flagship (45 across and 18 up).
        const Vector2 places[] = {{-15, 0}, {-15, 18}, {10, 0}, {30, 18}};
        for (Sandbox::Combatant& ship : battle.Ships()) {
            // Ships still accept a move order but do not travel, so the places that tests aim at
            // stay right throughout.
            ship.topSpeed = 0;
            ship.Core().x = places[ship.Id() - 1].x;
            ship.Core().y = places[ship.Id() - 1].y;
        }
        for (ShipAbilityData& ability : battle.Find(Flagship)->entity->AbilitesComponent.value().Abilities) {
            // Lies between the two distances, so that Pirate at 25 can be hit and FarPirate at 48
            // cannot. Moving a ship or changing this number upsets the aiming test.
            ability.Range = 35;
        }
        return battle;
    }

    // Needs a running battle and a view that has the Battle button, at home or in a region.
    // Entering again after leaving sets screen to the window that is then found.
    void Enter() {
        player.Tap("Battle");
        screen = player.WaitFor<GameWindow>();
        player.Wait(1);
    }

    // Looks the ship up anew on each call, so a test can use it before and after the ship becomes
    // a wreck.
    Ref<EntityVisual> Ship(int id) const { return screen->world->GetEntityVisual(id); }
    HardpointBar& Bar() const { return *screen->selfShip->hardpoints; }
    bool IsDragLineShown() const { return screen->generalInteraction->movementLine->Object().IsActiveSelf(); }

    // The camera gives a fraction of the view, which is scaled to pixels: (0.5, 0.25) on a display
    // of 1280 by 800 becomes (640, 200). The result holds only for the current camera and display
    // size, so tests work it out right before each use.
    Vector2 OnScreen(Vector2 point) const {
        const Vector2 viewport = screen->gameCamera->Get<Camera>()->WorldToViewport({point, 0});
        return viewport * Vector2(Display::Width(), Display::Height());
    }
    Vector2 OnScreen(int id) const { return OnScreen(Vector2(Ship(id)->Object().Position())); }

    /// The ship and one more field of each such order that the server received.
    Pairs Orders(Opcode opCode, const char* field = "target") const {
        // Kept in order of arrival with repeats, so comparing the list also shows that no extra
        // order was sent. The field has to be a whole number, which is why Move, whose target is a
        // point, is read separately.
        Pairs orders;
        for (const MessageDictionary& order : sandbox.battle.Received(opCode)) {
            orders.emplace_back(order.Required<int>("ship_id"), order.Required<int>(field));
        }
        return orders;
    }

    /// Where the controls that take taps now lie on the screen, but for the toasts' own and the one given.
    static std::vector<Rect> Controls(const SceneObject* besides = nullptr) {
        std::vector<Rect> controls;
        for (const Ref<InputElement>& control : Scene::FindAll<InputElement>()) {
            // The conditions run from left to right, and the area is asked for only when all of
            // them hold. The excluded object is compared by address, so the default of nullptr
            // excludes nothing.
            const std::optional<Rect> area = control->IsActiveAndEnabled() && control->Get<UiRect>() &&
                                                     !control->GetInParents<BasicGameAlert>() &&
                                                     &control->Object() != besides
                                                 ? Screen::RectOf(control->Object())
                                                 : std::nullopt;
            if (area) {
                controls.push_back(*area);
            }
        }
        return controls;
    }

    /// Where the toasts that show lie on the screen.
    static std::vector<Rect> Toasts() {
        // A toast without an area on the screen is left out. The tests therefore also check that
        // there are two, as a loop over an empty list would pass without comparing anything.
        std::vector<Rect> toasts;
        for (const Ref<BasicGameAlert>& toast : GameAlertManager::instance->Showing()) {
            if (const std::optional<Rect> area = Screen::RectOf(toast->Object())) {
                toasts.push_back(*area);
            }
        }
        return toasts;
    }

    // Two at once, so that the room for a stack of toasts is tested and not just for one.
    static void RaiseTwoToasts() {
        for (const char* message : {"{T:Toast_NewsAvailable}", "{T:Toast_PromotionAvailable}"}) {
            GameAlertManager::Add("iconnews", message, {});
        }
    }

    // Starts the game when the fixture is built, so the home screen is there before a test's first
    // line. Battles are started after that.
    Sandbox::Account& ann = StartAtHome();
    Ref<GameWindow> screen;
};

TEST_F(LiveBattle, AFightIsWatchedToItsResultAndLeft) {
    Sandbox::Skirmish& battle = sandbox.battles.StartClash(&ann);
    Enter();
    EXPECT_EQ(screen->SelectedShip(), Ship(1));
    EXPECT_EQ(Ship(1)->coloration, EntityVisual::Coloration::Self);

    // The battle clock at the last look. Each time a wait polls its condition, the clock is
    // compared with this value, which exchange replaces in the same step: after 0, a clock of 2.5
    // is checked against 0 and 2.5 is kept. A clock that ever runs backwards fails the test, even
    // if the condition is met.
    float latest = 0;
    const auto watchUntil = [&](std::string_view what, const std::function<bool()>& condition) {
        const auto withSteadyClock = [&] {
            EXPECT_GE(GameWorld::CurrentOffset, std::exchange(latest, GameWorld::CurrentOffset));
            return condition();
        };
        player.WaitUntil(what, withSteadyClock, 60);
    };
    // Counted before the wait, which then asks for one group more, so the test does not depend on
    // how many owners are there at the start.
    const int groups = screen->rightShipList->groups.Count();
    watchUntil("a new owner in the list", [&] { return screen->rightShipList->groups.Count() > groups; });
    player.TurnWheel(OnScreen(1), -2);
    player.Tap(Bar().pips.at(3));
    player.Tap(Bar().pips.at(3));
    watchUntil("damage", [&] { return Ship(1)->Entity->CoreComponent.ShieldDamage() < 1; });

    // The picture is taken as the flagship's target blows up.
    Sandbox::Combatant& victim = *battle.Find(battle.Find(1)->Orders().AttackTargetId);
    // With shield and regeneration at 0 and health at 1, the next hit is enough. If the
    // regeneration were left on, the shield could build up again before that hit.
    victim.Core().Shield = victim.Core().ShieldRegenSec = 0;
    victim.Core().Health = 1;
    watchUntil("a kill", [&] { return Ship(victim.Id())->Entity->IsWreakage(); });
    player.Wait(0.3);
    Screenshot("battle");

    player.TurnWheel(OnScreen(1), -15);
    player.Wait(1.5);
    EXPECT_TRUE(screen->gameCamera->isOrtho);
    player.Screenshot("battle-tactical");
    // Makes up for the 2 and the 15 turned the other way before, so the camera comes back from the
    // tactical view.
    player.TurnWheel(OnScreen(1), 17);

    // The first ship of the last group in the list. It is targeted through its row and not in the
    // battle itself.
    const Ref<BattleShipListItem> enemy = screen->rightShipList->groups.All().back()->rows.All().front();
    player.Tap(enemy);
    EXPECT_EQ(screen->TargettedShip(), Ship(enemy->EntityId()));
    battle.Defeat(BattleSide::Defender);
    watchUntil("a wreck", [&] { return Ship(enemy->EntityId())->Entity->IsWreakage(); });
    player.WaitFor<Windows::BattleResultPopup>();
    // A target that becomes a wreck is let go without any action by the player.
    EXPECT_FALSE(screen->TargettedShip());
    EXPECT_EQ(enemy->healthBar->LocalScale().x, 0);
    player.WaitForText("Victory");
    player.Wait(1);
    player.Screenshot("battle-result");

    player.Tap("Accept");
    player.Tap("Leave");
    player.WaitUntilGone<GameWindow>();
    // Leaving has to tell the server exactly once that the battle is no longer watched.
    EXPECT_EQ(sandbox.battle.Received(Opcode::UnobserveBattle).size(), 1);
    EXPECT_TRUE(WorldController::IsViewingHome());
}

TEST_F(LiveBattle, AToastRaisedInAFightStandsOnTheAbilityBarClearOfEveryControl) {
    sandbox.battles.StartClash(&ann);
    Enter();
    // Both sizes run in one battle. The areas are measured afresh in each round, after the change
    // of size and a wait for the layout.
    for (const auto& [size, name] :
         {std::pair(Vector2(1280, 800), "battle-toast-clear"), {Vector2(1024, 768), "battle-toast-clear-5x4"}}) {
        Display::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        RaiseTwoToasts();
        player.Wait(1);
        const std::optional<Rect> bar = Screen::RectOf(screen->selfShip->Object());
        const std::optional<Rect> header = Screen::RectOf(screen->infoHeader->Object());
        ASSERT_TRUE(bar && header);
        std::vector<Rect> controls = Controls();
        // Added by hand, as Controls gathers only what takes input and toasts must keep clear of
        // the header as well.
        controls.push_back(*header);
        const std::vector<Rect> toasts = Toasts();
        for (const Rect& area : toasts) {
            // On the bar, below the fight's middle, and no wider than the bar.
            EXPECT_GE(area.min.y, bar->max.y);
            // Screen heights grow upwards, so staying below half the height keeps a toast in the
            // lower half.
            EXPECT_LT(area.max.y, size.y / 2);
            // One pixel of play on either side allows for rounding in the layout.
            EXPECT_GE(area.min.x, bar->min.x - 1);
            EXPECT_LE(area.max.x, bar->max.x + 1);
            for (const Rect& control : controls) {
                EXPECT_FALSE(area.Overlaps(control))
                    << Format("{0}: ({1:F0}, {2:F0})", name, control.min.x, control.min.y);
            }
        }
        EXPECT_EQ(toasts.size(), 2);
        player.Screenshot(name);
        // Lets this round's toasts run out. The next round expects exactly two, and any left over
        // would be counted with them.
        player.Wait(5);
    }
}

TEST_F(LiveBattle, AToastRaisedOnceTheResultShowsKeepsClearOfItsHeaderAndButtons) {
    Sandbox::Skirmish& battle = sandbox.battles.StartClash(&ann);
    Enter();
    battle.Defeat(BattleSide::Defender);
    // The fight has to play out its end before the result opens, so this wait has a longer limit.
    const Ref<Windows::BattleResultPopup> result = player.WaitFor<Windows::BattleResultPopup>(60);
    player.WaitForText("Victory");
    player.Wait(1);
    // Raised only once the result is up, so the toasts have to find their place with the popup
    // already there.
    RaiseTwoToasts();
    player.Wait(1);

    // The panel's own background takes taps too, and what it shows goes on beneath the toasts.
    const UIContainer& frame = *result->Object().GetInChildren<UIContainer>();
    std::vector<Rect> kept = Controls(&frame.containerBackground->Object());
    const std::optional<Rect> header = Screen::RectOf(frame.headerBackground->Object());
    const std::optional<Rect> fightHeader = Screen::RectOf(screen->infoHeader->Object());
    ASSERT_TRUE(header && fightHeader);
    // Neither header is sure to be among the controls, so both are added: the result's own and
    // that of the battle behind it.
    kept.insert(kept.end(), {*header, *fightHeader});
    const std::vector<Rect> toasts = Toasts();
    for (const Rect& area : toasts) {
        for (const Rect& other : kept) {
            EXPECT_FALSE(area.Overlaps(other)) << Format("({0:F0}, {1:F0})", other.min.x, other.min.y);
        }
    }
    EXPECT_EQ(toasts.size(), 2);
    player.Screenshot("battle-toast-over-result-clear");
}

TEST_F(LiveBattle, AResultThatArrivesWhileThePanelIsUpShowsAboveIt) {
    Sandbox::Skirmish& battle = sandbox.battles.StartClash(&ann);
    Enter();
    // Opens the panel that says Paused, and the battle goes on to its end beneath it.
    player.Back();
    player.WaitForText("Paused");
    battle.Defeat(BattleSide::Defender);
    player.WaitFor<Windows::BattleResultPopup>(60);
    // Can be tapped only if the result lies above the panel. The panel is still there afterwards,
    // which is why Resume has to be tapped before Leave.
    player.Tap("Accept");
    player.WaitUntilGone<Windows::BattleResultPopup>();
    player.Tap("Resume");
    player.Tap("Leave");
    player.WaitUntilGone<GameWindow>();
}

TEST_F(LiveBattle, WhereADragEndsDecidesTheOrder) {
    Sandbox::Skirmish& battle = Standoff();
    Enter();
    // Covers 7.5 in the battle, too little to count as a drag. The move further down goes from
    // (-15, 0) to (-25, -10), about 14, and does count.
    player.Drag(OnScreen(Flagship), OnScreen({-15, -7.5F}));
    player.Drag(OnScreen({0, -14}), OnScreen({15, -14}));
    EXPECT_TRUE(sandbox.battle.Received(Opcode::Move).empty()) << "one was too short, and one began on no ship";

    player.Drag(OnScreen(Flagship), OnScreen({-25, -10}));
    const MessageDictionary move = sandbox.battle.Received(Opcode::Move).at(0);
    EXPECT_EQ(move.Required<int>("ship_id"), Flagship);
    // The point goes to whole or fractional pixels and back through the camera, so it is compared
    // with a tolerance of 1 and not exactly.
    EXPECT_LT(glm::distance(move.Required<Vector2>("target"), {-25, -10}), 1);
    EXPECT_FALSE(IsDragLineShown());

    // The server's echo of the move would replace the target that is noted next.
    player.Wait(1);
    player.Drag(OnScreen(Flagship), OnScreen(FarPirate));
    // The same drag a second time takes the order back, which is sent as a target of -1.
    player.Drag(OnScreen(Flagship), OnScreen(FarPirate));
    EXPECT_EQ(Orders(Opcode::Target), (Pairs{{Flagship, FarPirate}, {Flagship, -1}}));

    // A drag that ends on an own ship asks for support where one on a pirate asks for an attack.
    // It also selects the ship from which it began.
    player.Drag(OnScreen(Escort), OnScreen(Flagship));
    EXPECT_EQ(screen->SelectedShip(), Ship(Escort));
    EXPECT_EQ(battle.Find(Escort)->Orders().SupportTargetId, Flagship);
    player.Drag(OnScreen(Escort), OnScreen(Flagship));
    EXPECT_EQ(Orders(Opcode::Support), (Pairs{{Escort, Flagship}, {Escort, -1}}));
    EXPECT_EQ(battle.Find(Escort)->Orders().SupportTargetId, NoEntity);
    // Still the single move from before, so none of the drags that ended on a ship was taken for a
    // move as well.
    EXPECT_EQ(sandbox.battle.Received(Opcode::Move).size(), 1);
}

// Sends raw touches, because the player's Drag has only one pointer. The number that opens each
// event tells the fingers apart.
TEST_F(LiveBattle, ASecondFingerEndsADragWithoutAnOrder) {
    Standoff();
    Enter();
    const Vector2 first = OnScreen({-5, -12});
    const Vector2 second = OnScreen({10, -12});
    Send(TouchEvent{0, OnScreen(Flagship), TouchPhase::Began});
    Send(TouchEvent{0, first, TouchPhase::Moved});
    Step();
    // Makes sure that a drag is really under way. Without this, the checks for no line and no
    // order would hold trivially.
    EXPECT_TRUE(IsDragLineShown());
    Send(TouchEvent{1, second, TouchPhase::Began});
    Send(TouchEvent{1, second, TouchPhase::Ended});
    Send(TouchEvent{0, first, TouchPhase::Ended});
    EXPECT_FALSE(IsDragLineShown());

    // An ordinary tap has to work again after the broken drag, so the button must still change the
    // camera's mode.
    player.Tap(screen->cameraToggleButton);
    EXPECT_TRUE(sandbox.battle.Received(Opcode::Move).empty());
    EXPECT_EQ(screen->cameraTracker->mode, CameraTracker::CameraMode::FreeMove);
}

TEST_F(LiveBattle, ADragEndsWhenItsShipIsLost) {
    Sandbox::Skirmish& battle = Standoff();
    Enter();
    Send(TouchEvent{0, OnScreen(Flagship), TouchPhase::Began});
    Send(TouchEvent{0, OnScreen({-5, -12}), TouchPhase::Moved});
    Step();
    EXPECT_TRUE(IsDragLineShown());

    // The finger is still down here, as no Ended was sent. The loss of the ship alone has to take
    // the line away.
    battle.Defeat(BattleSide::Attacker);
    player.WaitUntilGone<ShipHud>();
    EXPECT_FALSE(IsDragLineShown());
}

TEST_F(LiveBattle, AnAbilityIsAimedByTapOrKeyAndFiredOnlyWithinRange) {
    Standoff();
    Enter();
    HardpointDisplay& first = *Bar().pips.at(0);
    player.Tap(first);
    // Sets the two taps apart. Two in quick succession would be a double tap, which fires at once
    // instead of cancelling.
    player.Wait(0.5);
    // With a range of 35, only the pirate at 25 is marked as a possible target.
    EXPECT_TRUE(Ship(Pirate)->ShowSelectionHandles);
    EXPECT_FALSE(Ship(FarPirate)->ShowSelectionHandles);
    player.Tap(first);
    EXPECT_FALSE(first.highlight->IsActiveSelf()) << "a second press cancels";

    player.Wait(0.5);
    player.Tap(first);
    // Neither a ship out of range nor empty space gives an order, and neither ends the aiming, so
    // the tap on Pirate further down still fires.
    player.TapAt(OnScreen(FarPirate));
    player.TapAt(OnScreen({0, -14}));
    EXPECT_TRUE(first.highlight->IsActiveSelf());
    EXPECT_TRUE(Orders(Opcode::Attack).empty());
    player.TapAt(OnScreen(Pirate));
    EXPECT_EQ(Orders(Opcode::Attack), (Pairs{{Flagship, Pirate}}));
    EXPECT_TRUE(first.firing->IsVisible());

    // Once the label has text the ability is recharging, which is the state that the first key
    // below has to meet.
    player.WaitUntil("the countdown", [&] { return !first.label->OriginalText().empty(); });
    player.PressKey(Key::Digit1);
    player.PressKey(Key::Digit9);
    EXPECT_FALSE(Ship(Flagship)->ShowCustomRangeCircle()) << "one is recharging, and one does not exist";

    // Abilities count from 0 and keys from 1, so Digit2 aims ability 1. It has to be ready first,
    // or the key would do nothing.
    player.WaitUntil("the second ability",
                     [&] { return Ship(Flagship)->Entity->AbilityCanFire(1, GameWorld::CurrentOffset); });
    player.PressKey(Key::Digit2);
    player.TapAt(OnScreen(Pirate));
    EXPECT_EQ(Orders(Opcode::Attack, "hardpoint"), (Pairs{{Flagship, 0}, {Flagship, 1}}));
}

TEST_F(LiveBattle, ADoubleTapFiresAtTheStandingTargetAndTheSubsystemSwitches) {
    // Set on the server's ship before entering, so the battle screen finds a charged subsystem
    // when it opens.
    Standoff().Find(Flagship)->entity->SubsystemComponent = {.charge = 10, .state = SubsystemAbilityState::Ready};
    Enter();
    // No pause lies between the taps, and no ship is tapped at all. The order goes to the target
    // that the flagship already has.
    player.Tap(Bar().pips.at(0));
    player.Tap(Bar().pips.at(0));
    EXPECT_EQ(Orders(Opcode::Attack), (Pairs{{Flagship, Pirate}}));

    player.Tap(Bar().subsystemButton);
    // One button serves for both directions. The second tap can only mean switching off once the
    // active state has arrived, and the counts below ask for one request of each kind.
    player.WaitUntil("the subsystem", [&] { return Bar().subsystemActiveState->IsActiveSelf(); });
    player.Tap(Bar().subsystemButton);
    EXPECT_EQ(sandbox.battle.Received(Opcode::ActivateSubsystem).size(), 1);
    EXPECT_EQ(sandbox.battle.Received(Opcode::DeactivateSubsystem).size(), 1);
}

TEST_F(LiveBattle, LosingTheShipThatAimsTakesItsControlsAway) {
    Sandbox::Skirmish& battle = sandbox.battles.StartClash(&ann);
    Enter();
    player.Wait(4.5);
    player.PressKey(Key::Digit1);
    player.Screenshot("battle-ability");
    // The camera is held still while an ability is being aimed. The aiming is never finished here,
    // so the loss of the ship has to release the camera.
    EXPECT_FALSE(screen->cameraTracker->allowMovement);

    battle.Defeat(BattleSide::Attacker);
    player.WaitUntilGone<ShipHud>();
    EXPECT_TRUE(screen->cameraTracker->allowMovement);
    player.WaitForText("Defeat");
}

TEST_F(LiveBattle, TheListsFoldAndADoubleTapFollowsOneShip) {
    Standoff();
    Enter();
    const Ref<BattlePlayerGroup> own = screen->leftShipList->groups.All().at(0);
    EXPECT_EQ(own->titleText->Text(), "Ann");
    // The fleet's owner is given as "_Red Sun", and the list shows the name without the leading
    // underscore.
    EXPECT_EQ(screen->rightShipList->groups.All().at(0)->titleText->Text(), "Red Sun");

    const Ref<BattleShipListItem> escort = own->rows.All().at(1);
    // One tap would select the ship. The second right after it also makes the camera follow it.
    player.Tap(escort);
    player.Tap(escort);
    EXPECT_EQ(screen->SelectedShip(), Ship(Escort));
    EXPECT_TRUE(escort->selectionHighlight->IsVisible());
    EXPECT_FALSE(own->rows.All().at(0)->selectionHighlight->IsVisible());
    EXPECT_EQ(screen->cameraTracker->mode, CameraTracker::CameraMode::TrackOnly);

    player.Tap(own->collapseInput);
    EXPECT_FALSE(escort->IsActiveAndEnabled());
    player.Tap(own->collapseInput);
    // Checks for more than being switched on: the row has to be back in a place where a tap
    // reaches it.
    EXPECT_TRUE(player.CanTap(escort->Object()));
}

TEST_F(LiveBattle, ACrowdedListScrollsAndASpectatorGetsNoControls) {
    Display::SetSize(1280, 1024);
    // Connects directly and not through Enter, as Ann has no fleet in this battle. The member
    // screen therefore has to be set by the test itself.
    BattleClient::Instance()->ConnectAndView(Sandbox::GameServer::Host,
                                             sandbox.battles.Start(Sandbox::BattlePlan::Melee(40)).Id());
    screen = player.WaitFor<GameWindow>();
    player.WaitForText("Spectating");
    EXPECT_FALSE(player.Find<ShipHud>());

    const std::vector<Ref<BattleShipListItem>>& rows = screen->leftShipList->groups.All().at(0)->rows.All();
    // Shows that the list is longer than its area. Only then does the tap after scrolling prove
    // that the wheel moved it.
    EXPECT_FALSE(player.CanTap(rows.back()->Object()));
    player.TurnWheel(player.PositionOf(rows.front()->Object()), -30);
    player.Wait(1);
    player.Tap(rows.back());
    EXPECT_EQ(screen->TargettedShip(), Ship(rows.back()->EntityId()));
    player.Screenshot("battle-crowded");
}

TEST_F(LiveBattle, AidIsCalledOnceABattleAndOnlyFromARegion) {
    Standoff();
    Enter();
    EXPECT_FALSE(player.Sees("Call for Aid"));
    player.Tap("Leave");
    player.WaitUntilGone<GameWindow>();

    // Launches the same first fleet that Standoff gives as the origin of Ann's ships. The region
    // has to be connected before the battle starts, because the call for aid is offered only from
    // there.
    sandbox.regions.Launch(ann, 0, "r_delta");
    player.Tap("Fleet");
    player.WaitUntil("the region", [] { return StaticClients::Region->IsConnected(); });
    Standoff();
    Enter();
    Display::SetSize(1280, 1024);
    player.Screenshot("battle-narrow");
    Display::SetSize(1680, 720);
    player.Screenshot("battle-wide");
    player.Tap("Call for Aid");
    EXPECT_EQ(sandbox.battle.Received(Opcode::CallForAid).size(), 1);
    EXPECT_TRUE(player.Sees("Distress call sent"));
    // The notice goes away by itself within this time, without a tap.
    player.Wait(2.1);
    EXPECT_FALSE(player.Sees("Distress call sent"));

    player.Tap("Leave");
    player.WaitUntilGone<GameWindow>();
    EXPECT_TRUE(WorldController::IsViewingRegion());
    // Goes back into the same battle, still from the region. The button is gone because the call
    // was already made, not because of where the battle was entered.
    Enter();
    EXPECT_FALSE(player.Sees("Call for Aid"));
}

TEST_F(LiveBattle, ItsReplaySelectsShipsButOrdersNothing) {
    sandbox.battles.StartClash(&ann);
    Enter();
    // The live battle is left first, so the window found after loading is the one for the replay.
    player.Tap("Leave");
    player.WaitUntilGone<GameWindow>();

    GameWindowController::LoadBatleReplay(sandbox.battles.Record(Sandbox::BattlePlan::Clash(&ann), 30)._id);
    player.WaitFor<GameWindow>();
    player.Wait(1);
    // In a live battle this drag would select the ship and send a move. In a replay the selection
    // is all that remains of it.
    player.Drag(OnScreen(2), OnScreen({0, -14}));
    EXPECT_EQ(screen->SelectedShip(), Ship(2));
    EXPECT_FALSE(player.Find<ShipHud>());
    EXPECT_TRUE(sandbox.battle.Received(Opcode::Move).empty());
    // Lets a good part of the recording play, so the picture shows a replay that is well under
    // way.
    player.Wait(12);
    player.Screenshot("replay");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Battles
