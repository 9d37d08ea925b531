/*
 * Walks the scores window tab by tab: leagues, recent scores, bounties, corporations, top battles
 * and search. Every test calls Open, which reaches the window through the home menu and stores it
 * in `window`, and then works on one of the window's views. Rows arrive by reply, so tests wait
 * for them before reading. Several tests hold a reply back with StaySilent, act in the meantime
 * and let it through with Resume, to see whether the view takes a late answer or drops it. Others
 * compare what is on screen with the sandbox's own data.
 */
#include "windows/social/scores/ScoresWindow.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "battle/screen/GameWindow.h"
#include "client/managers/LeagueManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationIconName.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/corporations/CorporationProfilePopup.h"
#include "windows/social/scores/BattleReplayLeaderboardView.h"
#include "windows/social/scores/LeagueClassLeaderboardList.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"
#include "windows/social/scores/ScoresCorporationRecentView.h"
#include "windows/social/scores/ScoresStationView.h"
#include "windows/social/scores/SearchView.h"
#include "windows/social/users/UserProfilePopup.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Users;

class Scores : public JourneyTest {
protected:
    // Starts the client at home, so it is called once per test. A test that closes the window and
    // opens it again has to set `window` itself, as the Spanish one does.
    Ref<ScoresWindow> Open() {
        StartAtHome();
        player.Tap(player.WaitFor<Startup::GameMenu>()->leaderboardButton);
        window = player.WaitFor<ScoresWindow>();
        return window;
    }

    // Works for any view that has Rows(). It ends at once if rows are already there, so it cannot
    // tell a new list from an old one; tests that switch lists wait on something more.
    template <class View>
    void WaitForRows(const Ref<View>& view) {
        player.WaitUntil("rows", [&] { return !view->Rows().empty(); });
    }

    static std::string TextOf(const Ref<BaseTextDisplay>& label) { return label->Text(); }

    Sandbox::Account& ann = Remember();
    Ref<ScoresWindow> window;
};

} // namespace

TEST_F(Scores, TheLeaguesOpenAtTheOwnRankAndPageOnwards) {
    Open();
    const Ref<ScoresStationView> view = window->stationView;
    WaitForRows(view);
    player.Screenshot("leaderboard");
    EXPECT_EQ(view->leagueClass(), LeagueClass::Gold);
    // The own row is on the page shown.
    const auto ownRow = [&] {
        return std::ranges::any_of(view->Rows(),
                                   [](const auto& row) { return row->usernameDisplay->UserId() == "Ann"; });
    };
    EXPECT_TRUE(ownRow());
    // The step below needs a second page to turn to.
    EXPECT_GT(view->maxPages, 1);

    const int page = view->currentPage;
    // The own rank may lie on the last page, and then the only way to go is back.
    if (view->CanGoForward()) {
        player.Tap(window->forwardButton);
    } else {
        player.Tap(window->backButton);
    }
    // Both parts are needed: the page number alone does not say that the new page's rows have
    // come, and rows alone could be those of the old page.
    player.WaitUntil("another page", [&] { return view->currentPage != page && !view->Rows().empty(); });
    EXPECT_FALSE(ownRow());
    // Pages are counted from 0 inside and from 1 on screen: currentPage 2 of 7 reads "3/7".
    EXPECT_EQ(TextOf(window->pageText), Format("{0}/{1}", view->currentPage + 1, view->maxPages));
}

TEST_F(Scores, TheLeaguesReadInSpanishOnTheNarrowestScreen) {
    // Set before the client starts, so the window is laid out for this 5:4 screen from the
    // beginning.
    Display::SetSize(1280, 1024);
    Open();
    // The language is changed with the window already open, so the window is closed and opened
    // again, and the check is made on one built in Spanish.
    Translation::SetCurrentLanguage("ES");
    player.Back();
    player.WaitUntilGone<ScoresWindow>();
    player.Tap(player.WaitFor<Startup::GameMenu>()->leaderboardButton);
    window = player.WaitFor<ScoresWindow>();
    WaitForRows(window->stationView);
    EXPECT_TRUE(Player::Sees("Ligas de jugadores."));
    player.Screenshot("leaderboard-5x4-es");
}

