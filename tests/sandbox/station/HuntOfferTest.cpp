/*
 * Checks the hunts that the sandbox offers a player: one that was won leaves the offer and returns
 * later, changed, while one that was lost stays. The fixture signs Ann in through a client, and a
 * listener keeps the last offer that the server sent in `heard`. Tests fight a hunt by joining its
 * battle and naming the loser, then move the clock and compare `heard` with what HuntsOffered
 * works out for a given time. What a test needs from an earlier offer must be copied before a
 * later message replaces `heard`.
 */
#include "base/Numbers.h"
#include "base/Ranges.h"
#include "model/codex/InstantHuntDefinition.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "platform/AppFolders.h"
#include "sandbox/world/DemoCodex.h"
#include "sandbox/world/Hunts.h"
#include "support/sandbox/SandboxTest.h"

#include <cmath>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class HuntOfferTest : public SandboxTest {
protected:
    HuntOfferTest() {
        // The listener has to be in place before the client connects and signs in, since the
        // welcome already carries an offer that the first test counts.
        client.HandleData.Add([this](std::uint8_t, const MessageDictionary& message, const OptionalError& error) {
            if (!error && message.ContainsKeyNotNull("availableHunts")) {
                heard = message.Required<std::vector<InstantHuntDefinition>>("availableHunts");
            }
        });
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        EXPECT_EQ(Try(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}}), std::nullopt);
    }

    static std::filesystem::path Folder() { return AppFolders::Data() / "world"; }

    /// The text of the error, if any.
    std::optional<std::string> Try(Opcode opCode, MessageDictionary message = {}) {
        // An answer without an error turns this into nullopt, and a refusal into its text, which
        // may be empty. The starting value remains when no answer has come by the end of Settle,
        // so silence cannot pass for success.
        std::optional<std::string> outcome = "unanswered";
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary&, const OptionalError& error) {
                        outcome = error ? std::optional(error->description.value_or("")) : std::nullopt;
                    });
        Settle();
        return outcome;
    }

    /// A fleet of Ann's with ships, whole again, fights the hunt until that side has lost.
    void Fight(const std::string& hunt, BattleSide loser) {
        // The index is a member so that a test can name the same fleet after the fight. It moves
        // on when the fleet it points at is missing or empty, and each step is checked against the
        // size of the bay before the loop looks again: with two fleets, index 1 passes and index 2
        // fails the test.
        int& fleet = flownFleet;
        while (!ann.station.GetFleet(fleet) || ann.station.GetFleet(fleet)->IsEmpty()) {
            ASSERT_LT(++fleet, std::ssize(ann.station.fleetBay.fleets));
        }
        const Shared<StationFleet> flown = ann.station.GetFleet(fleet);
        for (const Shared<Ship>& ship : flown->ships) {
            ship->repair = 0;
        }
        ASSERT_EQ(Try(Opcode::JoinBattle, {{"fleet_id", fleet}, {"battle_id", hunt}}), std::nullopt) << hunt;
        ASSERT_TRUE(ann.status.battleFleetStatus);
        // Naming the loser settles the battle without waiting for the guns. The five seconds that
        // follow let it close and clear the player's battle status.
        sandbox.battles.Find(ann.status.battleFleetStatus->battleId)->Defeat(loser);
        Advance(5, 1);
        ASSERT_FALSE(ann.status.battleFleetStatus) << "the battle is over";
    }

    static const InstantHuntDefinition* Find(const std::vector<InstantHuntDefinition>& offer, std::string_view id) {
        return FindBy(offer, &InstantHuntDefinition::_id, id);
    }
    /// Each hunt on offer to the player then, where and at what level.
    static std::vector<std::string> Placed(Backend& backend, const std::string& player, DateTime at) {
        std::vector<std::string> placed;
        for (const auto& hunt :
             HuntsOffered(backend.world, *backend.world.FindAccount(player), at).To<InstantHuntDefinition>()) {
            placed.push_back(hunt._id + " " + std::to_string(hunt.level) + " " + std::to_string(hunt.position.x) + " " +
                             std::to_string(hunt.position.y));
        }
        return placed;
    }
    static float Degrees(Vector2 position) { return std::atan2(position.y, position.x) * DegreesPerRadian; }
    static float DegreesApart(Vector2 one, Vector2 other) {
        // Two bearings from atan2 can differ by up to 360 degrees though they lie close together.
        // Bearings of 170 and -170 differ by 340, and the shorter way round, 360 - 340, gives 20.
        const float apart = std::fmod(std::abs(Degrees(one) - Degrees(other)), 360.0f);
        return std::min(apart, 360 - apart);
    }

    /// The world is kept from the start, as the demo keeps it.
    bool kept = (sandbox.KeepWorldIn(Folder()), true);
    // The member above must stay ahead of these. Members are initialised in the order of their
    // declaration, so both accounts are registered in a world that is already kept.
    Account& ann = sandbox.accounts.Register("Ann");
    Account& bea = sandbox.accounts.Register("Bea");
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
    std::vector<InstantHuntDefinition> heard;
    int flownFleet = 0;
};

