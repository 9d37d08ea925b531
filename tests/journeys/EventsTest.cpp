/*
 * Walks the player through a goal event: its standing and prize, its ladder, and the members'
 * contributions, each on its own tab of one window. Scores and event times are set in the sandbox
 * world before the game starts. The tests then open the event from its alert, wait for the loaded
 * view, and compare the texts with scores worked out from that same world. Some tests shift the
 * first event into the past, where it is over but its prizes can still be claimed.
 */
#include "windows/social/events/GoalEventWindow.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/render/Display.h"
#include "engine/text/Markup.h"
#include "net/client/Opcode.h"
#include "sandbox/world/History.h"
#include "support/journeys/JourneyTest.h"
#include "ui/alerts/StaticAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "windows/social/events/GoalEventInfoView.h"
#include "windows/social/events/GoalEventLeaderboardView.h"
#include "windows/social/news/EventListView.h"
#include "windows/social/news/NewsWindow.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"
#include "windows/social/users/UserProfilePopup.h"

namespace Com::Brenmoor::Talvane::Windows::Events {
namespace {

using namespace Windows::News;

class GoalEvents : public JourneyTest {
protected:
    /// The first event ended a few hours ago, and its prizes can be collected for two more days.
    void EndFirstEvent() {
        GoalEvent& event = sandbox.world.events.front();
        // The start lies 78 hours back and the event lasts 72, so it ended 6 hours ago. It closes
        // 120 hours after the start, which is 42 hours from now, so the claim is still open.
        event.startAt = DateTime::UtcNow().AddDays(-3).AddHours(-6);
        event.endAt = event.startAt.AddDays(3);
        event.closeAt = event.startAt.AddDays(5);
    }

    /// The player's fights with the Red Sun while the first event ran earned them that many points in it.
    void Hunted(int points) {
        // Dated five hours after the event's start, so the points fall inside it. EndFirstEvent
        // has to come first, because it moves that start, and points dated from the old one would
        // stay behind.
        Sandbox::AddScore(sandbox.world, Remember(), points, sandbox.world.events.front().startAt.AddHours(5),
                          Sandbox::Deed::RedSunFight);
    }

    Ref<GoalEventWindow> Open() {
        // The alert at home is the way in, so StartAtHome must have run. at(0) throws if the scene
        // has no alert manager.
        player.Tap(Scene::FindAll<StaticAlertManager>().at(0)->gameEventAlert->Object());
        return player.WaitFor<GoalEventWindow>();
    }

