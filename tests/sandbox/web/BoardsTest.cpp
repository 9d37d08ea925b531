/*
 * Asks a sandbox backend for its ranked boards over HTTP and for profiles, replays and event
 * entries through a game client, then checks that the answers agree with one another and with the
 * world behind them. The fixture signs Ann in, and its helpers send a request, let the sandbox
 * settle and hand back the parsed reply. Profiles are kept by name for the length of a test, so a
 * walk over rows and members does not ask again for a name it has met. Tests that need a certain
 * history write it straight into the sandbox's world before they ask for a board.
 */
#include "base/Strings.h"
#include "base/Utf8.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/corporations/CorporationProfile.h"
#include "model/events/GoalEventContribution.h"
#include "model/events/GoalEventEntry.h"
#include "model/social/PlayerProfile.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "net/web/JsonData.h"
#include "platform/HttpClient.h"
#include "sandbox/world/History.h"
#include "support/sandbox/SandboxTest.h"

#include <cmath>
#include <map>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

struct BoardRow {
    std::string id;
    int score = 0;
    int members = 0;
    int sectors = 0;
    int movement = 0;
};

/// Everything that a veteran can see ranked, and the profiles behind each name, asked for as the client asks.
class Boards : public SandboxTest {
protected:
    // Member initialisers run before this body, so Ann is registered and the station exists by the
    // time a session is opened for her. The connection is settled before Auth is sent over it.
    Boards() {
        station.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        Ask(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    }

    /// None when the request was refused.
    std::optional<MessageDictionary> Ask(Opcode opCode, MessageDictionary message) {
        // The callback writes to this local, so the reply has to arrive during the Settle below. A
        // request that got no reply by then looks the same to the caller as a refused one.
        std::optional<MessageDictionary> answer;
        station.Send(ToUnderlying(opCode), std::move(message),
                     [&](std::uint8_t, const MessageDictionary& body, const OptionalError& error) {
                         if (!error) {
                             answer = body;
                         }
                     });
        Settle();
        return answer;
    }

    // The path ends in the first place and the number of rows, so this takes up to 1000 rows from
    // the top. Rows keep the order of the reply, and the tests use a row's index as its zero-based
    // rank.
    std::vector<BoardRow> Board(const std::string& board) {
        const HttpCall call = HttpClient::Send({.url = sandbox.web.Url("/leaderboard/" + board + "/0/1000")});
        Settle();
        std::vector<BoardRow> rows;
        for (const JsonData& entry : JsonData(call.Response().body).GetList("leaderboard")) {
            const JsonData meta = entry.GetDictionary("meta");
            // A count that the row's meta lacks becomes -1, which keeps it apart from a real count
            // of zero. The corporation event's test relies on this to tell a corporation's row
            // from others.
            const auto count = [&](std::string_view key) { return meta.Contains(key) ? meta.GetInt(key) : -1; };
            rows.push_back({entry.GetString("_id"), entry.GetInt("score"), count("members"), count("sectors"),
                            entry.GetInt("movement")});
        }
        return rows;
    }

    // A refusal is remembered as an empty entry, so it is not asked for twice. The kept profile
    // does not follow later changes to the world. The returned reference stays good while further
    // names are added, because a std::map does not move its elements; callers hold one across more
    // lookups.
    const std::optional<PlayerProfile>& Player(const std::string& id) {
        if (!players.contains(id)) {
            const auto answer = Ask(Opcode::PlayerProfile, {{"playerId", id}});
            players[id] = answer ? std::optional(answer->Required<PlayerProfile>("profile")) : std::nullopt;
        }
        return players[id];
    }

    // Works as Player does, except that an answer without a profile is accepted and remembered as
    // none, just like a refusal.
    const std::optional<CorporationProfile>& Corporation(const std::string& id) {
        if (!corporations.contains(id)) {
            const auto answer = Ask(Opcode::CorporationGet, {{"corpName", id}});
            corporations[id] = answer ? answer->Optional<CorporationProfile>("profile") : std::nullopt;
        }
        return corporations[id];
    }

    /// The player's corporation has them as a member, and names no member whose own profile says otherwise.
    void ExpectCorporationAgrees(const std::string& playerId, const std::optional<std::string>& corporationId,
                                 const std::string& board) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on to the next
        // name. An empty corporationId means that the player is expected to belong to none, and
        // then there is no member list to check.
        const std::optional<PlayerProfile>& player = Player(playerId);
        ASSERT_TRUE(player) << board << ": " << playerId << " has no profile";
        EXPECT_EQ(player->corporationId, corporationId) << board << ": " << playerId;
        if (player->corporationId) {
            const std::optional<CorporationProfile>& corporation = Corporation(*player->corporationId);
            ASSERT_TRUE(corporation) << board << ": " << *player->corporationId;
            EXPECT_TRUE(corporation->members.Contains(playerId)) << board << ": " << playerId;
        }
    }