TEST_F(HuntOfferTest, AHuntBeatenLeavesThatPlayersMapAndComesBackDrawnAnewAfterTensOfMinutesALostOneStays) {
    const std::vector<InstantHuntDefinition> first = heard;
    ASSERT_EQ(first.size(), DemoHunts().size()) << "the welcome brings the whole offer";
    const struct {
        const char* hunt;
        BattleSide loser;
    } Fights[] = {{"catapult1", BattleSide::Attacker}, {"battleship1", BattleSide::Defender}};
    for (const auto& fight : Fights) {
        Fight(fight.hunt, fight.loser);
    }
    const DateTime beaten = DateTime::UtcNow();
    // This refers into the copy in `first`, so it keeps the old place and level after later
    // messages have replaced `heard`.
    const InstantHuntDefinition& thunder = *Find(first, "battleship1");

    // Right after, the client has heard that the one beaten is gone; the one lost stays where it was.
    EXPECT_FALSE(Find(heard, "battleship1"));
    ASSERT_TRUE(Find(heard, "catapult1"));
    EXPECT_EQ(Find(heard, "catapult1")->position, Find(first, "catapult1")->position);
    EXPECT_EQ(Try(Opcode::JoinBattle, {{"fleet_id", flownFleet}, {"battle_id", "battleship1"}}), "Invalid params")
        << "it cannot be fought again at once";
    EXPECT_FALSE(ann.status.battleFleetStatus);
    // Another player keeps their own offer.
    const auto beas = HuntsOffered(sandbox.world, bea, beaten).To<InstantHuntDefinition>();
    EXPECT_EQ(beas.size(), first.size());
    ASSERT_TRUE(Find(beas, "battleship1"));
    EXPECT_EQ(Find(beas, "battleship1")->position, thunder.position);

    // The store keeps it so: a restart finds the same offer then and later.
    Backend next(AppFolders::Cache() / "restart");
    next.KeepWorldIn(Folder());
    // The last two times match the steps that the test's own clock takes below: 24.5 minutes, and
    // 36 more to make 60.5.
    for (const double minutes : {0.0, 24.5, 60.5}) {
        const DateTime at = beaten.AddMinutes(minutes);
        EXPECT_EQ(Placed(next, "Ann", at), Placed(sandbox, "Ann", at)) << minutes << " minutes on";
    }

    clock.Advance(TimeSpan::FromMinutes(24.5));
    Advance(1);
    EXPECT_FALSE(Find(heard, "battleship1")) << "back within minutes";
    EXPECT_EQ(Placed(sandbox, "Ann", DateTime::UtcNow()).size(), first.size() - 1);

    // Within the hour it is back, and the client hears of it: elsewhere on its orbit, a level up or down.
    clock.Advance(TimeSpan::FromMinutes(36));
    Advance(1);
    // The pointer leads into `heard` and holds only until the next offer arrives, so no time may
    // be advanced while it is in use.
    const InstantHuntDefinition* back = Find(heard, "battleship1");
    ASSERT_TRUE(back) << "not heard of an hour later";
    EXPECT_NEAR(glm::length(back->position), glm::length(thunder.position), 0.01f) << "off its orbit";
    EXPECT_GE(DegreesApart(back->position, thunder.position), 30) << "at the same place";
    for (const InstantHuntDefinition& other : heard) {
        if (other._id != back->_id) {
            EXPECT_GE(DegreesApart(back->position, other.position), 20) << "on " << other._id;
        }
    }
    EXPECT_EQ(std::abs(back->level - thunder.level), 1);
    EXPECT_EQ(back->battle._id, "battleship1");
    EXPECT_EQ(heard.size(), first.size());
}

TEST_F(HuntOfferTest, AHuntComesBackByTheStationsClock) {
    Fight("battleship1", BattleSide::Defender);
    ASSERT_FALSE(Find(heard, "battleship1"));

    // The station's clock runs past the latest return, while the device's stands still.
    sandbox.station.SetClockOffset(TimeSpan::FromMinutes(LatestHuntReturnMinutes + 1));
    sandbox.station.PushChanges();
    Settle();
    EXPECT_TRUE(Find(heard, "battleship1")) << "the changes follow another clock than the station's";
    // Cleared so that the hunt can be found again only if signing in sends the offer anew.
    heard.clear();
    EXPECT_EQ(Try(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}}), std::nullopt);
    EXPECT_TRUE(Find(heard, "battleship1")) << "signing in again, the player is told otherwise";
}

TEST_F(HuntOfferTest, AHuntBeatenByAClockSinceSetBackIsOfferedAgainRatherThanAwayForAsLongAsTheClockWasWrong) {
    const DateTime now = sandbox.station.Now();
    const auto offered = [&](DateTime beatenAt) {
        // Each call replaces Ann's whole record of hunts with a single beating, so the two cases
        // do not affect each other, and both are judged at the same fixed moment.
        ann.hunts = {{"battleship1", 10, 6, beatenAt}};
        return Find(HuntsOffered(sandbox.world, ann, now).To<InstantHuntDefinition>(), "battleship1") != nullptr;
    };
    EXPECT_FALSE(offered(now.AddSeconds(5))) << "a beating a moment ahead, as a battle's end may be, stays away";
    EXPECT_TRUE(offered(now.AddDays(1))) << "a beating a day ahead of the clock";
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