TEST_F(Scores, PickingALeagueTurnsToItsFirstPageAndALatePageOfAnotherIsDropped) {
    Open();
    const Ref<ScoresStationView> view = window->stationView;
    WaitForRows(view);
    const Ref<LeagueClassLeaderboardList> strip = view->leagueList;
    // Finds the small tab of a league. The result is dereferenced unchecked, so the league must
    // have such a tab.
    const auto tabOf = [&](LeagueClass league) {
        return *std::ranges::find(strip->smallTabs, league, [](const auto& tab) { return tab->league; });
    };
    // The league being shown has the large tab, so its small one is hidden. After the change to
    // diamond the two leagues swap roles.
    EXPECT_FALSE(tabOf(LeagueClass::Gold)->Object().IsActiveSelf());

    // The silver page is asked for and held back; diamond is picked before it comes.
    sandbox.web.StaySilent("/leaderboard/league-silver/");
    player.Tap(tabOf(LeagueClass::Silver));
    player.Tap(tabOf(LeagueClass::Diamond));
    // Silver's reply is still held back, so it cannot be what ends this wait.
    player.WaitUntil("the diamond page", [&] { return !view->Rows().empty(); });
    sandbox.web.Resume("/leaderboard/league-silver/");
    // Gives the late silver page time to arrive. Without the pause the checks below would run
    // before it could do any harm.
    player.Wait(0.5);

    EXPECT_EQ(view->leagueClass(), LeagueClass::Diamond);
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_TRUE(tabOf(LeagueClass::Gold)->Object().IsActiveSelf());
    EXPECT_FALSE(tabOf(LeagueClass::Diamond)->Object().IsActiveSelf());
    for (const auto& row : view->Rows()) {
        // The comma is taken out before parsing, so "23,400" becomes 23400. Text that is no number
        // counts as 0 and fails, as would a row from a lower league.
        EXPECT_GE(Strings::ParseInt(Strings::Replace(TextOf(row->scoreText), ",", "")).value_or(0), 20'000);
    }
    EXPECT_EQ(TextOf(strip->largeTab->scoreText), "20,000+");
    player.Screenshot("leaderboard-league");
}

TEST_F(Scores, TheRecentBountyAndCorporationBoardsListTheirRowsAndTheOwnCorporation) {
    Open();
    player.Tap(window->recentButton);
    WaitForRows(window->recentView);
    EXPECT_TRUE(window->footer->IsActiveSelf());
    // The page is full, and its size is not fixed but follows from the room on screen, hence only
    // a lower bound in the next check.
    EXPECT_EQ(window->recentView->Rows().size(), window->recentView->PageSize);
    EXPECT_GT(window->recentView->PageSize, 4) << "as many rows as there is room for";
    player.Tap(window->bountyButton);
    WaitForRows(window->bountyView);
    player.Screenshot("leaderboard-bounties");

    player.Tap(window->corporationButton);
    const Ref<ScoresCorporationRecentView> view = window->corporationView;
    WaitForRows(view);
    const auto& first = *view->Rows().front();
    EXPECT_TRUE(first.allianceDisplay->Object().IsActiveSelf());
    // Rows of this board have no player name at all, unlike a corporation's row in the search
    // results, where the name exists but is hidden.
    EXPECT_FALSE(first.usernameDisplay);
    EXPECT_TRUE(view->hasCorporation->IsActiveSelf());
    EXPECT_FALSE(view->noCorporation->IsActiveSelf());
    EXPECT_EQ(view->corporationName->nameDisplay->AllianceId(), Sandbox::World::HomeCorporation);
    // The rank reads "..." until the own standing has come, separately from the rows. The score
    // must be filled in by the same time, as it is checked without a wait of its own.
    player.WaitUntil("the own standing", [&] { return TextOf(view->rankText) != "..."; });
    EXPECT_NE(TextOf(view->scoreText), "...");
    EXPECT_GT(view->maxPages, 1);
    player.Screenshot("leaderboard-corporations");
}

TEST_F(Scores, ACorporationOfAnotherSectorAndItsLeaderOpenTheirProfilesFromTheBoard) {
    Open();
    player.Tap(window->corporationButton);
    const Ref<ScoresCorporationRecentView> view = window->corporationView;
    WaitForRows(view);
    // Yields an iterator to a reference, so it is dereferenced twice below. Only the page shown is
    // searched, which is why the corporation must be on the first one.
    const auto row = std::ranges::find_if(
        view->Rows(), [](const auto& each) { return each->allianceDisplay->AllianceId() == "Ashen Reach"; });
    ASSERT_NE(row, view->Rows().end()) << "on the first page";
    const auto& first = **row;
    player.Tap(first.allianceDisplay);
    const Ref<CorporationProfilePopup> corporation = player.WaitFor<CorporationProfilePopup>();
    // The popup is up before its content is, so the counts are compared only after the info view
    // shows.
    player.WaitUntil("the corporation", [&] { return corporation->infoView->Object().IsActiveInHierarchy(); });
    EXPECT_FALSE(corporation->notFoundView->IsActiveSelf());
    // The popup has to agree with the board on both counts, so the texts are compared with the row
    // and not with fixed numbers.
    EXPECT_EQ(TextOf(corporation->infoView->memberCountText), TextOf(first.memberCountText));
    EXPECT_EQ(TextOf(corporation->infoView->sectorCountText), TextOf(first.sectorCountText));

    player.Tap(corporation->membersMenuButton);
    const Ref<CorporationProfileMembersView> members = corporation->membersView;
    player.WaitUntil("the members", [&] { return !members->MemberList->All().empty(); });
    const auto leader = members->MemberList->Find([](auto& row) { return row.username->UserId() == "Astra Voss"; });
    // Find gives an empty reference when nobody matches, so the test stops here before the name is
    // tapped.
    ASSERT_TRUE(leader);
    player.Tap(leader->username);
    const Ref<UserProfilePopup> profile = player.WaitFor<UserProfilePopup>();
    player.WaitUntil("the commander", [&] { return profile->profileView->Object().IsActiveInHierarchy(); });
    EXPECT_FALSE(profile->errorView->IsActiveSelf());
    // The popup keeps the id of the player it shows in a static member, which can be read without
    // the instance.
    EXPECT_EQ(UserProfilePopup::UserId, "Astra Voss");
    EXPECT_EQ(profile->profileView->alliance->AllianceId(), "Ashen Reach");
    EXPECT_EQ(TextOf(profile->profileView->scoreText), "23,400");
    player.Wait(1);
    player.Screenshot("far-commander-profile");
}

TEST_F(Scores, TheTopBattlesListByKindAndOpenAReplay) {
    Open();
    // Held back so that the loading state lasts long enough to be looked at, and a tap can fall
    // inside it.
    sandbox.station.StaySilent(Opcode::BattleReplaysGetTop);
    player.Tap(window->battleButton);
    EXPECT_FALSE(window->footer->IsActiveSelf());
    const Ref<BattleReplayLeaderboardView> view = window->replayView;
    EXPECT_TRUE(view->loading->IsActiveSelf());
    player.Tap(view->outpostButton);
    // An empty battle type stands for the list of the largest battles, the one the tab opens with.
    EXPECT_FALSE(view->BattleType()) << "a kind is not switched to while a list is on its way";
    sandbox.station.Resume(Opcode::BattleReplaysGetTop);
    WaitForRows(view);
    player.Wait(0.1);
    EXPECT_FALSE(view->loading->IsActiveSelf());
    EXPECT_EQ(TextOf(view->titleText), "LARGEST BATTLES");
    EXPECT_EQ(view->topButton->CurrentState(), GenericButton::State::Highlight);
    // Kept to recognise the next list by: the outpost list is expected to be shorter than this
    // one.
    const std::size_t largest = view->Rows().size();
    // Every player of every side has a place on the row, the four of a raid among them.
    const auto shown = [](const std::vector<Ref<UsernameDisplay>>& places) {
        return std::ranges::count_if(places,
                                     [](const Ref<UsernameDisplay>& place) { return place->Object().IsActiveSelf(); });
    };
    std::size_t mostPlayers = 0;
    for (const auto& row : view->Rows()) {
        EXPECT_EQ(shown(row->attackers), row->ReplayInfo()->attackers.size()) << row->ReplayInfo()->_id;
        EXPECT_EQ(shown(row->defenders), row->ReplayInfo()->defenders.size()) << row->ReplayInfo()->_id;
        mostPlayers = std::max(mostPlayers, row->ReplayInfo()->attackers.size());
    }
    EXPECT_GE(mostPlayers, 3) << "a raid or a group battle among them";

    player.Tap(view->outpostButton);
    // The old list is never shorter than itself, so this cannot end on the rows already there. It
    // relies on the sandbox having fewer outpost battles than the first list holds.
    player.WaitUntil("the outpost battles", [&] { return view->Rows().size() < largest && !view->Rows().empty(); });
    EXPECT_EQ(TextOf(view->titleText), "OUTPOST");
    EXPECT_EQ(view->outpostButton->CurrentState(), GenericButton::State::Highlight);
    EXPECT_EQ(view->topButton->CurrentState(), GenericButton::State::Enabled);
    for (const auto& row : view->Rows()) {
        EXPECT_EQ(row->ReplayInfo()->battleType, BattleType::Building);
    }
    // The first list came through GetTop and the outpost list through GetRecent. A single request
    // here shows that the tap made during loading sent nothing.
    EXPECT_EQ(sandbox.station.Received(Opcode::BattleReplaysGetRecent).size(), 1);
    player.Screenshot("top-battles");

    player.Tap(view->Rows().front()->replayButton);
    player.WaitFor<Battles::GameWindow>();
}

TEST_F(Scores, TheTopBattlesRowsComeInOneAfterAnother) {
    Open();
    player.Tap(window->battleButton);
    const Ref<BattleReplayLeaderboardView> view = window->replayView;
    WaitForRows(view);
    const std::vector<Ref<ReplayLeadeboardItem>> rows = view->Rows();
    ASSERT_GE(rows.size(), 3);
    // The seconds from the list's arrival until each row begins to grow.
    std::vector<double> starts(rows.size(), -1);
    // Long enough for the last row's delay and its growth.
    const int frames = static_cast<int>((0.1 + 0.05 * static_cast<double>(rows.size()) + 1) / FrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // Read before the step, so frame 0 is the moment the rows were first seen and frame *
            // FrameSeconds is the time passed since.
            if (starts[index] < 0 && rows[index]->Object().LocalScale().x > 0) {
                starts[index] = frame * FrameSeconds;
            }
        }
        Step();
    }
    // Each row starts 0.05 seconds after the one before. The tolerance of 0.03 is less than that,
    // so a row starting together with its neighbour would fail.
    EXPECT_NEAR(starts[0], 0.15, 0.03);
    EXPECT_NEAR(starts[1], 0.20, 0.03);
    EXPECT_NEAR(starts[2], 0.25, 0.03);
    EXPECT_FLOAT_EQ(rows.back()->Object().LocalScale().x, 1);
}

