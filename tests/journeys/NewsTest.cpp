/*
 * Taps through the news window's tabs and the guide as a player would, in a game joined to a
 * sandbox server, and checks the labels, the button states and the notification flags that follow.
 * Whatever an account or a server answer must hold is arranged before StartAtHome where a test
 * needs it, and the fixture's helpers then open windows from the home menu. Content can come later
 * than the window that shows it, so tests wait for a named condition before they read it. The
 * first test and the guide's tests also depend on the order of visits, because seeing a page
 * clears its flag or its suggestion.
 */
#include "windows/social/news/NewsWindow.h"

#include "client/managers/NewsManager.h"
#include "client/managers/NotificationFlags.h"
#include "engine/render/Display.h"
#include "model/events/GoalEventEntry.h"
#include "model/events/LeaderboardItem.h"
#include "model/station/Stats.h"
#include "net/client/Opcode.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/World.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/ExternalImage.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "windows/economy/inventory/InventoryWindow.h"
#include "windows/social/events/GoalEventWindow.h"
#include "windows/social/guide/GuideWindow.h"
#include "windows/social/missions/MissionsWindow.h"
#include "windows/social/news/EventItem.h"
#include "windows/social/news/EventListView.h"
#include "windows/social/news/NewsItem.h"
#include "windows/social/news/NewsView.h"
#include "windows/social/news/RoadmapView.h"
#include "windows/social/scores/ScoresCorporationRecentView.h"
#include "windows/social/scores/ScoresWindow.h"
#include "windows/social/self/StatsView.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace News;

using Flags = NotificationFlags;

class News : public JourneyTest {
protected:
    // Looked up at each call instead of kept, so the helpers also work after other windows have
    // come and gone. The wait lets a call follow straight on a Back().
    Ref<Startup::GameMenu> Menu() { return player.WaitFor<Startup::GameMenu>(); }

    Ref<NewsWindow> OpenNews() {
        player.Tap(Menu()->newsButton);
        return player.WaitFor<NewsWindow>();
    }

    Ref<GuideWindow> OpenGuide() {
        player.Tap(Menu()->guideButton);
        return player.WaitFor<GuideWindow>();
    }

    // Searches by type, not by position, because the list changes as suggestions are dealt with.
    // Callers use the result at once, so the type has to be in the list.
    Ref<GuideItem> Suggestion(const Ref<GuideWindow>& guide, GuideType type) {
        return guide->guideList->Find([type](const GuideItem& item) { return item.type == type; });
    }

    static std::string TextOf(const Ref<BaseTextDisplay>& label) { return label->Text(); }
};

} // namespace

