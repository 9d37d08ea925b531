/*
 * Covers the settings window and what hangs on it: device settings, account settings sent to the
 * station, email linking, the platform's game services, the request for a review and the region
 * ping. The tests tap the controls and then check the place where each setting ends up: the
 * client's static settings, the sandbox account `ann`, or the scripted game services. Conditions
 * such as a refused sign-in or missing services are set before the client starts. RegionSettings
 * starts from a different fixture, because its ping needs a fleet in a region.
 */
#include "client/ClientManager.h"
#include "client/web/ApiClient.h"
#include "platform/AppFolders.h"
#include "platform/services/VendorServices.h"
#include "runtime/FPSManager.h"
#include "runtime/FocusManager.h"
#include "runtime/GameSettings.h"
#include "runtime/StoreRating.h"
#include "runtime/sound/SoundManager.h"
#include "sandbox/vendors/VendorSheet.h"
#include "startup/home/GameMenu.h"
#include "startup/settings/ConnectionViews.h"
#include "startup/settings/EmailLinkWindow.h"
#include "startup/settings/ReviewWindow.h"
#include "startup/settings/SettingsWindow.h"
#include "startup/signin/SessionViews.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/RegionJourney.h"
#include "support/platform/SeparateStarts.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/forms/FormSlider.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Settings : public JourneyTest {
protected:
    // Needs the home menu on screen, as the window is reached through its settings button.
    Ref<SettingsWindow> OpenSettings() {
        player.Tap(player.WaitFor<GameMenu>()->settingsButton);
        return player.WaitFor<SettingsWindow>();
    }
};

TEST_F(Settings, TheDevicesSettingsApplyAtOnceAndOutlastARestart) {
    // The world must be kept too, so that the second start finds the same account and comes up at
    // home.
    sandbox.KeepWorldIn(AppFolders::Data());
    RunAsSeparateStarts({
        [this] {
            StartAtHome();
            // Until the frame rate has been measured for a while, it reads 0.
            player.Wait(11);
            const Ref<SettingsWindow> window = OpenSettings();
            player.Screenshot("settings");
            EXPECT_TRUE(player.Sees("Battle ping: --"));

            player.Tap(window->musicVolumeButton);
            player.Tap(window->battleVoiceButton);
            player.Tap(window->performanceModeSwitch);
            // The mode is on to begin with, so the single tap turns it off.
            EXPECT_FALSE(FPSManager::PerformanceMode());
            const Vector2 handle = player.PositionOf(window->globalVolumeSlider->handle->Object());
            // The drag goes past the slider's left end, where the value stops at 0.
            player.Drag(handle, handle - Vector2(400, 0));
            EXPECT_TRUE(player.Sees("Volume: 0%"));

            player.Tap("Español");
            player.Screenshot("settings-es");
            EXPECT_TRUE(player.Sees("Idioma") && player.Sees("Volumen"));
            EXPECT_FALSE(window->languageEnglishButton->IsSelected());
        },
        [this] {
            StartAtHome();
            const Ref<SettingsWindow> window = OpenSettings();
            player.WaitForText("Idioma");
            // Music was turned off by its own button and the volume by the slider, so the two
            // values are kept apart and checked apart.
            EXPECT_EQ(GameSettings::AudioVolume(), 0);
            EXPECT_EQ(SoundManager::MusicVolume(), 0);
            EXPECT_FALSE(window->battleVoiceButton->IsSelected());
            // This one was never tapped, which shows that the second start did not simply come up
            // with everything off.
            EXPECT_TRUE(window->generalVoiceButton->IsSelected());
        },
    });
}

TEST_F(Settings, ThreeTogglesInASecondSendOnePairOfRequestsEvenAfterTheWindowCloses) {
    Sandbox::Account& ann = Remember();
    ann.settings.callForAid = true;
    StartAtHome();
    const Ref<SettingsWindow> window = OpenSettings();
    // The switch reads the other way round from the setting: with callForAid true it is not
    // selected, and the one tap on it below makes callForAid false.
    EXPECT_FALSE(window->callForAidSwitch->IsSelected());

    player.Tap(window->mailNotificationButton);
    player.Tap(window->corpNotificationsButton);
    player.Tap(window->callForAidSwitch);
    // The window is closed straight after the taps, so the requests have to go out without it. The
    // wait leaves time for them, and for any surplus one that would break the counts.
    player.Back();
    player.Wait(3);

    // Mail and corporation messages share the notification request, and the call for aid goes in
    // the other, so three taps make one of each.
    EXPECT_THAT(sandbox.station.Received(Opcode::UpdateNotificationSettings), SizeIs(1));
    EXPECT_THAT(sandbox.station.Received(Opcode::UpdatePlayerSettings), SizeIs(1));
    EXPECT_FALSE(ann.settings.notifications.mail || ann.settings.notifications.corpMessage || ann.settings.callForAid);
    // Not tapped, so it must come through the shared request unchanged.
    EXPECT_TRUE(ann.settings.notifications.drones);
}