    // Looks the view up anew each time and does not wait. The result is empty while another tab is
    // open or the view is still coming, so waiting conditions test it before they use it.
    static Ref<GoalEventInfoView> Info() { return Player::Find<GoalEventInfoView>(); }
};

TEST_F(GoalEvents, TheTiersMarkTheStandingAndThePrizeIsClaimedOnce) {
    EndFirstEvent();
    Hunted(3150);
    StartAtHome();
    const Ref<GoalEventWindow> window = Open();
    player.WaitUntil("the standing", [] { return Info() && Info()->loadedContainer->IsActiveSelf(); });
    player.Screenshot("event");

    // 3,150 points reach the tier of 2,000.
    const auto scoreRows = Info()->scoreRewardList->All();
    // The sizes are asserted because the rows are then indexed. Row 1 is the tier of 2,000, and
    // row 2 must stay unmarked, as 3,150 points do not reach it.
    ASSERT_EQ(scoreRows.size(), 4);
    EXPECT_TRUE(scoreRows[1]->currentContainer->IsActiveSelf());
    EXPECT_FALSE(scoreRows[2]->currentContainer->IsActiveSelf());
    const auto rankRows = Info()->leaderboardRewardList->All();
    ASSERT_EQ(rankRows.size(), 3);
    EXPECT_EQ(rankRows[0]->scoreText->Text(), "RANK: 1");
    EXPECT_EQ(rankRows[1]->scoreText->Text(), "RANKS: 2 - 10");
    EXPECT_EQ(rankRows[2]->scoreText->Text(), "RANKS: 11 - 100");
    // The first rank tier starts unfolded and the last one folded, the reverse of what the tap
    // below should leave.
    EXPECT_TRUE(rankRows[0]->IsOpen());
    EXPECT_FALSE(rankRows[2]->IsOpen());

    // The ladders lie below the prize.
    player.Drag({640, 100}, {640, 500});
    // Two drags are needed to bring the last ladder row within reach of a tap. The pair further
    // down goes the opposite way to return to the prize.
    player.Drag({640, 100}, {640, 500});
    player.Wait(1);
    player.Tap(rankRows[2]->Object());
    // Opening one tier has to fold the other, so at most one of these two is open at a time.
    EXPECT_TRUE(rankRows[2]->IsOpen());
    EXPECT_FALSE(rankRows[0]->IsOpen());
    player.Screenshot("event-ladder");

    player.Drag({640, 500}, {640, 100});
    player.Drag({640, 500}, {640, 100});
    player.Wait(1);
    // A refused claim leaves the prize waiting.
    const Ref<CollectEventPrizeView> prize = Info()->collectView;
    // Refuses each claim until Resume, so the same button can be tried once in vain and once with
    // success.
    sandbox.station.Refuse(Opcode::ClaimEventReward);
    player.Tap(prize->collectButton);
    player.Wait(1);
    // The prize must still be pending and its button enabled, or the second tap could not claim
    // it.
    EXPECT_TRUE(prize->pendingContainer->IsActiveSelf());
    EXPECT_EQ(prize->collectButton->CurrentState(), GenericButton::State::Enabled);

    sandbox.station.Resume(Opcode::ClaimEventReward);
    player.Tap(prize->collectButton);
    player.WaitFor<ItemRewardsPopup>();
    EXPECT_TRUE(prize->collectedContainer->IsActiveSelf());
    // The refused request counts as received too: one refused and one granted make two.
    EXPECT_EQ(sandbox.station.Received(Opcode::ClaimEventReward).size(), 2);
}

TEST_F(GoalEvents, TheRankShownIsTheOwnRowOfTheLadderAndThePrizeFollowsIt) {
    EndFirstEvent();
    Hunted(40);
    StartAtHome();
    const Ref<GoalEventWindow> window = Open();
    player.WaitUntil("the standing", [] { return Info() && Info()->loadedContainer->IsActiveSelf(); });
    // Skips the words before the first digit and reads up to the next character that is not one,
    // so "RANK: 37" gives 37. A text without digits throws, which ends the test instead of
    // comparing a wrong number.
    const auto digits = [](const std::string& text) {
        return std::stoi(text.substr(text.find_first_of("0123456789")));
    };
    // Residents and commanders of other sectors who hunted more stand above the veteran.
    const int shown = digits(Player::Find<GoalEventHeader>()->rankText->Text());
    // Rank 1 has a tier of its own. Ruling it out here lets the choice of tier below consider the
    // second and third tiers alone.
    ASSERT_GT(shown, 2);

    player.Tap(window->leaderboardButton);
    const Ref<GoalEventLeaderboardView> leaders = player.WaitFor<GoalEventLeaderboardView>();
    player.WaitUntil("the leaders", [&] { return leaders->content->IsActiveSelf(); });
    const auto rows = leaders->leaderList->All();
    const auto own =
        std::ranges::find_if(rows, [](const auto& row) { return row->usernameDisplay->UserId() == "Ann"; });
    // The row is dereferenced below, so the test has to stop if the player is not on the ladder.
    ASSERT_NE(own, rows.end());
    EXPECT_EQ(digits((*own)->rankText->Text()), shown);
    // The expected score comes from the sandbox's own sum and is formatted with thousands
    // separators, as 1234 becomes "1,234".
    EXPECT_EQ((*own)->scoreText->Text(), Format("{0:N0}", Sandbox::EventScoreOf(sandbox.world, "Ann")));
    player.Drag({640, 150}, {640, 450});
    player.Wait(1);
    player.Screenshot("event-ladder-own");

    // The rank tier marked and paid is the one that holds that place: ranks 2 to 10, or else 11 to 100. The score
    // reaches no tier.
    player.Tap(window->infoButton);
    // The info view is waited for again after the change of tab, and Info() looks it up afresh
    // instead of keeping the earlier reference.
    player.WaitUntil("the standing", [] { return Info() && Info()->loadedContainer->IsActiveSelf(); });
    const GoalEvent& event = sandbox.world.events.front();
    // A rank of 7 gives index 1, the tier for 2 to 10, and a rank of 37 gives index 2, the tier
    // for 11 to 100.
    const std::size_t tier = shown <= 10 ? 1 : 2;
    const auto rankRows = Info()->leaderboardRewardList->All();
    for (std::size_t index = 0; index < rankRows.size(); ++index) {
        // Compares every row with the expected index, so a second marked tier fails as much as a
        // missing one.
        EXPECT_EQ(rankRows[index]->currentContainer->IsActiveSelf(), index == tier) << index;
    }
    // A copy of the inventory from before the claim. Subtracting it afterwards leaves what the
    // claim added, whatever the player owned already.
    const Inventory before = sandbox.world.FindAccount("Ann")->station.inventory;
    player.Tap(Info()->collectView->collectButton);
    player.WaitFor<ItemRewardsPopup>();
    const Inventory gained = sandbox.world.FindAccount("Ann")->station.inventory - before;
    // Each item of the tier's reward must arrive in its exact amount. An additional score prize
    // containing the same item would make the amount too large.
    for (const auto& [id, amount] : event.rankRewards[tier].reward) {
        EXPECT_EQ(gained.CountOf(id), amount) << id;
    }
}

TEST_F(GoalEvents, ThePrizeWaitsOnlyForThoseWhoScored) {
    EndFirstEvent();
    // A veteran who never fought the Red Sun while the event ran.
    Remember();
    // Removes the player's gains from these fights at whatever time they were made, and leaves
    // gains from other deeds in place. Remember runs first, so that whatever history it brings is
    // there to be removed.
    std::erase_if(sandbox.world.scoreGains, [](const Sandbox::ScoreGain& gain) {
        return gain.commander == "Ann" && gain.deed == Sandbox::Deed::RedSunFight;
    });
    StartAtHome();
    Open();
    player.WaitUntil("the standing", [] { return Info() && Info()->loadedContainer->IsActiveSelf(); });
    // A player without a score gets a view of their own, not a prize that is refused on claiming.
    EXPECT_TRUE(Info()->collectView->noEntryContainer->IsActiveSelf());
    for (const auto& row : Info()->leaderboardRewardList->All()) {
        EXPECT_FALSE(row->currentContainer->IsActiveSelf()) << "an unranked player holds no rank tier";
    }
}

TEST_F(GoalEvents, TheLeadersAndTheContributionsHaveTabsOfTheirOwn) {
    StartAtHome();
    const Ref<GoalEventWindow> window = Open();
    player.Tap(window->leaderboardButton);
    const Ref<GoalEventLeaderboardView> leaders = player.WaitFor<GoalEventLeaderboardView>();
    player.WaitUntil("the leaders", [&] { return leaders->content->IsActiveSelf(); });
    EXPECT_FALSE(leaders->leaderList->All().empty());
    player.Screenshot("event-leaders");

    player.Tap(window->contributionButton);
    const Ref<EventContributionsView> contributions = player.WaitFor<EventContributionsView>();
    // A solo event has no shared contributions, so the tab opens but shows its notice in place of
    // a list.
    EXPECT_TRUE(contributions->invalidEvent->IsActiveSelf()) << "the running event is a solo one";

    player.Tap(window->infoButton);
    EXPECT_TRUE(player.WaitFor<GoalEventInfoView>());

    // Closing leads back to the list of events.
    player.Tap(window->closeButton);
    EXPECT_TRUE(player.WaitFor<EventListView>());
    // The way back must also highlight the events tab, so that the news window agrees with the
    // list it shows.
    EXPECT_EQ(player.Find<NewsWindow>()->eventsButton->CurrentState(), GenericButton::State::Highlight);
}

TEST_F(GoalEvents, ACommanderOfAnotherSectorOnTheLadderOpensTheirProfile) {
    StartAtHome();
    const Ref<GoalEventWindow> window = Open();
    player.Tap(window->leaderboardButton);
    const Ref<GoalEventLeaderboardView> leaders = player.WaitFor<GoalEventLeaderboardView>();
    player.WaitUntil("the leaders", [&] { return leaders->content->IsActiveSelf(); });
    const auto rows = leaders->leaderList->All();
    // Searches by membership, not by a fixed name: a row matches if its user id is found among the
    // commanders of other sectors. A count of zero reads as false.
    const auto far = std::ranges::find_if(rows, [&](const auto& row) {
        return std::ranges::count(sandbox.world.farCommanders, row->usernameDisplay->UserId(), &Sandbox::Account::Id);
    });
    ASSERT_NE(far, rows.end());
    // Keeps the id as a string of its own, so the later checks do not depend on the ladder row
    // once the profile is open.
    const std::string name = (*far)->usernameDisplay->UserId();
    player.Tap((*far)->usernameDisplay);
    const Ref<Users::UserProfilePopup> profile = player.WaitFor<Users::UserProfilePopup>();
    // The popup appears before its data, so the profile view becoming visible marks the end of
    // loading. The error view must not have taken its place.
    player.WaitUntil("the commander", [&] { return profile->profileView->Object().IsActiveInHierarchy(); });
    EXPECT_FALSE(profile->errorView->IsActiveSelf());
    EXPECT_EQ(Users::UserProfilePopup::UserId, name);
    EXPECT_EQ(profile->profileView->alliance->AllianceId(),
              sandbox.world.FindAccount(name)->station.CorporationIDAccepted());
}

TEST_F(GoalEvents, TheMembersOfTheCorporationAreListedByWhatTheyAdded) {
    // Set before the start, so the client loads the event as a corporation event and picks the
    // matching labels and ladder.
    sandbox.world.events.front().participant = GoalEventParticipant::Corporation;
    // Two of the veteran's corporation raided the Red Sun a few hours ago.
    Sandbox::World& world = sandbox.world;
    // Gives two members a score in the running event. Without it the sum and the second
    // contribution checked below could be zero.
    Sandbox::FightBattle(world, "raidboss", {world.FindAccount("Kestrel"), world.FindAccount("Marisol")}, {},
                         DateTime::UtcNow().AddHours(-3));
    StartAtHome();
    const Ref<GoalEventWindow> window = Open();

    // The header stands for the corporation: the sum of what its members added, and its place among corporations.
    const auto& corporation = *world.CorporationOf(*world.FindAccount("Ann"));
    int added = 0;
    for (const CorporationMember& member : corporation.members) {
        // Adds the members one by one, independently of the header, so the two ways of reaching
        // the total can be compared.
        added += Sandbox::EventScoreOf(world, member._id);
    }
    ASSERT_GT(added, 0);
    const Ref<GoalEventHeader> header = Player::Find<GoalEventHeader>();
    // The header shows a dash until the standing has arrived. Reading it sooner would compare that
    // dash with the sum.
    player.WaitUntil("the standing", [&] { return header->scoreText->Text() != "-"; });
    // Compares the untranslated keys, so the choice between solo and corporation labels is checked
    // whatever the language.
    EXPECT_EQ(header->scoreLabel->OriginalText(), "{T:Event_CorpScore}");
    EXPECT_EQ(header->rankLabel->OriginalText(), "{T:Event_CorpRank}");
    EXPECT_EQ(header->scoreText->Text(), Format("{0:N0}", added));
    player.Screenshot("event-corporation-header");

    player.Tap(window->leaderboardButton);
    const Ref<GoalEventLeaderboardView> leaders = player.WaitFor<GoalEventLeaderboardView>();
    player.WaitUntil("the leaders", [&] { return leaders->content->IsActiveSelf(); });
    const auto leading = leaders->leaderList->All();
    ASSERT_FALSE(leading.empty());
    for (const auto& row : leading) {
        EXPECT_TRUE(row->allianceDisplay->Object().IsActiveSelf()) << "the board ranks corporations";
    }
    // The corporation's row is found by its id, since its place on the board depends on what the
    // others scored.
    const auto own = std::ranges::find_if(
        leading, [&](const auto& row) { return row->allianceDisplay->AllianceId() == corporation._id; });
    ASSERT_NE(own, leading.end());
    EXPECT_EQ((*own)->scoreText->Text(), header->scoreText->Text());
    // The header's rank is followed by its movement.
    EXPECT_EQ(StripMarkup((*own)->rankText->Text()),
              header->rankText->Text().substr(0, header->rankText->Text().find(' ')));
    player.Tap(window->contributionButton);
    const Ref<EventContributionsView> contributions = player.WaitFor<EventContributionsView>();
    // Here the list itself must become active, in contrast to the solo event, where the notice
    // takes its place.
    player.WaitUntil("the contributions", [&] { return contributions->leaderList->Object().IsActiveSelf(); });
    player.Screenshot("event-contributions");

    const auto rows = contributions->leaderList->All();
    // Both raiders must be listed, as the first two scores are read below.
    ASSERT_GE(rows.size(), 2);
    std::vector<int> scores;
    for (const auto& row : rows) {
        // The separators have to go before parsing: from "1,250" the conversion would stop at the
        // comma and return 1.
        scores.push_back(std::stoi(Strings::Replace(row->scoreText->Text(), ",", "")));
    }
    // Highest first. Equal scores next to each other are accepted as sorted.
    EXPECT_TRUE(std::ranges::is_sorted(scores, std::ranges::greater()));
    // Which raider leads is left open, so the larger of the two scores is expected at the top.
    EXPECT_EQ(scores[0], std::max(Sandbox::EventScoreOf(world, "Kestrel"), Sandbox::EventScoreOf(world, "Marisol")));
    EXPECT_GT(scores[1], 0);
    // One visit to the tab may ask the server just once.
    EXPECT_EQ(sandbox.station.Received(Opcode::EventContribution).size(), 1);
}

TEST_F(GoalEvents, TheEventReadsWellInSpanishOnANarrowScreen) {
    EndFirstEvent();
    StartAtHome();
    // A display of 5 to 4 leaves less width than a wide one. Size and language are changed after
    // the start but before the window opens, so the event is laid out under both. The result is a
    // screenshot to be judged by eye; the wait merely ensures that the standing is in it.
    Display::SetSize(1280, 1024);
    Translation::SetCurrentLanguage("ES");
    Open();
    player.WaitUntil("the standing", [] { return Info() && Info()->loadedContainer->IsActiveSelf(); });
    player.Screenshot("event-5x4-es");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows::Events