    // A refused request leaves nothing to unwrap, so value() throws and the test fails there
    // instead of going on with an empty list.
    std::vector<BattleReplayInfo> Replays(Opcode opCode, MessageDictionary message = {}) {
        return Ask(opCode, std::move(message)).value().Required<std::vector<BattleReplayInfo>>("replays");
    }

    GoalEventEntry EventEntry() {
        return Ask(Opcode::GetEventScore, {}).value().Required<GoalEventEntry>("eventEntry");
    }

    /// The world's first event ended a week ago and closed days ago; the next one began a day and a half ago and runs
    /// on, so that the client shows the second.
    GoalEvent& MoveToSecondEvent(GoalEventParticipant participant) {
        // In hours before now, the first event runs from 240 to 168 and closes at 120. The second
        // starts at 36, and its negative values lie ahead: it ends in 36 hours and closes in 84.
        GoalEvent& first = sandbox.world.events.at(0);
        first.startAt = HoursAgo(240);
        first.endAt = HoursAgo(168);
        first.closeAt = HoursAgo(120);
        GoalEvent& second = sandbox.world.events.at(1);
        second.participant = participant;
        second.type = GoalEventType::OreCollection;
        second.startAt = HoursAgo(36);
        second.endAt = HoursAgo(-36);
        second.closeAt = HoursAgo(-84);
        // What Ann hunted while the first ran counts there and nowhere else.
        AddScore(sandbox.world, ann, 7000, HoursAgo(200), Deed::RedSunFight);
        AddScore(sandbox.world, ann, 7000, HoursAgo(200), Deed::Mining);
        return second;
    }

    Account& ann = sandbox.accounts.Register("Ann");
    GameClient& station = SceneObject::Create("Station").Add<GameClient>();
    // The keys also record which names a test has come across, which the walk over all boards
    // checks at its end.
    std::map<std::string, std::optional<PlayerProfile>> players;
    std::map<std::string, std::optional<CorporationProfile>> corporations;
};

/// The most names that can be picked, top to bottom, so that they read in alphabetical order, or in its reverse. Names
/// that fall as they may give some twice the square root of the board's length; a board that runs alphabetically down
/// its scores gives all of its names.
std::size_t LongestAlphabeticalSequence(const std::vector<BoardRow>& rows) {
    // Each name replaces the first end that is not smaller than it, or extends the list when there
    // is none, so ends stays sorted and its size is the length sought. For b, a, c it goes from
    // [b] to [a] to [a, c], giving 2. Equal names do not lengthen a sequence. The reversed pass
    // does the same with the order turned round.
    std::size_t longest = 0;
    for (const bool reversed : {false, true}) {
        // The smallest last name of a sequence of each length so far.
        std::vector<std::string> ends;
        for (const BoardRow& row : rows) {
            // Compared as they stand, capitals would sort ahead of all small letters and hide an
            // alphabetical run.
            const std::string name = Utf8::ToLower(row.id);
            const auto place =
                reversed ? std::ranges::lower_bound(ends, name, std::greater()) : std::ranges::lower_bound(ends, name);
            if (place == ends.end()) {
                ends.push_back(name);
            } else {
                *place = name;
            }
        }
        longest = std::max(longest, ends.size());
    }
    return longest;
}

} // namespace