TEST_F(Settings, ALinkedEmailLetsThePlayerLogOutAndBackIn) {
    // The address belongs to another account with another password, so the first attempt to link
    // it is turned down.
    sandbox.accounts.Link(sandbox.accounts.Register("Bea").Id(), "emailAddress", "bea@example.org", "hers");
    StartAtHome();
    OpenSettings();
    player.Tap(player.WaitFor<EmailView>()->connectButton);
    const Ref<EmailLinkWindow> window = player.WaitFor<EmailLinkWindow>();
    // Fills both fields each time, because a refused attempt empties the password.
    const auto submit = [&](const std::string& address) {
        player.Fill(*window->emailInput, address);
        player.Fill(*window->passwordInput, "secret");
        player.Screenshot("email-link");
        player.Tap(window->submitButton);
    };
    submit("bea@example.org");
    player.Tap("Accept");
    EXPECT_EQ(window->passwordInput->GetText(), "");

    player.Tap(window->subscribeTick);
    // The plus sign has to survive unchanged: the same address is looked for on screen, among the
    // subscribers and at the login below.
    submit("ann+game@example.org");
    player.WaitUntilGone<EmailLinkWindow>();
    player.WaitForText("ann+game@example.org");
    // Exactly one entry: the box was ticked only after the refused attempt, so the first address
    // is not among them.
    EXPECT_THAT(sandbox.content.subscribers, ElementsAre("ann+game@example.org"));

    player.Tap("Log Out");
    player.Tap("Accept");
    player.Tap(player.WaitFor<RegisterView>()->loginButton);
    EXPECT_FALSE(ApiClient::HasValidSession());
    const Ref<LoginView> login = player.WaitFor<LoginView>();
    player.Fill(*login->emailInput, "ann+game@example.org");
    player.Fill(*login->passwordInput, "secret");
    player.Tap(login->loginButton);
    player.WaitUntil("the home view", WorldController::IsViewingHome);
    EXPECT_EQ(ClientManager::Username(), "Ann");
    // The settings window was open at the log-out and must not come back with the new session.
    EXPECT_FALSE(player.Find<SettingsWindow>());
}

TEST_F(Settings, ThePlatformsAchievementsNeedItsSignInWhichAlsoLinksTheAccount) {
    Sandbox::ScriptedGameServices& platform = sandbox.vendors.gameServices;
    platform.acceptsSignIn = false;
    StartAtHome();
    OpenSettings();
    player.Tap(player.WaitFor<GooglePlayView>()->connectButton);
    player.WaitForText("Failed to connect");
    player.Tap("Accept");
    player.Tap("Show");
    player.Wait(1);
    // The pause gives a list time to open wrongly. With the sign-in refused, tapping Show must not
    // bring it up.
    EXPECT_EQ(platform.timesShown, 0);

    platform.acceptsSignIn = true;
    // The three states of the list are prepared here: an unlocked entry, one with progress 7 that
    // reads "7/50", and a third left alone, which reads "Locked".
    platform.unlocked.insert("sandbox.ach.intro");
    platform.progress["sandbox.ach.battles"] = 7;
    // Connect is not tapped again: this one tap signs in, links the account and opens the list.
    player.Tap("Show");
    player.WaitForText("Linked");
    EXPECT_EQ(platform.timesShown, 1);
    // The gaming account answers with its own list, over the game.
    player.WaitForText("First Command: Unlocked");
    EXPECT_TRUE(player.Sees("Battle Hardened: 7/50") && player.Sees("Xeno Hunter: Locked"));
    player.Screenshot("platform-achievements");
    player.Tap("Done");
    player.WaitUntil("the list to close", [] { return !Sandbox::VendorSheet::IsShown(); });
}

