#include "windows/social/scores/ScoresWindow.h"

#include "base/Format.h"
#include "sandbox/world/World.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/CorporationIconName.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/scores/BattleReplayLeaderboardView.h"
#include "windows/social/scores/LeagueClassLeaderboardList.h"
#include "windows/social/scores/ScoresCorporationRecentView.h"
#include "windows/social/scores/ScoresStationView.h"
#include "windows/social/scores/SearchView.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

class Scores : public JourneyTest {
protected:
    Ref<ScoresWindow> Open() {
        StartAtHome();
        player.Tap(player.WaitFor<Startup::GameMenu>()->leaderboardButton);
        window = player.WaitFor<ScoresWindow>();
        return window;
    }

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
        return std::ranges::any_of(view->Rows(), [](const auto& row) { return row->usernameDisplay->UserId() == "Ann"; });
    };
    EXPECT_TRUE(ownRow());
    EXPECT_GT(view->maxPages, 1);

    const int page = view->currentPage;
    if (view->CanGoForward()) {
        player.Tap(window->forwardButton);
    } else {
        player.Tap(window->backButton);
    }
    player.WaitUntil("another page", [&] { return view->currentPage != page && !view->Rows().empty(); });
    EXPECT_FALSE(ownRow());
    EXPECT_EQ(TextOf(window->pageText), Format("{0}/{1}", view->currentPage + 1, view->maxPages));
}

} // namespace Com::Brenmoor::Talvane::Windows
