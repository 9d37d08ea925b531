/*
 * Checks the queue of short messages that GameAlertManager shows over the game: how many appear at
 * once, in which order, for how long, and what a tap does. Tests add messages after signing in,
 * advance the clock and compare the visible texts. Showing() also holds messages that are waiting
 * or hidden, so Toast finds those by position, while Shown leaves out whatever is not active.
 */
#include "base/Strings.h"
#include "client/managers/NewsManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/text/Markup.h"
#include "model/Inventory.h"
#include "platform/UrlOpener.h"
#include "support/ui/GameViewTest.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toasts : public GameViewTest {
protected:
    // Throws when the position is beyond the end. A Ref kept from here turns false once its toast
    // has been destroyed, which the tests use to check removal.
    static Ref<BasicGameAlert> Toast(int position) { return GameAlertManager::instance->Showing().at(position); }

    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const Ref<BasicGameAlert>& toast : GameAlertManager::instance->Showing()) {
            if (toast->IsActiveAndEnabled()) {
                texts.push_back(toast->message->Text());
            }
        }
        return texts;
    }
};

} // namespace

TEST_F(Toasts, FiveShowAndTheRestWaitTheirTurn) {
    // Added before sign-in, this message is dropped, as it does not turn up among the texts below.
    GameAlertManager::Add({}, "Before the game view is ready");
    SignIn();
    // The first text has two lines, of which the toast shows just the first.
    for (const char* text : {"1\nsecond line", "2", "3", "4", "5", "6", "7"}) {
        GameAlertManager::Add({}, text);
    }
    const Ref<BasicGameAlert> first = Toast(0);

    Advance(3.8);
    EXPECT_THAT(Shown(), ElementsAre("1", "2", "3", "4", "5"));
    const float top = first->Get<UiRect>()->AnchoredPosition().y;
    // 7.6 seconds after the start the first five have made way for the last two, which are gone in
    // turn by 8.2.
    Advance(3.8);
    EXPECT_THAT(Shown(), ElementsAre("6", "7"));
    EXPECT_FALSE(first);
    EXPECT_NEAR(Toast(0)->Get<UiRect>()->AnchoredPosition().y, top, 1) << "it should have glided to the top";
    Advance(0.6);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Toasts, ATapRunsTheActionOnceAndRemovesTheToast) {
    SignIn();
    int runs = 0;
    // Each kind of item gets a toast of its own, so these two take positions 0 and 1 and the mail
    // lands at 2.
    GameAlertManager::AddItemRewards(Inventory{{"credits", 12500}, {"ore", 300}});
    GameAlertManager::Add(
        "mailicon",
        "{@Vega#12}: Meet us at the northern gate with every ship you can spare, and bring the repair drones",
        [&] { ++runs; });
    Advance(1);
    Screenshot("ui-toasts");
    EXPECT_THAT(Shown().at(0), testing::StartsWith("+12,500 "));

    const Ref<BasicGameAlert> mail = Toast(2);
    Tap(mail);
    // The second tap comes before any further time has been advanced, when the toast may still be
    // leaving, and must not run the action again.
    Tap(mail);
    Advance(1);

    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(mail);
    EXPECT_EQ(Shown().size(), 2);
}

TEST_F(Toasts, PriorityOrdersThemAndOneThatNeverShowsIsStillDestroyed) {
    SignIn();
    for (const char* text : {"Hidden", "Plain", "Urgent"}) {
        GameAlertManager::Add({}, text);
    }
    // The positions are read before the clock advances, while the list is still in the order of
    // adding. Once the priorities have been applied, Toast(2) could be another message.
    const Ref<BasicGameAlert> hidden = Toast(0);
    // A negative priority keeps a toast from appearing at all, but it still has to be destroyed
    // within the five seconds that follow.
    hidden->priority = -1;
    Toast(2)->priority = 1;

    Advance(1);
    EXPECT_THAT(Shown(), ElementsAre("Urgent", "Plain"));
    Advance(4);
    EXPECT_FALSE(hidden);
}

TEST_F(Toasts, OneThatWaitsWhileOthersShowKeepsItsAction) {
    SignIn();
    int runs = 0;
    GameAlertManager::Add({}, "News", [&] { ++runs; });
    Advance(1);
    GameAlertManager::Add({}, "Urgent");
    Toast(1)->priority = 1;
    // With room for one, the higher priority pushes out "News", which has already been visible for
    // a second.
    GameAlertManager::instance->maxDisplay = 1;
    Advance(1);
    ASSERT_THAT(Shown(), ElementsAre("Urgent"));

    // "News" is back 5.5 seconds after it was added, longer than a toast normally stays, so its
    // wait has not used up its time.
    Advance(3.5);
    ASSERT_THAT(Shown(), ElementsAre("News"));
    Tap(Toast(0));
    EXPECT_EQ(runs, 1);
}

TEST_F(Toasts, UnreadNewsIsAnnouncedOnceAfterTheFirstMinute) {
    SignIn();
    Advance(55, 1);
    ASSERT_TRUE(NewsManager::HasNews());
    EXPECT_THAT(Shown(), IsEmpty());

    // The announcement appears between 55 and 62 seconds after sign-in. Ten seconds later it has
    // left and has not been repeated.
    Advance(7, 1);
    EXPECT_THAT(Shown(), ElementsAre("News Available"));
    Advance(10, 1);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Toasts, AnAddressThatNoProgramOpensIsShownAsItIsWritten) {
    SignIn();
    // The launcher reports failure through its callback, so Open still returns true and the
    // failure shows up as a toast.
    UrlOpener::SetLauncher([](const std::string&, const std::function<void(bool)>& onOutcome) { onOutcome(false); });
    const std::string hostile[] = {
        "https://a.test/<b>bold</b>",
        "https://a.test/</color><size=200>huge",
        "https://a.test/<link=\"internal/battle/1\">trap</link>",
        "https://a.test/{T:Title_Error}",
        "https://a.test/{V:a}",
        "https://a.test/?to={@Ann}&from={#Acme}&by={_Xeno}",
    };
    for (const std::string& url : hostile) {
        ASSERT_TRUE(UrlOpener::Open(url)) << url;
    }
    Advance(1);
    Screenshot("toast-link-markup");
    // Six messages exceed the five that are visible at once, but Showing() counts the waiting one
    // too.
    ASSERT_EQ(GameAlertManager::instance->Showing().size(), std::size(hostile));
    for (std::size_t position = 0; position < std::size(hostile); ++position) {
        const StyledText shown = ParseMarkup(Toast(static_cast<int>(position))->message->Text());
        // U+2060 is the invisible word joiner, which the displayed text may contain between
        // characters. Without it the text must match the address exactly.
        EXPECT_EQ(Strings::Replace(StripMarkup(Toast(static_cast<int>(position))->message->Text()), "\u2060", ""),
                  "Could not open " + hostile[position]);
        // One run and no links mean that nothing in the address took effect as style, link or
        // placeholder.
        EXPECT_EQ(shown.runs.size(), 1U) << hostile[position];
        EXPECT_TRUE(shown.links.empty()) << hostile[position];
    }
}

} // namespace Com::Brenmoor::Talvane