TEST_F(Scores, AFoundCommandersReplaysLieWithinTheirList) {
    // The resident who fought the most battles, whose replays fill more than the list shows at once.
    std::map<std::string, int> fought;
    for (const Sandbox::RememberedBattle& battle : sandbox.world.battles) {
        for (const auto* side : {&battle.replay.attackers, &battle.replay.defenders}) {
            for (const std::string& commander : *side) {
                // A commander who is no resident still gets an entry, but it stays at 0, so any
                // resident who has fought ranks above them.
                fought[commander] += Sandbox::IsResident(commander) ? 1 : 0;
            }
        }
    }
    // Of several with the same count, the first in alphabetical order is taken, because the map is
    // sorted by name and the first maximum wins. The sandbox must have at least one battle, or
    // there would be nothing to dereference.
    const std::string busiest =
        std::ranges::max_element(fought, {}, [](const auto& entry) { return entry.second; })->first;
    Open();
    player.Tap(window->searchButton);
    const Ref<SearchView> view = window->searchView;
    player.Fill(*view->playerField, busiest);
    player.Tap(view->playerSearchButton);
    player.WaitUntil("players", [&] { return view->resultsPage->IsActiveSelf(); });
    // The search may return other names that contain this one, so the row is picked by its exact
    // id.
    const auto found = std::ranges::find_if(view->results->Rows(),
                                            [&](const auto& row) { return row->usernameDisplay->UserId() == busiest; });
    ASSERT_NE(found, view->results->Rows().end());
    player.Tap((*found)->usernameDisplay);
    const Ref<UserProfilePopup> profile = player.WaitFor<UserProfilePopup>();
    player.WaitUntil("the profile", [&] { return profile->profileView->Object().IsActiveSelf(); });
    player.Tap(profile->replayMenuButton);
    UserProfileReplayView& replays = *profile->replayContent->GetInChildren<UserProfileReplayView>();
    player.WaitUntil("the replays", [&] { return !replays.Rows().empty(); });
    // A name set on a row while the rows grow (as a late reply does) has the list placed again.
    player.Wait(0.45);
    BehaviourExtensions::SendAlignEventUpwards(replays.Rows().front()->attackers.front());
    // The widths are measured only at full scale. A row still growing is narrower and would seem
    // to fit even if it were placed wrongly.
    player.WaitUntil("every row grown", [&] {
        return std::ranges::all_of(replays.Rows(), [](const auto& row) { return row->Object().LocalScale().x == 1; });
    });
    player.Screenshot("found-commander-replays");

    // Enough rows to scroll, each as wide as the list and inside it.
    ASSERT_GE(replays.Rows().size(), 3);
    // Gives the left and right edge in world units as the smallest and largest x of the four
    // corners, so the order of the corners does not matter.
    const auto span = [](const SceneObject& object) {
        const std::array<Vector3, 4> corners = object.Get<UiRect>()->WorldCorners();
        const auto [left, right] = std::ranges::minmax(corners, {}, [](const Vector3& corner) { return corner.x; });
        return std::pair(left.x, right.x);
    };
    const auto [listLeft, listRight] = span(replays.Object().GetInChildren<ScrollingArea>()->Object());
    for (const Ref<ReplayLeadeboardItem>& row : replays.Rows()) {
        const auto [left, right] = span(row->Object());
        // The 0.01 allows for rounding in the float positions.
        EXPECT_GE(left, listLeft - 0.01F) << row->Object().Path();
        EXPECT_LE(right, listRight + 0.01F) << row->Object().Path();
    }
}

