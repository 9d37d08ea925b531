/*
 * Checks the controls that start something outside themselves: the production timer, the link, the
 * support mail and the share button. Each test shows one control in a panel, taps it and looks at
 * what came out, such as a click count, an opened address or a shared picture. The timer depends
 * on the signed-in station, so its test changes the station, publishes it and then reads the
 * button. After a reported click the timer waits until its owner calls Answered.
 */
#include "ui/kit/Actions.h"
#include "base/Strings.h"
#include "model/Clock.h"
#include "model/station/Station.h"
#include "support/platform/IsolatedDevice.h"
#include "support/ui/GameViewTest.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Kit.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using testing::HasSubstr;

class Actions : public GameViewTest {
protected:
    // Binds the node to a reference of the type asked for and runs two steps, so the control is
    // laid out before a test taps it.
    template <class T>
    Ref<T> Show(Node node) {
        Ref<T> control;
        Instantiate(Panel(node.Bind(control)));
        Step(2);
        return control;
    }
};

} // namespace

TEST_F(Actions, TheProductionTimerFollowsItsJobAndChecksThePrice) {
    const auto timer = Show<TimerCollectDisplay>(ProductionTimer().Width(560));
    timer->Set(QueueType::UpgradeModule);
    int collected = 0;
    timer->OnClickCollect.Add([&] { ++collected; });
    EXPECT_EQ(timer->buttonLabel->Text(), "Pending");

    Station& station = SignIn().station;
    const DateTime now = Clock::UtcNow();
    // The job began an hour ago and ends in three, so one of four hours has passed and the bar
    // stands at 0.25.
    station.production.upgrade = {{now - TimeSpan::FromHours(1), now + TimeSpan::FromHours(3)}, ModuleType::ShipYard};
    station.inventory["credits"] = 1'000'000;
    Publish();
    Step(2);
    Screenshot("ui-production");
    EXPECT_NEAR(timer->progressBar->value, 0.25, 1e-3);
    ASSERT_GT(timer->CreditCost(), 0);
    // A tap right after the price appears is ignored, so a player cannot spend credits with a tap
    // meant for what stood there before. The same tap counts once the hold time is over.
    Tap(timer->button);
    EXPECT_EQ(collected, 0) << "the speed-up has only just come up";
    Advance(GenericButton::SpendingHoldSeconds);
    Tap(timer->button);
    EXPECT_EQ(collected, 1);
    // Until the owner has the reply, whatever the station or the clock does.
    Publish();
    Advance(1.5);
    Tap(timer->button);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(timer->button->CurrentState(), GenericButton::State::Disabled);
    // Only this call makes the button usable again; the published station and the time that passed
    // before it did not.
    timer->Answered();
    EXPECT_EQ(timer->button->CurrentState(), GenericButton::State::Enabled);

    station.inventory["credits"] = 0;
    Publish();
    // Waiting out the hold time again makes sure that the missing credits refuse the tap and not
    // the hold.
    Advance(GenericButton::SpendingHoldSeconds);
    Tap(timer->button);
    log.Take("CreditRequiredPopup");
    EXPECT_EQ(collected, 1) << "the player cannot pay";

    // With its job gone the timer is complete, and a collect needs no hold. Of the two quick taps
    // only the first is reported.
    station.production.upgrade.reset();
    Publish();
    EXPECT_EQ(timer->timeText->Text(), "Complete");
    EXPECT_EQ(timer->button->CurrentState(), GenericButton::State::Highlight);
    Tap(timer->button);
    Tap(timer->button);
    EXPECT_EQ(collected, 2) << "a collect spends nothing, but still waits for its reply";
    timer->Answered();
    EXPECT_EQ(timer->button->CurrentState(), GenericButton::State::Highlight);
}

TEST_F(Actions, ALinkOpensItsPage) {
    Tap(Show<ExternalLinkButton>(LinkButton("Terms", "https://example.com/terms", "terms")));
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.com/terms"));
}

TEST_F(Actions, TheSupportMailIsFilledInAndEscaped) {
    Tap(Show<SupportButton>(SupportMailButton()));

    ASSERT_EQ(OpenedUrls().size(), 1);
    // The body starts with three line breaks and a row of 16 equals signs. After that no bare
    // space, plus or ampersand may occur, so a space has to be written as %20.
    EXPECT_THAT(OpenedUrls()[0],
                testing::MatchesRegex("mailto:[^?]*\\?body=%0A%0A%0A(%3D){16}%0ADebug%20information[^ +&]*"));
    EXPECT_THAT(OpenedUrls()[0], HasSubstr("Main%20Ping%3A%20-1%0ABattle%20Ping%3A%20-1%0A"));
}

TEST_F(Actions, SharingHidesThePanelWhileTheScreenIsCaptured) {
    const auto share = Show<GenericShareButton>(ShareButton("Victory"));
    share->hideSelf = share->captureScreen = true;
    bool wasHidden = false;
    // Looks at the panel during the click itself, because it is back by the time the test can
    // check it from outside.
    share->Get<GenericButton>()->OnClick.Add([&] { wasHidden = !share->container->IsActiveSelf(); });

    Tap(share);
    Advance(1);

    EXPECT_TRUE(wasHidden);
    EXPECT_EQ(sandbox.vendors.shareSheet.shown.size(), 1);
    EXPECT_TRUE(share->container->IsActiveSelf());
}

} // namespace Com::Brenmoor::Talvane