TEST_F(Boards, EveryNameOnEveryBoardStandsOnceOutOfAlphabeticalOrderAndOpensAProfileThatAgreesWithIt) {
    const struct {
        const char* board;
        bool ofCorporations;
        /// The board ranks by the score that the profile shows.
        bool byProfileScore;
    } boards[] = {
        {"league", false, true},         {"league-none", false, true},        {"league-bronze", false, true},
        {"league-silver", false, true},  {"league-gold", false, true},        {"league-platinum", false, true},
        {"league-diamond", false, true}, {"station-recent", false, false},    {"bounty-current", false, false},
        {"event", false, false},         {"corporation-recent", true, false},
    };
    for (const auto& [board, ofCorporations, byProfileScore] : boards) {
        const std::vector<BoardRow> rows = Board(board);
        std::set<std::string> seen;
        for (const BoardRow& row : rows) {
            // Lower case makes two spellings of one name count as the same name.
            EXPECT_TRUE(seen.insert(Utf8::ToLower(row.id)).second) << board << ": " << row.id << " stands twice";
        }
        // A board of 100 rows may reach 30, where names in random order give about 20 and an
        // alphabetical board gives 100. Up to 9 rows the bound is no lower than the row count, so
        // such a short board always passes.
        EXPECT_LE(LongestAlphabeticalSequence(rows), 3 * std::sqrt(static_cast<double>(rows.size()))) << board;

        for (const BoardRow& row : rows) {
            if (ofCorporations) {
                const std::optional<CorporationProfile> corporation = Corporation(row.id);
                if (!corporation) {
                    ADD_FAILURE() << board << ": " << row.id << " has no profile";
                    continue;
                }
                EXPECT_EQ(corporation->memberCount, row.members) << row.id;
                EXPECT_EQ(corporation->sectorCount, row.sectors) << row.id;
                // Checks the membership from the corporation's side: each member's own profile has
                // to name this corporation.
                for (const auto& [member, rank] : corporation->members) {
                    ExpectCorporationAgrees(member, row.id, board);
                }
                continue;
            }
            const std::optional<PlayerProfile>& player = Player(row.id);
            if (!player) {
                ADD_FAILURE() << board << ": " << row.id << " has no profile";
                continue;
            }
            // The expected corporation is taken from the same profile, so what this adds is the
            // other direction: the corporation that the profile names has to exist and list the
            // player.
            ExpectCorporationAgrees(row.id, player->corporationId, board);
            if (byProfileScore) {
                EXPECT_EQ(player->score, row.score) << board << ": " << row.id;
            }
        }
    }
    // Those of other sectors stand beside the residents on every board.
    for (const char* far : {"Astra Voss", "Ashen Reach"}) {
        // Has to come before the lookups below, since Player adds the name it is asked for and the
        // check would then pass by itself.
        EXPECT_TRUE(players.contains(far) || corporations.contains(far)) << far;
    }
    ASSERT_TRUE(Player("Astra Voss"));
    EXPECT_EQ(Player("Astra Voss")->corporationId, "Ashen Reach");
}

TEST_F(Boards, EachSideOfAStoredBattleFliesUnderTheCorporationOfItsCommandersProfiles) {
    // Gathers the top battles and the recent ones of four kinds into one list. A battle that
    // stands in more than one of them is merely checked again.
    std::vector<BattleReplayInfo> replays = Replays(Opcode::BattleReplaysGetTop);
    for (const char* kind : {"raidboss", "outpost", "pvpgroup", "pvpsolo"}) {
        std::ranges::copy(Replays(Opcode::BattleReplaysGetRecent, {{"replayType", kind}}), std::back_inserter(replays));
    }
    ASSERT_FALSE(replays.empty());
    for (const BattleReplayInfo& replay : replays) {
        // The commanders are passed by pointer to spare a copy of each list; the replay outlives
        // the loop, so the pointers stay good.
        for (const auto& [side, corporation] : {std::pair(&replay.attackers, replay.attackingCorpId),
                                                std::pair(&replay.defenders, replay.defendingCorpId)}) {
            for (const std::string& commander : *side) {
                // Raiders and pirates are the game's own, and one who joined their corporation later fought for none.
                const Account* account = sandbox.world.FindAccount(commander);
                const auto& membership = account ? account->station.corporation : std::nullopt;
                if (membership && membership->rank != MemberRank::Guest && membership->dateJoined <= replay.startAt) {
                    ExpectCorporationAgrees(commander, corporation, replay._id);
                }
            }
        }
    }
    // The loop above skips commanders by several conditions, so this pins one known membership
    // that does not depend on them.
    EXPECT_EQ(Player("Anselm")->corporationId, "Quiet Drift");
}