TEST_F(Settings, WithoutGameServicesThePlatformRowSaysSoAndOffersNoLink) {
    // Replaced before the client starts, so the settings rows are built with no game services
    // there.
    VendorServices::Current().gameServices = VendorServices::Unavailable().gameServices;
    StartAtHome();
    OpenSettings();
    const Ref<GooglePlayView> row = player.WaitFor<GooglePlayView>();
    player.WaitForText("Not on this device");
    player.Screenshot("settings-desktop");
    EXPECT_FALSE(player.CanTap(row->connectButton->Object()));
    // Nor are the platform's achievements offered: there is nothing to show them with.
    const Ref<GooglePlayAchievementButton> achievements = player.WaitFor<GooglePlayAchievementButton>();
    EXPECT_FALSE(player.CanTap(achievements->showButton->Object()));
    EXPECT_TRUE(achievements->unavailableView->IsActiveInHierarchy());
}

TEST_F(Settings, ARegularIsAskedForAReviewOnceHomeIsClearAndDismissingItMeansLater) {
    Remember().station.dateAdded = DateTime::UtcNow() - TimeSpan::FromDays(6);
    StartAtHome();
    FocusManager::SetSessionCount(9);
    OpenSettings();
    Advance(250, 2);
    // The player already qualifies, but the open settings window holds the request back until home
    // is clear.
    EXPECT_FALSE(player.Find<ReviewWindow>());

    player.Back();
    player.WaitFor<ReviewWindow>();
    player.Screenshot("review");
    player.Back();
    player.Wait(3);
    EXPECT_FALSE(player.Find<ReviewWindow>());
    // Dismissed at session 9, the request is due again at session 29, 20 sessions later.
    EXPECT_EQ(StoreRating::AskSessionDelay(), 29);

    FocusManager::SetSessionCount(29);
    player.Tap("Never");
    EXPECT_TRUE(StoreRating::HasGivenReview());
    // "Never" is recorded as a review given and leaves the due session where it was.
    EXPECT_EQ(StoreRating::AskSessionDelay(), 29);
}

class RegionSettings : public Regions::RegionJourney {
protected:
    // Opens the settings, lets the ping be measured for 2 seconds and copies the text before Back
    // closes the window. Those 2 seconds add to the waits of the calling test.
    std::string RegionPing() {
        player.Tap(player.WaitFor<GameMenu>()->settingsButton);
        const Ref<SettingsWindow> window = player.WaitFor<SettingsWindow>();
        player.Wait(2);
        std::string ping = window->regionPingText->Text();
        player.Back();
        return ping;
    }
};

/// The region's connection is held only while its view is shown, and let go two minutes after the player leaves it,
/// though the fleet stays out there.
TEST_F(RegionSettings, TheRegionsPingShowsWhileItsViewHoldsTheConnection) {
    StartInRegion();
    player.Wait(5);
    EXPECT_EQ(RegionPing(), "Region ping: <color=#00FF00>1</color>");

    player.Tap("Station");
    // The first reading comes about 62 seconds after leaving, inside the two minutes. The second
    // comes after about 60 + 2 + 70 + 2 = 134 seconds, when the connection has been let go.
    player.Wait(60);
    EXPECT_EQ(RegionPing(), "Region ping: <color=#00FF00>1</color>");
    player.Wait(70);
    EXPECT_EQ(RegionPing(), "Region ping: --");
    EXPECT_TRUE(ann->status.regionFleetStatus.has_value());
}

// The number shown is the next whole one above the ping, even for a whole ping: 150 and 150.5 both
// read 151. The colour follows the ping itself and not the number shown, so those two differ. Both
// limits belong to the better colour: 150 is still green and 500 still yellow.
TEST(PingLabel, RoundsUpAndColoursByThresholds) {
    EXPECT_EQ(SettingsWindow::PingLabel(150), "<color=#00FF00>151</color>");
    EXPECT_EQ(SettingsWindow::PingLabel(150.5), "<color=#FFEB04>151</color>");
    EXPECT_EQ(SettingsWindow::PingLabel(500), "<color=#FFEB04>501</color>");
    EXPECT_EQ(SettingsWindow::PingLabel(500.1), "<color=#FF0000>501</color>");
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Startup
