/*
 * Drives the research window through a simulated player: a line is picked, started, waited for and
 * collected, and a start is also refused, answered late or made by the station itself. A test
 * calls Open first, since that fills `window`, which Row and Unlock read. The checks compare three
 * places: `ann`, the account as the sandbox holds it; StationManager, the client's own copy; and
 * the rows and views on screen.
 */
#include "windows/economy/research/ResearchWindow.h"

#include "model/codex/ResearchDefinition.h"
#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/research/ResearchScrollItem.h"
#include "windows/economy/research/ResearchUnlockView.h"

namespace Com::Brenmoor::Talvane::Windows::Researchs {
namespace {

/// The veteran with the lab idle. Titans have never been researched, and their parts are at hand.
class ResearchLab : public JourneyTest {
protected:
    // The initialiser of `ann` has run before this body does, so the reference is already bound. A
    // test that wants a research under way sets one afterwards.
    ResearchLab() { ann.station.production.research.reset(); }

    void Open() {
        StartAtHome();
        player.Tap(ModuleLabel("Research Lab", ann, ModuleType::ResearchLab));
        window = player.WaitFor<ResearchWindow>();
    }

    // Searches the top list, then the bottom one, anew at every call, so it still finds a line
    // that has moved to another place. An unknown id records a failure and gives back an empty
    // reference.
    Ref<ResearchScrollItem> Row(std::string_view id) const {
        for (const Ref<ResearchScrollArea>& column : {window->topList, window->bottomList}) {
            if (Ref<ResearchScrollItem> row = column->Find([&](auto& item) { return item.Definition()->_id == id; })) {
                return row;
            }
        }
        ADD_FAILURE() << "No row for " << id;
        return {};
    }

    Ref<ResearchUnlockView> Unlock(std::string_view id) {
        player.Tap(Row(id)->researchButton);
        return player.WaitFor<ResearchUnlockView>();
    }

    Sandbox::Account& ann = Remember();
    Ref<ResearchWindow> window;
};

} // namespace

TEST_F(ResearchLab, ALineIsPickedStartedWaitedForAndCollected) {
    Open();
    player.Screenshot("research");
    const Ref<ResearchUnlockView> unlock = Unlock("titans");
    EXPECT_EQ(unlock->levelText->Text(), "NEW");
    player.Screenshot("research-unlock");

    player.Tap(unlock->researchButton);
    player.WaitUntilGone<ResearchUnlockView>();
    ASSERT_EQ(sandbox.station.Received(Opcode::Research).size(), 1);
    EXPECT_EQ(window->topList->All().front()->Definition()->_id, "titans");
    EXPECT_EQ(Row("corvettes")->researchButton->CurrentState(), GenericButton::State::Disabled);

    // The limit is raised to 900 for this wait because the research has to run its full length.
    player.WaitUntil(
        "the end of the research", [] { return StationManager::station->production.research->IsComplete(); }, 900);
    player.Wait(1);
    player.Tap(Row("titans")->timerCollect->button);
    // Levels are stored from 0 but shown from 1: a line never researched reads "NEW", and stored
    // level 0 reads "LEVEL 1".
    player.WaitUntil("the collected level", [] { return StationManager::station->research.GetLevel("titans") == 0; });
    EXPECT_EQ(Row("titans")->levelText->Text(), "LEVEL 1");
    EXPECT_TRUE(Row("titans")->readyContainer->IsActiveSelf());
}

TEST_F(ResearchLab, TheUnlockViewGoesWithEscapeOrWhenAnyResearchStarts) {
    Open();
    Unlock("jav");
    EXPECT_TRUE(player.Sees("LEVEL 2 > LEVEL 3"));
    player.Back();
    player.WaitUntilGone<ResearchUnlockView>();
    EXPECT_TRUE(window->IsActiveAndEnabled());

    Unlock("titans");
    // Another line than the one in the open view is started, and on the station only; the client
    // hears of it through PushChanges.
    ann.station.production.research = ResearchProduction{{DateTime::UtcNow(), DateTime::UtcNow().AddHours(1)}, "flack"};
    sandbox.station.PushChanges();
    player.WaitUntilGone<ResearchUnlockView>();
    EXPECT_EQ(window->topList->All().front()->Definition()->_id, "flack");
}

TEST_F(ResearchLab, ARefusedStartClosesTheViewAndChangesNothing) {
    Open();
    const Ref<ResearchUnlockView> unlock = Unlock("titans");
    sandbox.station.Refuse(Opcode::Research);
    player.Tap(unlock->researchButton);
    player.WaitUntilGone<ResearchUnlockView>();
    EXPECT_FALSE(StationManager::station->production.research);
    EXPECT_TRUE(Row("titans")->readyContainer->IsActiveSelf());
}

TEST_F(ResearchLab, AStartAnsweredAfterTheViewHasClosedStillStarts) {
    Open();
    const Ref<ResearchUnlockView> unlock = Unlock("titans");
    // Silence has to begin before the tap, so that Back closes the view while the start is still
    // unanswered.
    sandbox.station.StaySilent(Opcode::Research);
    player.Tap(unlock->researchButton);
    player.Back();
    player.WaitUntilGone<ResearchUnlockView>();
    sandbox.station.Resume(Opcode::Research);
    player.WaitUntil("the research", [] { return StationManager::station->production.research.has_value(); });
    EXPECT_EQ(window->topList->All().front()->Definition()->_id, "titans");
}

TEST_F(ResearchLab, TheTimerSendsOneRequestForEachReply) {
    const DateTime now = DateTime::UtcNow();
    // One hour of four has passed, so the timer is still running when the window opens.
    ann.station.production.research = ResearchProduction{{now.AddHours(-1), now.AddHours(3)}, "titans"};
    Open();

    // The timer is handed over as a function, so its row is looked up afresh whenever it is asked
    // for.
    ClickTimerOncePerReply([&] { return Row("titans")->timerCollect; }, Opcode::CollectProduction);
    EXPECT_EQ(ann.station.research.GetLevel("titans"), 0);
}

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