TEST_F(Boards, AMovementIsThePlacesGainedSinceTheDayBeforeAndANewcomerHasNone) {
    World& world = sandbox.world;
    // Takes both results from one reply: each name's movement, and the names in the order of their
    // ranks.
    const auto movements = [this] {
        std::map<std::string, int> moved;
        std::vector<std::string> order;
        for (const BoardRow& row : Board("league")) {
            moved[row.id] = row.movement;
            order.push_back(row.id);
        }
        return std::pair(moved, order);
    };
    const auto [before, order] = movements();
    ASSERT_GT(order.size(), 10);
    // Sixth on the board now, it rises past the two above it.
    Account& riser = *world.FindAccount(order[5]);
    // The riser ends one point above the fourth. If the fourth has 500 and the sixth 480, it gains
    // 21 and stands at 501, past both the fourth and the fifth.
    const int above = world.FindAccount(order[3])->station.score;
    AddScore(world, riser, above - riser.station.score + 1, DateTime::UtcNow(), Deed::Battle);
    Account& newcomer = world.CreateAccount("Nova", AccountKind::NewPlayer);
    AddScore(world, newcomer, above + 50, DateTime::UtcNow(), Deed::Battle);

    const auto [after, now] = movements();
    // The ranking a day before is the same, so each commander moves by the places gained since the first look.
    const auto placeIn = [](const std::vector<std::string>& ranking, const std::string& id) {
        return static_cast<int>(std::ranges::find(ranking, id) - ranking.begin());
    };
    // Passing two takes the riser from place 5 to place 3, and the newcomer ahead of it pushes it
    // back to 4.
    EXPECT_LT(placeIn(now, riser.Id()), 5);
    EXPECT_EQ(after.at("Nova"), 0) << "a newcomer";
    for (const std::string& id : order) {
        // Places count from zero at the top, so a gain is the old place minus the new one. The
        // riser going from 5 to 4 adds 1 to its earlier movement; the commander who stood at 3 is
        // now behind two more and drops to 5, which adds -2.
        EXPECT_EQ(after.at(id), before.at(id) + placeIn(order, id) - placeIn(now, id)) << id;
    }
}