TEST_F(Scores, APlayerAndACorporationAreFoundByPartOfTheirNames) {
    Open();
    player.Tap(window->searchButton);
    const Ref<SearchView> view = window->searchView;
    player.Tap(view->playerSearchButton);
    EXPECT_TRUE(view->form->IsActiveSelf()) << "an empty field is not searched for";
    // Checked on the station's side as well: the form staying open alone would not show that no
    // request was sent.
    EXPECT_EQ(sandbox.station.Received(Opcode::PlayerSearch).size(), 0);

    player.Fill(*view->playerField, "ar");
    player.Tap(view->playerSearchButton);
    player.WaitUntil("players", [&] { return view->resultsPage->IsActiveSelf(); });
    const auto& rows = view->results->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), SearchView::Limit);
    // The match may lie inside a name, in any case: "ar" finds Marisol.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return row->usernameDisplay->UserId() == "Marisol"; }));
    player.Screenshot("search");
    // A name on a board row opens that player's profile, which Escape closes again.
    const std::string first = rows.front()->usernameDisplay->UserId();
    player.Tap(rows.front()->usernameDisplay);
    player.WaitFor<Users::UserProfilePopup>();
    EXPECT_EQ(Users::UserProfilePopup::UserId, first);
    player.Back();
    player.WaitUntilGone<Users::UserProfilePopup>();

    player.Tap(view->backButton);
    // The results page is hidden again here, so the next wait for it can only end with the new
    // results.
    EXPECT_TRUE(view->form->IsActiveSelf());
    player.Fill(*view->corporationField, "guild");
    player.Tap(view->corporationSearchButton);
    player.WaitUntil("corporations", [&] { return view->resultsPage->IsActiveSelf(); });
    // The word must fit exactly one corporation of the sandbox, the allied one.
    ASSERT_EQ(view->results->Rows().size(), 1);
    const auto& found = *view->results->Rows().front();
    EXPECT_EQ(found.allianceDisplay->AllianceId(), Sandbox::World::AlliedCorporation);
    EXPECT_FALSE(found.usernameDisplay->Object().IsActiveSelf());
    player.Tap(found.allianceDisplay);
    player.WaitFor<CorporationProfilePopup>();
    player.Back();
    player.WaitUntilGone<CorporationProfilePopup>();

    player.Tap(view->backButton);
    player.Fill(*view->playerField, "Nadie aquí");
    player.Tap(view->playerSearchButton);
    player.WaitUntil("no players", [&] { return view->resultsPage->IsActiveSelf(); });
    // A search that finds nobody still turns to the results page, which then shows its empty
    // notice in place of rows.
    EXPECT_TRUE(view->results->emptyResult->IsActiveSelf());
    EXPECT_TRUE(view->results->Rows().empty());
}

TEST_F(Scores, ASearchAnsweredAfterTheTabWasLeftAndShownAgainIsDropped) {
    Open();
    player.Tap(window->searchButton);
    const Ref<SearchView> view = window->searchView;
    sandbox.station.StaySilent(Opcode::PlayerSearch);
    player.Fill(*view->playerField, "ar");
    player.Tap(view->playerSearchButton);
    EXPECT_TRUE(view->IsLoading());

    // Leaving the tab and coming back resets the view to its empty form while the request is still
    // on its way.
    player.Tap(window->stationButton);
    player.Tap(window->searchButton);
    EXPECT_TRUE(view->form->IsActiveSelf());
    sandbox.station.Resume(Opcode::PlayerSearch);
    // Time for the held reply to reach the client; only then do the checks show that it was
    // dropped.
    player.Wait(0.5);
    EXPECT_TRUE(view->form->IsActiveSelf()) << "the old search's names came over the empty form";
    EXPECT_FALSE(view->resultsPage->IsActiveSelf());
}

} // namespace Com::Brenmoor::Talvane::Windows
