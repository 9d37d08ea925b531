/*
 * Plays duels from both sides against a sandbox server: sent, offered, called off, left unanswered
 * and refused. The tests act through the windows a player sees and then read the requests that
 * reached the server, in order of arrival. A challenge the player sends is therefore request 0,
 * and what follows it, an acceptance or a cancellation, is request 1. Waiting for the awaiting
 * pane comes before reading them, because it appears only once the challenge is under way.
 */
#include "windows/social/pvp/PvPChallengeWindow.h"

#include "battle/screen/GameWindow.h"
#include "client/managers/PvPChallengeManager.h"
#include "net/client/Opcode.h"
#include "support/journeys/JourneyTest.h"
#include "ui/alerts/PersonalAlertView.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/DispatchFleetWindow.h"

namespace Com::Brenmoor::Talvane::Windows::PvP {
namespace {

constexpr const char* Rival = "Varga";

class Challenges : public JourneyTest {
protected:
    /// As the rival's profile does with its duel button.
    Ref<PvPChallengeWindow> OpenSetup() {
        GameWindowController::OpenPvPChallenge(std::string(Rival));
        return player.WaitFor<PvPChallengeWindow>();
    }

    // Needs at least one fleet in the list, as at(0) throws on an empty one.
    void ChooseFirstFleet() {
        const Ref<DispatchFleetWindow> chooser = player.WaitFor<DispatchFleetWindow>();
        player.Tap(chooser->GetAllInChildren<DispatchFleetItem>().at(0)->dispatchButton);
    }

    // Throws when fewer requests have arrived, so a missing one fails the test here.
    MessageDictionary Sent(std::size_t index) { return sandbox.station.Received(Opcode::Challenge).at(index); }
};

TEST_F(Challenges, AChallengeSentToAResidentIsFoughtOnceTheFleetIsChosen) {
    StartAtHome();
    const Ref<PvPChallengeWindow> window = OpenSetup();
    const Ref<PvPChallengeSetupView> setup = window->setupContainer;
    // The four categories start out chosen, so one tap on each leaves none and the setup can't be
    // sent. Tapping two of them again picks exactly those two.
    for (const auto& category :
         {setup->corvetteButton, setup->destroyerButton, setup->battleshipButton, setup->titanButton}) {
        player.Tap(category);
    }
    EXPECT_EQ(setup->setupButton->CurrentState(), GenericButton::State::Disabled);
    player.Tap(setup->destroyerButton);
    player.Tap(setup->battleshipButton);
    player.Screenshot("pvp-setup");
    player.Tap(setup->setupButton);
    player.WaitUntil("the awaiting pane", [&] { return window->awaitingContainer->IsActiveSelf(); });
    player.Screenshot("pvp-challenge");

    const MessageDictionary create = Sent(0);
    EXPECT_EQ(create.Required<std::string>("state"), "create");
    EXPECT_EQ(create.Required<std::string>("targetId"), Rival);
    EXPECT_EQ(create.Required<FleetDispatchRestrictions>("restrictions").ValidShips,
              (std::vector{ShipCategory::Destroyer, ShipCategory::Battleship}));
    // The resident is ready at once, so the player's own fleet is the last thing the battle waits
    // for.
    EXPECT_TRUE(window->defenderReady->IsActiveSelf());
    EXPECT_FALSE(window->defenderSelectFleetButton->Object().IsActiveSelf());

    player.Tap(window->attackerSelectFleetButton);
    ChooseFirstFleet();
    player.WaitFor<Battles::GameWindow>();
    // The battle must replace the challenge window and not open over it.
    EXPECT_FALSE(Player::Find<PvPChallengeWindow>());
    const MessageDictionary accept = Sent(1);
    EXPECT_EQ(accept.Required<std::string>("state"), "accept");
    EXPECT_EQ(accept.Required<int>("version"), 1) << "the rival's acceptance changed the terms once";
}

TEST_F(Challenges, ADuelOfferedToThePlayerIsTakenUpFromTheAlerts) {
    Sandbox::Account& ann = StartAtHome();
    // The sandbox makes this challenge itself without a request from the client, which is why the
    // acceptance is request 0 at the end.
    sandbox.battles.Challenge(*sandbox.world.FindAccount(Rival), ann);
    const Ref<PvpRequestAlert> alert = player.WaitFor<PvpRequestAlert>();
    player.Tap(alert->Object());
    const Ref<PvPChallengeWindow> window = player.WaitFor<PvPChallengeWindow>();
    player.WaitUntil("the awaiting pane", [&] { return window->awaitingContainer->IsActiveSelf(); });
    EXPECT_EQ(window->Username(), Rival);
    // The player is the defender this time, so the fleet button on the other side stays hidden.
    EXPECT_FALSE(window->attackerSelectFleetButton->Object().IsActiveSelf());
    ASSERT_TRUE(window->defenderSelectFleetButton->Object().IsActiveSelf());

    player.Tap(window->defenderSelectFleetButton);
    ChooseFirstFleet();
    player.WaitFor<Battles::GameWindow>();
    EXPECT_EQ(Sent(0).Required<std::string>("state"), "accept");
}

TEST_F(Challenges, ACalledOffDuelClosesItsWindow) {
    StartAtHome();
    const Ref<PvPChallengeWindow> window = OpenSetup();
    player.Tap(window->setupContainer->setupButton);
    player.WaitUntil("the awaiting pane", [&] { return window->awaitingContainer->IsActiveSelf(); });
    // The id is copied while the window is there to be asked, since cancelling closes it.
    const std::string id = window->ChallengeId().value();
    player.Tap(window->cancelButton);
    player.WaitUntilGone<PvPChallengeWindow>();
    EXPECT_EQ(Sent(1).Required<std::string>("state"), "cancel");
    EXPECT_EQ(Sent(1).Required<std::string>("challengeId"), id);
}

TEST_F(Challenges, AnUnansweredDuelRunsOut) {
    StartAtHome();
    const Ref<PvPChallengeWindow> window = OpenSetup();
    player.Tap(window->setupContainer->setupButton);
    player.WaitUntil("the awaiting pane", [&] { return window->awaitingContainer->IsActiveSelf(); });
    // Nobody picks a fleet, and two seconds beyond the lifetime leave room for the news to reach
    // the client.
    player.Wait(Sandbox::BattleServer::ChallengeLifetime.TotalSeconds() + 2);
    EXPECT_FALSE(Player::Find<PvPChallengeWindow>());
    // The list belongs to the manager and outlives the window, so it has to be emptied separately.
    EXPECT_TRUE(PvPChallengeManager::challengeList.empty());
}

TEST_F(Challenges, ARefusedChallengeShowsWhy) {
    StartAtHome();
    // The refusal must be in place before the setup is sent, or the challenge would go through.
    sandbox.station.Refuse(Opcode::Challenge, RequestError::Generic("That commander is not taking duels."));
    const Ref<PvPChallengeWindow> window = OpenSetup();
    player.Tap(window->setupContainer->setupButton);
    player.WaitForText("That commander is not taking duels.");
    EXPECT_FALSE(Player::Find<PvPChallengeWindow>());
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows::PvP