TEST_F(Boards, TheEventsBoardAndTheOwnEntryCountTheEventThatTheClientShows) {
    MoveToSecondEvent(GoalEventParticipant::Solo);
    // 60,000 ore make 150 points.
    Mine(sandbox.world, ann, {.ore = 60'000}, HoursAgo(2));
    const std::vector<BoardRow> rows = Board("event");
    const auto own = std::ranges::find(rows, "Ann", &BoardRow::id);
    ASSERT_NE(own, rows.end());
    // An exact 150 also shows that nothing Ann did during the first event was counted.
    EXPECT_EQ(own->score, 150);
    EXPECT_EQ(EventScoreOf(sandbox.world, "Ann"), 150);

    const GoalEventEntry entry = EventEntry();
    ASSERT_TRUE(entry.score);
    EXPECT_EQ(entry.score->_id, "Ann");
    EXPECT_EQ(entry.score->score, 150);
    // The distance from the first row is the zero-based place, which is how the entry counts its
    // rank.
    EXPECT_EQ(entry.score->rank, own - rows.begin());
    EXPECT_EQ(entry.score->Movement(), own->movement);
    EXPECT_EQ(entry.contribution, 150);
}

TEST_F(Boards, ACorporationEventRanksCorporationsByWhatTheirMembersEarnedWhileMembers) {
    World& world = sandbox.world;
    GoalEvent& event = MoveToSecondEvent(GoalEventParticipant::Corporation);
    auto& own = *world.CorporationOf(ann);
    ASSERT_TRUE(ann.station.IsCorporationAccepted());
    // A newcomer who mined before joining and after, and a guest who mined: only the newcomer's later trip counts.
    Account& nova = world.CreateAccount("Nova", AccountKind::NewPlayer);
    // The times decide, not the order of these calls: Nova joins three hours ago, between the
    // trips of five and two hours ago.
    world.Enrol(nova, own, MemberRank::Member, HoursAgo(3));
    Mine(world, nova, {.ore = 400'000}, HoursAgo(5));
    Mine(world, nova, {.ore = 2'000'000}, HoursAgo(2));
    Account& vega = world.CreateAccount("Vega", AccountKind::NewPlayer);
    world.Enrol(vega, own, MemberRank::Guest, HoursAgo(4));
    Mine(world, vega, {.ore = 400'000}, HoursAgo(2));
    // At 400 ore a point this trip makes 100 points, and Nova's later one makes 5,000. Nova's trip
    // before joining and Vega's would each have added 1,000.
    Mine(world, ann, {.ore = 40'000}, HoursAgo(1));

    const auto given =
        Ask(Opcode::EventContribution, {}).value().Required<GoalEventContribution>("contributions").contributions;
    EXPECT_EQ(given.At("Nova"), 5000);
    EXPECT_EQ(given.At("Vega"), 0);
    // The total of all members' points is what the corporation's row and the header have to show.
    int sum = 0;
    for (const auto& [member, points] : given) {
        sum += points;
    }

    const std::vector<BoardRow> rows = Board("event");
    ASSERT_FALSE(rows.empty());
    for (const BoardRow& row : rows) {
        // A corporation's row, with its member and sector counts.
        EXPECT_TRUE(world.FindCorporation(row.id) && row.members >= 0 && row.sectors >= 0) << row.id;
    }
    const auto corporationRow = std::ranges::find(rows, own._id, &BoardRow::id);
    ASSERT_NE(corporationRow, rows.end());
    EXPECT_EQ(corporationRow->score, sum);
    EXPECT_EQ(corporationRow->members, own.MemberNonGuestCount());

    // The header's score and rank are the corporation's; the player's own points are apart.
    const GoalEventEntry entry = EventEntry();
    ASSERT_TRUE(entry.score);
    EXPECT_EQ(entry.score->_id, own._id);
    EXPECT_EQ(entry.score->score, sum);
    EXPECT_EQ(entry.score->rank, corporationRow - rows.begin());
    EXPECT_EQ(entry.score->Movement(), corporationRow->movement);
    EXPECT_EQ(entry.contribution, given.At("Ann"));
    // A lower bound, since the 40,000 ore above account for 100 points and Ann may have earned
    // others during the event.
    EXPECT_GE(entry.contribution, 100);
    EXPECT_FALSE(entry.canRedeem) << "the event runs";

    // Once it has ended the prize is the corporation's tiers, not those of the player's own points.
    event.endAt = HoursAgo(0.5);
    // If Ann's own points reached the same tier as the corporation's sum, the comparison at the
    // end could not tell which of the two was paid out.
    ASSERT_NE(event.GetScoreReward(entry.contribution), event.GetScoreReward(sum));
    ASSERT_TRUE(EventEntry().canRedeem);
    Inventory expected;
    // Either lookup may find no tier and give null, which adds nothing. The rank is the one read
    // while the event ran; no points were added after that.
    for (const auto* tier : {event.GetScoreReward(sum), event.GetRankReward(entry.score->rank)}) {
        if (tier) {
            expected = expected + tier->reward;
        }
    }
    EXPECT_EQ(Ask(Opcode::ClaimEventReward, {}).value().Required<Inventory>("rewards"), expected);
}

TEST_F(Boards, ANameThatNobodyHoldsIsRefusedAndNoCommanderOfAnotherSectorsNameCanBeRegistered) {
    EXPECT_FALSE(Player("Nobody"));
    EXPECT_FALSE(Corporation("Nobody's Corporation"));
    // The commander's name is spelled "Astra Voss" on the boards, so the refusal has to hold
    // whatever the case of the letters.
    EXPECT_THROW(sandbox.accounts.Register("astra voss"), std::exception);
}

TEST_F(Boards, EveryCorporationsOwnEntryHoldsItsPlaceOnThePageAndNoTwoShareARank) {
    for (const char* board : {"corporation-recent", "station-recent", "bounty-current"}) {
        const std::vector<BoardRow> rows = Board(board);
        ASSERT_GT(rows.size(), 3) << board;
        std::map<int, std::string> holders;
        // Asks for each row's own entry by name, one request per row, and compares it with the
        // place and score that the page gave.
        for (std::size_t place = 0; place < rows.size(); ++place) {
            // Names can hold spaces, as "Ashen Reach" does, so they are encoded before they go
            // into the path.
            const HttpCall call = HttpClient::Send({.url = sandbox.web.Url("/leaderboard/" + std::string(board) + "/" +
                                                                           Strings::PercentEncode(rows[place].id))});
            Settle();
            const JsonData entry = JsonData(call.Response().body).GetDictionary("entry");
            const int rank = entry.GetInt("rank");
            EXPECT_EQ(rank, static_cast<int>(place)) << board << ": " << rows[place].id;
            EXPECT_EQ(entry.GetInt("score"), rows[place].score) << board << ": " << rows[place].id;
            // When the rank is already taken, emplace keeps the earlier holder and returns it, so
            // the message can name both.
            const auto [holder, fresh] = holders.emplace(rank, rows[place].id);
            EXPECT_TRUE(fresh) << board << ": " << rows[place].id << " and " << holder->second << " share rank "
                               << rank;
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