TEST_F(News, TheNewsEventsRoadmapAndAnAchievementAreSeenAndTheBadgeClears) {
    // A reference to the sandbox's own account, so the check after the collection reads what the
    // server recorded and not what the window shows.
    Sandbox::Account& ann = Remember();
    // Only the first level of the battles is earned.
    ann.station.achievements = {};
    // Wiping the other stats leaves the battles as the one source of a reward, so the count of
    // completed achievements can reach 0 at the end.
    ann.station.stats = {};
    ann.station.stats[Stats::TotalBattles] = 30;
    StartAtHome();
    // The starting point for the last line of the test, where the same button must have fallen
    // back from Highlight to Enabled.
    EXPECT_EQ(Menu()->newsButton->CurrentState(), GenericButton::State::Highlight);

    const Ref<NewsWindow> window = OpenNews();
    const Ref<NewsView> news = window->newsView;
    player.WaitUntil("the news", [&] { return TextOf(news->pageText) == "1/3"; });
    // Page 1 holds the newest post, so there is nothing newer to turn to. On page 3 of 3 the two
    // buttons swap roles.
    EXPECT_EQ(news->newerButton->CurrentState(), GenericButton::State::Disabled);
    // Showing the first page is enough to clear the alert; the older posts have not been opened
    // yet.
    EXPECT_FALSE(Flags::HasNewsAlert());
    player.WaitUntil("the picture", [&] { return news->newsItem->image->IsShown(); });
    player.Screenshot("news");
    // Read before the two taps below, because afterwards the view stands on the oldest post. The
    // title is compared with the running event's card further down.
    const std::string newest = TextOf(news->newsItem->titleText);
    player.Tap(news->olderButton);
    player.Tap(news->olderButton);
    EXPECT_EQ(TextOf(news->pageText), "3/3");
    EXPECT_EQ(news->olderButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(news->newerButton->CurrentState(), GenericButton::State::Enabled);

    player.Tap(window->eventsButton);
    const Ref<EventListView> events = window->eventsView;
    player.WaitUntil("the events", [&] { return events->content->IsActiveSelf(); });
    // The events, the roadmap and the news each have a flag of their own, so each is checked after
    // its own tab has been opened.
    EXPECT_FALSE(Flags::EventActiveFlag.IsAlerting());
    EXPECT_NE(TextOf(events->currentItem->timeText), "");
    // The newest post announces the event that runs, by the name on its card.
    EXPECT_THAT(newest, testing::HasSubstr(TextOf(events->currentItem->titleText)));
    player.Screenshot("news-events");

    player.Tap(window->roadmapButton);
    const Ref<RoadmapView> roadmap = window->roadmapView;
    player.WaitUntil("the roadmap", [&] { return roadmap->scrollArea->Count() == 5; });
    // The label's text is compared with its colour markup included, so a change of colour fails
    // here just as a change of wording does.
    EXPECT_EQ(TextOf(roadmap->scrollArea->All().front()->statusText), "<color=#00FF00>COMPLETED</color>");
    EXPECT_FALSE(Flags::RoadmapUpdateFlag.IsAlerting());
    player.Screenshot("roadmap");

    player.Tap(window->statsButton);
    const Ref<Self::StatsView> stats = window->statsView;
    // The list has to hold a row before front() may be called on it.
    player.WaitUntil("the achievements", [&] { return stats->statsList->Count() > 0; });
    const Ref<Self::StatsListItem> battles = stats->statsList->All().front();
    EXPECT_EQ(battles->Achievement->_id, "battles");
    EXPECT_TRUE(battles->collectObject->IsActiveSelf());
    EXPECT_EQ(TextOf(battles->levelText), "LEVEL 1");
    player.Screenshot("achievements");
    player.Tap(battles->collectButton);
    player.WaitFor<ItemRewardsPopup>();
    // Recorded levels count from 0 while the label counts from 1: collecting "LEVEL 1" stores 0.
    EXPECT_EQ(ann.station.achievements.GetLevel("battles"), 0);
    player.Back();
    player.WaitUntilGone<ItemRewardsPopup>();
    // The row is fetched again through the list instead of through the Ref taken earlier, and the
    // count is tested first so that front() is never called while the list is empty.
    player.WaitUntil("the next level", [&] {
        return stats->statsList->Count() > 0 && TextOf(stats->statsList->All().front()->levelText) != "LEVEL 1";
    });

    // A slow drag upwards brings the last achievements into view.
    const Vector2 middle = Display::Size() / 2.0F;
    // The y axis points up: the drag runs from 150 below the middle to 150 above it, 300 in all.
    player.Drag(middle + Vector2(0, -150), middle + Vector2(0, 150));
    player.Wait(0.5);
    EXPECT_GT(window->scrollingArea->ScrollPositionMulti().y, 0.1F);

    player.Back();
    player.WaitUntilGone<NewsWindow>();
    player.Wait(0.5);
    // Holds only because 30 battles reach the first level and no further; another level waiting to
    // be collected would keep the count, and with it the badge, up.
    EXPECT_EQ(Flags::CompletedAchievementCount(), 0);
    EXPECT_EQ(Menu()->newsButton->CurrentState(), GenericButton::State::Enabled);
}

// Starts from the last page so that the return to the first is a visible change. Without the two
// taps the final checks would pass even if the reload did nothing.
TEST_F(News, AReloadOfTheNewsGoesBackToTheFirstPage) {
    StartAtHome();
    const Ref<NewsView> news = OpenNews()->newsView;
    player.WaitUntil("the news", [&] { return TextOf(news->pageText) == "1/3"; });
    player.Tap(news->olderButton);
    player.Tap(news->olderButton);
    ASSERT_EQ(TextOf(news->pageText), "3/3");
    // Called on the manager while the window stays open, so the view has to follow the new data
    // without being reopened.
    NewsManager::Reload();
    player.WaitUntil("the first page", [&] { return TextOf(news->pageText) == "1/3"; });
    // CurrentPage() counts from 0 and the label from 1, so "1/3" goes with page 0.
    EXPECT_EQ(news->CurrentPage(), 0);
    EXPECT_EQ(news->newerButton->CurrentState(), GenericButton::State::Disabled);
}

TEST_F(News, TheEventsTabShowsThePlayersRankAndScore) {
    // Fifth now, eighth before: three places up.
    const GoalEventEntry standing{
        .score = LeaderboardItem{._id = "Ann", .score = 12345, .rank = 4, .lastN = 7},
        .contribution = 12345,
    };
    // Set before the game starts, so the prepared standing is there whenever the score is first
    // asked for.
    sandbox.station.Answer(Opcode::GetEventScore, {{"eventEntry", Sandbox::ToMessage(standing)}});
    StartAtHome();
    const Ref<NewsWindow> window = OpenNews();
    player.Tap(window->eventsButton);
    const Ref<EventListView> events = window->eventsView;
    // The label ends in "--" until the standing arrives, so the wait is for any other text and the
    // exact value is checked afterwards.
    player.WaitUntil("the standing", [&] { return events->scoreText->OriginalText() != "{T:Event_YourScore} --"; });
    // Ranks are stored from 0: rank 4 is shown as 5, and lastN 7 less rank 4 gives the 3 in the
    // RankUp style. OriginalText() still has the {T:...} keys, so the check doesn't hang on a
    // language.
    EXPECT_EQ(events->rankText->OriginalText(), "{T:Event_YourRank} 5 <style=\"RankUp\">3</style>");
    EXPECT_EQ(events->scoreText->OriginalText(), "{T:Event_YourScore} 12,345");
}

TEST_F(News, TheCurrentEventOpensItsWindowAndClosingItComesBackToTheEvents) {
    StartAtHome();
    const Ref<NewsWindow> window = OpenNews();
    player.Tap(window->eventsButton);
    const Ref<EventListView> events = window->eventsView;
    player.WaitUntil("the events", [&] { return events->content->IsActiveSelf(); });
    ASSERT_EQ(events->viewButton->CurrentState(), GenericButton::State::Enabled);

    player.Tap(events->viewButton);
    const Ref<Events::GoalEventWindow> event = player.WaitFor<Events::GoalEventWindow>();
    player.Tap(event->closeButton);
    player.WaitUntilGone<Events::GoalEventWindow>();
    // The news window is looked up anew, so the check doesn't rely on the Ref from before the
    // event was opened.
    EXPECT_TRUE(player.WaitFor<NewsWindow>()->eventsView->IsActiveAndEnabled()) << "back on the list of events";
}

TEST_F(News, TheEventsAndTheRoadmapReadInSpanishOnTheNarrowestScreen) {
    // 1280 by 1024 is a 5:4 screen. The language is switched before the window opens, so its texts
    // are first shown in Spanish.
    Display::SetSize(1280, 1024);
    StartAtHome();
    Translation::SetCurrentLanguage("ES");
    const Ref<NewsWindow> window = OpenNews();
    player.Tap(window->eventsButton);
    player.WaitUntil("the events", [&] { return window->eventsView->content->IsActiveSelf(); });
    EXPECT_TRUE(Player::Sees("Próximos eventos"));
    player.Screenshot("news-events-5x4-es");

    player.Tap(window->roadmapButton);
    player.WaitUntil("the roadmap", [&] { return window->roadmapView->scrollArea->Count() == 5; });
    player.Screenshot("roadmap-5x4-es");
}

TEST_F(News, EachGuideSuggestionOpensItsWindow) {
    StartAtHome();
    Ref<GuideWindow> guide = OpenGuide();
    // Vectors compare element by element, so the order of the suggestions is checked as well as
    // their presence.
    EXPECT_EQ(guide->Suggestions(), (std::vector{GuideType::NextMission, GuideType::ViewNews, GuideType::OpenCrates}));
    player.Screenshot("guide");

    player.Tap(Suggestion(guide, GuideType::NextMission)->viewButton);
    player.WaitFor<Windows::News::MissionsWindow>();
    // A Ref tests false once its window is gone. That is why the guide is opened afresh for each
    // suggestion, after Back() has returned to the home menu.
    EXPECT_FALSE(guide) << "the missions took the guide's layer";
    player.Back();

    guide = OpenGuide();
    player.Tap(Suggestion(guide, GuideType::OpenCrates)->viewButton);
    EXPECT_EQ(player.WaitFor<Items::InventoryWindow>()->cratesButton->CurrentState(), GenericButton::State::Highlight);
    EXPECT_FALSE(guide) << "the inventory took the guide's layer";
    player.Back();

    guide = OpenGuide();
    player.Tap(Suggestion(guide, GuideType::ViewNews)->viewButton);
    const Ref<NewsWindow> news = player.WaitFor<NewsWindow>();
    EXPECT_TRUE(news->newsView->IsActiveAndEnabled());
    EXPECT_FALSE(guide) << "the news took the guide's layer";
    player.Back();

    guide = OpenGuide();
    // Seeing the news has removed ViewNews and let Achievements in at the end. Missions and crates
    // stay, since opening their windows did not settle them.
    EXPECT_EQ(guide->Suggestions(),
              (std::vector{GuideType::NextMission, GuideType::OpenCrates, GuideType::Achievements}));
    player.Tap(Suggestion(guide, GuideType::Achievements)->viewButton);
    EXPECT_TRUE(player.WaitFor<NewsWindow>()->statsView->IsActiveAndEnabled());
}

TEST_F(News, APlayerWithoutACorporationIsGuidedToTheCorporations) {
    Sandbox::Account& eve = Remember("Eve", Sandbox::AccountKind::NewPlayer);
    // With this mission id and an empty inventory neither NextMission nor OpenCrates is suggested,
    // which leaves room for the corporation.
    eve.station.missions = {._id = 9999};
    eve.station.inventory = {};
    StartAtHome();
    // One look at the news takes ViewNews off the list before the guide is opened.
    OpenNews();
    player.Back();

    const Ref<GuideWindow> guide = OpenGuide();
    EXPECT_EQ(guide->Suggestions(), (std::vector{GuideType::JoinCreateCorporation, GuideType::Achievements}));
    player.Tap(Suggestion(guide, GuideType::JoinCreateCorporation)->viewButton);
    const Ref<ScoresWindow> scores = player.WaitFor<ScoresWindow>();
    EXPECT_TRUE(scores->corporationView->IsActiveAndEnabled());
    // The tab opens even though this player belongs nowhere, and shows the object meant for that
    // case.
    EXPECT_TRUE(scores->corporationView->noCorporation->IsActiveSelf());
}

} // namespace Com::Brenmoor::Talvane::Windows
