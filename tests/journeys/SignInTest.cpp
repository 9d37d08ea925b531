/*
 * Plays the client's way from its start to the home view against a sandboxed backend:
 * registration, the kinds of login, lost connections, outages and what each leaves behind. A test
 * first shapes the sandbox (accounts, status record, the station's answers) and then starts the
 * client, so that the first requests already meet that state. From there it acts through the
 * player's taps and typing, and checks the views, the requests the station received, the log and
 * the stored session. The last part runs one recovery test over a table of faults, which are
 * switched on before the start and off once the retry view counts down.
 */
#include "client/ClientManager.h"
#include "client/web/ApiClient.h"
#include "engine/render/Display.h"
#include "platform/AppFolders.h"
#include "platform/UrlOpener.h"
#include "platform/services/VendorServices.h"
#include "runtime/FocusManager.h"
#include "sandbox/web/WebServer.h"
#include "startup/signin/LoadingView.h"
#include "startup/signin/SessionViews.h"
#include "startup/signin/WaitingViews.h"
#include "support/journeys/JourneyTest.h"
#include "support/platform/IsolatedDevice.h"
#include "support/platform/SeparateStarts.h"
#include "ui/controls/ExternalImage.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GenericPopup.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SignIn : public JourneyTest {
protected:
    // The default patience suits a plain login; a test passes more where the client may still be
    // waiting out a pause between attempts.
    void WaitForHome(double patienceSeconds = Player::PatienceSeconds) {
        player.WaitUntil("the home view", WorldController::IsViewingHome, patienceSeconds);
    }

    // Waiting for the message first keeps the tap from coming before the popup, and makes each
    // call a check of the wording too.
    void DismissPopup(std::string_view message) {
        player.WaitForText(message);
        player.Tap("Accept");
    }

    // Starts the client itself, so it replaces Start() and must come after the accounts and
    // services a test needs. It expects no remembered session, since "Sign In" is tapped on the
    // registration screen.
    Ref<LoginView> OpenLogin() {
        Start();
        player.Tap("Sign In");
        return player.WaitFor<LoginView>();
    }

    // The index counts the logins the station has received, from 0; at() throws if there were
    // fewer. An empty result means that the login named no codex.
    std::optional<std::string> CodexHashOfLogin(std::size_t index) const {
        const MessageDictionary meta =
            sandbox.station.Received(Opcode::Auth).at(index).Required<MessageDictionary>("meta");
        return meta.Optional<std::string>("codexHash");
    }
};

TEST_F(SignIn, ANewPlayerIsRefusedBadAndTakenNamesAndThenReachesHome) {
    sandbox.accounts.Register("Taken");
    Start();
    const Ref<RegisterView> view = player.WaitFor<RegisterView>();
    player.Screenshot("register");
    EXPECT_THAT(player.Find<AuthWindow>()->buildInfoLabel->Text(),
                testing::MatchesRegex("unknown v[0-9.]+( <i>DEVELOPMENT</i>)?"));

    // All three get the same answer for different reasons: the empty name and "Al" are shorter
    // than 3, while "Ann_Lee" has a fitting 7 characters but an underscore.
    for (const char* name : {"", "Al", "Ann_Lee"}) {
        player.Fill(*view->usernameField, name);
        player.Tap(view->registerButton);
        DismissPopup("3 to 16 characters");
    }
    EXPECT_THAT(sandbox.vendors.analytics, Contains(HasSubstr(R"("reason":"username")")));

    // This name passes the rules of form, so the refusal has to come from the accounts, where it
    // was registered above.
    player.Fill(*view->usernameField, "Taken");
    player.Tap(view->registerButton);
    DismissPopup(RequestError::UsernameTaken.description.value());

    // Blanks at the ends are dropped and a run of them inside becomes one, so the name arrives as
    // "Ann Lee".
    player.Register(" Ann   Lee ");
    EXPECT_EQ(ClientManager::Username(), "Ann Lee");
    EXPECT_FALSE(player.Find<AuthView>());
}

TEST_F(SignIn, TheBackButtonDismissesTheErrorPopup) {
    Start();
    const Ref<RegisterView> view = player.WaitFor<RegisterView>();
    player.Fill(*view->usernameField, "Al");
    player.Tap(view->registerButton);
    player.WaitForText("3 to 16 characters");
    // Back may take only the popup: the same view's field is filled again below, without a new
    // start.
    player.Back();
    player.WaitUntil("the popup to go", [] { return !GenericPopup::IsOpen(); });
    player.Fill(*view->usernameField, "Alba");
    player.Tap(view->registerButton);
    player.WaitUntil("the home view", WorldController::IsViewingHome);
}

TEST_F(SignIn, AnAccentedNameIsTakenInItsPlainLetters) {
    Start();
    const Ref<RegisterView> view = player.WaitFor<RegisterView>();
    player.Tap(view->usernameField);
    // Typed letter by letter instead of filled in, so that the accents pass through the field's
    // own handling of typed input.
    player.TypeLetters("Épée Zoë");
    player.PressKey(Key::Enter);
    EXPECT_EQ(view->usernameField->GetText(), "Epee Zoe");
    player.Tap(view->registerButton);
    player.WaitUntil("the home view", WorldController::IsViewingHome);
    EXPECT_EQ(ClientManager::Username(), "Epee Zoe");
}

TEST_F(SignIn, TheScreenFitsOtherShapesAndShowsTheServersNotice) {
    Start();
    // At a height of 720, a width of 900 gives 5:4 (1.25) and 1680 gives 21:9 (2.33).
    for (const auto& [name, width] : {std::pair{"register-5x4", 900}, {"register-21x9", 1680}}) {
        Display::SetSize(width, 720);
        player.Screenshot(name);
        EXPECT_TRUE(player.CanTap(player.Find<RegisterView>()->loginButton->Object()));
    }

    const Ref<ExternalImage> notice = player.Find<AuthWindow>()->loginNotices.at(0);
    EXPECT_FALSE(notice->IsShown());
    sandbox.content.loginImage = sandbox.content.news.at(0).image;
    Display::SetSize(1280, 720);
    // The status record is remembered for a minute, so loading it any sooner could bring back the
    // one without the image.
    player.Wait(60);
    StatusLoader::LoadStatus();
    player.WaitUntil("the notice", [&] { return notice->IsShown(); });
    player.Screenshot("register-notice");
}

TEST_F(SignIn, TheTermsLeadToTheirPages) {
    Start();
    const Ref<BaseTextDisplay> terms = player.WaitFor<RegisterView>()->termsText;
    // The text is a single display, so the offset picks the spot of the link within it. A change
    // to the wording or the layout can move the link away from there.
    player.TapAt(player.PositionOf(terms->Object()) + Vector2(60, 9));
    EXPECT_THAT(OpenedUrls(), ElementsAre(sandbox.web.Url("/terms")));
}

TEST_F(SignIn, ALinkThatNoProgramOpensSaysSoWithItsAddress) {
    // The launcher reports failure at once. The address must then reach both the player and the
    // log.
    UrlOpener::SetLauncher([](const std::string&, const std::function<void(bool)>& onOutcome) { onOutcome(false); });
    Start();
    const Ref<BaseTextDisplay> terms = player.WaitFor<RegisterView>()->termsText;
    player.TapAt(player.PositionOf(terms->Object()) + Vector2(60, 9));
    const std::string url = sandbox.web.Url("/terms");
    player.WaitForText("Could not open " + url);
    player.Screenshot("link-failed");
    EXPECT_TRUE(log.Contains("Could not open " + url));
}

TEST_F(SignIn, ASecondStartNeedsNoInputAndAForgottenSessionEndsAtRegistration) {
    // Only what is stored on the device passes from one start to the next. The first two keep the
    // sandbox's world there as well; the third does not, so its fresh world knows nothing of the
    // session that the client still holds.
    RunAsSeparateStarts({
        [this] {
            sandbox.KeepWorldIn(AppFolders::Data());
            Start();
            player.Register("Ann");
        },
        [this] {
            sandbox.KeepWorldIn(AppFolders::Data());
            Start();
            WaitForHome();
            EXPECT_EQ(ClientManager::Username(), "Ann");
        },
        [this] {
            // Without a session left over from the second start, reaching registration would prove
            // nothing.
            ASSERT_TRUE(ApiClient::HasValidSession());
            Start();
            player.WaitFor<RegisterView>();
        },
        [] { EXPECT_FALSE(ApiClient::HasValidSession()); },
    });
}

TEST_F(SignIn, ADroppedConnectionSignsInAgainWithTheCodexItHolds) {
    StartAtHome();
    // The silence comes before the drop, so that the new login hangs at its last step and the
    // loading view stays up to be read.
    sandbox.station.StaySilent(Opcode::Auth);
    sandbox.station.DropConnections();
    const Ref<LoadingView> loading = player.WaitFor<LoadingView>();
    player.Screenshot("loading");
    EXPECT_FALSE(WorldController::IsViewingHome());
    // Finished steps are grey and the current one is white.
    EXPECT_EQ(loading->loadingMessage->Text(), "<color=#555555>Loading Game Status..</color>\n"
                                               "<color=#555555>Loading Account..</color>\n"
                                               "<color=#555555>Connecting To Server..</color>\n"
                                               "<color=#FFFFFF>Login With Server..</color>");

    sandbox.station.Resume(Opcode::Auth);
    WaitForHome();
    // The first login had no codex to name. The second names the hash of the one in memory.
    EXPECT_EQ(CodexHashOfLogin(0), std::nullopt);
    EXPECT_EQ(CodexHashOfLogin(1), sandbox.world.codex->Hash);
}

TEST_F(SignIn, AServerThatFallsSilentIsLeftAndSignedInAgainOnceItSpeaks) {
    StartAtHome();
    sandbox.station.StaySilent();
    // The limit is 10 seconds of silence: after 8 the player is still at home, and within 5 more
    // the loading view must be up.
    player.Wait(8);
    EXPECT_TRUE(WorldController::IsViewingHome());
    player.WaitFor<LoadingView>(5);
    player.Screenshot("silent-server");
    EXPECT_TRUE(log.Contains("Connection ended: nothing has arrived for 10 seconds"));

    // However long it stays silent, the client keeps trying by itself.
    player.Wait(40);
    EXPECT_FALSE(WorldController::IsViewingHome());
    sandbox.station.Resume();
    WaitForHome(60);
    // One login from the start and at least two since the silence began, so the client did not
    // stop after a single retry.
    EXPECT_GE(sandbox.station.Received(Opcode::Auth).size(), 3);
}

TEST_F(SignIn, AStreamOutOfStepIsLeftAndThePlayerIsBackAtHomeWithoutInput) {
    StartAtHome();
    sandbox.station.FallOutOfStep();
    // Past the 10 seconds allowed for silence and short of the 15 allowed without a completed
    // frame, so it is the second limit that ends the connection, by second 18 at the latest.
    player.Wait(13);
    EXPECT_TRUE(WorldController::IsViewingHome());
    EXPECT_EQ(sandbox.station.Received(Opcode::Auth).size(), 1);
    player.WaitUntil(
        "the second login", [this] { return sandbox.station.Received(Opcode::Auth).size() == 2; }, 5);
    EXPECT_TRUE(log.Contains("no frame has been completed for 15 seconds"));

    WaitForHome();
    player.Screenshot("back-in-step");
    EXPECT_TRUE(ClientManager::IsConnectedAndLoggedIn());
}

TEST_F(SignIn, AnEmailAndTheRightPasswordOpenTheAccount) {
    sandbox.accounts.Link(sandbox.accounts.Register("Bea").Id(), "emailAddress", "bea@example.org", "secret");
    const Ref<LoginView> view = OpenLogin();
    player.Fill(*view->emailInput, "bea@example.org");
    player.Fill(*view->passwordInput, "wrong");
    player.Screenshot("login");
    player.Tap(view->loginButton);
    DismissPopup("Invalid");

    // Only the password is filled in again: the refusal must leave the view and its email address
    // as they were.
    player.Fill(*view->passwordInput, "secret");
    player.Tap(view->loginButton);
    WaitForHome();
    EXPECT_EQ(ClientManager::Username(), "Bea");
}

TEST_F(SignIn, ALinkCodeMayBeTypedWithDashesAndBlanks) {
    const std::string code = sandbox.accounts.CreateLinkCode(sandbox.accounts.Register("Bea").Id());
    player.Tap(OpenLogin()->codeLoginButton);
    const Ref<CodeLoginView> view = player.WaitFor<CodeLoginView>();
    player.Fill(*view->codeField, "123");
    player.Screenshot("link-code");
    player.Tap(view->loginButton);
    DismissPopup("Invalid Link Code");

    // A code "abcdefgh" would be typed as "abcd - efgh".
    player.Fill(*view->codeField, code.substr(0, 4) + " - " + code.substr(4));
    player.Tap(view->loginButton);
    WaitForHome();
    EXPECT_EQ(ClientManager::Username(), "Bea");
}

TEST_F(SignIn, ThePlatformReportsACancelAndAMissingCodeBeforeItLogsIn) {
    sandbox.accounts.Link(sandbox.accounts.Register("Bea").Id(), "googlePlayId", "bea-code");
    // A reference, so each change below applies to the next tap on the same open login view.
    Sandbox::ScriptedGameServices& platform = sandbox.vendors.gameServices;
    OpenLogin();

    platform.acceptsSignIn = false;
    player.Tap("Google Play");
    DismissPopup("Could not connect to Google Play.\nInvalid login");

    platform.acceptsSignIn = true;
    platform.authCode = "";
    player.Tap("Google Play");
    DismissPopup("Client could not get an auth code");

    platform.authCode = "bea-code";
    player.Tap("Google Play");
    WaitForHome();
    EXPECT_EQ(ClientManager::Username(), "Bea");
}

TEST_F(SignIn, TheDemosGamingAccountSignsInAsItsOwnPlayer) {
    sandbox.PrepareDemo();
    OpenLogin();
    player.Tap("Google Play");
    WaitForHome();
    EXPECT_EQ(ClientManager::Username(), sandbox.vendors.gameServices.userName);
}

TEST_F(SignIn, WithoutGameServicesThePlatformLoginEndsAsACancelledOne) {
    // Replaced before the client starts. The missing services must end in the same message as a
    // cancelled sign-in, with the login choices shown again.
    VendorServices::Current() = VendorServices::Unavailable();
    const Ref<LoginView> view = OpenLogin();
    player.Tap("Google Play");
    DismissPopup("Could not connect to Google Play.\nInvalid login");
    EXPECT_TRUE(view->loginContainer->IsActiveSelf());
}

TEST_F(SignIn, AnOfflineGameIsWaitedForWithoutConnecting) {
    // With a remembered session the client could log in at once, so the absence of logins below is
    // due to the offline record alone.
    Remember();
    sandbox.content.online = false;
    Start();
    player.WaitForText(sandbox.content.offlineMessage);
    player.Screenshot("offline");

    // The record is remembered for a minute, however often the view asks.
    sandbox.content.online = true;
    player.Wait(55);
    EXPECT_TRUE(player.Find<OfflineView>());
    EXPECT_THAT(sandbox.station.Received(Opcode::Auth), IsEmpty());
    WaitForHome();
}

TEST_F(SignIn, AnOutdatedClientIsSentToTheStoreAndChecksAgainAfterTwoMinutes) {
    Remember();
    // Puts the higher version in place and keeps the client's own for later.
    const std::string ownVersion = std::exchange(sandbox.content.version, "99.0");
    Start();
    player.Tap("Update");
    player.Screenshot("new-version");
    EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=com.brenmoor.talvane"));

    sandbox.content.version = ownVersion;
    // Five seconds short of the two minutes, the view must still be there; the next check then
    // finds the matching version.
    player.Wait(115);
    EXPECT_TRUE(player.Find<NewVersionView>());
    WaitForHome();
}

TEST_F(SignIn, ALoginThatTheStationRejectsWipesTheSession) {
    Remember();
    // This particular error ends the session. A refusal without it, as in the outage table below,
    // leads to a retry with the session kept.
    sandbox.station.Refuse(Opcode::Auth, RequestError::InvalidLogin);
    Start();
    player.WaitFor<RegisterView>();
    EXPECT_FALSE(ApiClient::HasValidSession());
    EXPECT_TRUE(ClientManager::IsDisconnected());
}

TEST_F(SignIn, OnlyALongPauseRestartsTheFlow) {
    player.Tap(OpenLogin()->codeLoginButton);
    const auto pause = [this](double seconds) {
        FocusManager::TryChangePause(true);
        player.Wait(seconds);
        FocusManager::TryChangePause(false);
    };
    // The limit lies between the two pauses: 10 seconds leave the code view open, 11 bring the
    // flow back to the login view.
    pause(10);
    EXPECT_TRUE(player.Find<CodeLoginView>());
    pause(11);
    EXPECT_TRUE(player.Find<LoginView>());
}

/// A way in which one of the loading steps can fail, and its end.
struct Outage {
    const char* name;
    // Called with true before the start and with false to end the fault. A plain function pointer,
    // so the table's lambdas cannot capture anything.
    void (*set)(Sandbox::Backend& sandbox, bool isDown);
    // Text of an error that the fault is expected to log; null where the test announces none.
    const char* loggedError = nullptr;
};

// GoogleTest finds this by its argument's namespace and uses it to show the parameter by name.
void PrintTo(const Outage& outage, std::ostream* stream) {
    *stream << outage.name;
}

void AnswerWith(Sandbox::Backend& sandbox, bool isDown, const std::string& path, Sandbox::WebResponse response) {
    isDown ? sandbox.web.Answer(path, std::move(response)) : sandbox.web.Resume(path);
}

const Outage Outages[] = {
    {"SilentStatus",
     [](auto& sandbox, bool isDown) { isDown ? sandbox.web.StaySilent("/status") : sandbox.web.Resume("/status"); }},
    {"StatusWithoutAVersion",
     [](auto& sandbox, bool isDown) {
         // The record says the game is online, so it is the version without a number that has to
         // stop the client.
         AnswerWith(sandbox, isDown, "/status", {.body = R"({"online":true,"offlineMessage":"","version":"new"})"});
     }},
    {"FailingAccountService",
     [](auto& sandbox, bool isDown) { AnswerWith(sandbox, isDown, "/v1/account/me", {.status = 500}); },
     "HTTP status 500"},
    {"RefusedConnection", [](auto& sandbox, bool isDown) { sandbox.station.SetOnline(!isDown); }},
    {"RefusedLogin",
     [](auto& sandbox, bool isDown) {
         isDown ? sandbox.station.Refuse(Opcode::Auth) : sandbox.station.Resume(Opcode::Auth);
     }},
    {"SilentLogin",
     [](auto& sandbox, bool isDown) {
         isDown ? sandbox.station.StaySilent(Opcode::Auth) : sandbox.station.Resume(Opcode::Auth);
     }},
    {"LoginWithoutAnAccount",
     [](auto& sandbox, bool isDown) {
         // Setting the handler again replaces it: the one made with false leaves the reply alone,
         // which ends the fault.
         sandbox.station.On(Opcode::Auth, [isDown](Sandbox::Request& request) {
             if (isDown) {
                 request.reply = {};
             }
         });
     }},
    {"LoginWithAnAccountThatIsNotText",
     [](auto& sandbox, bool isDown) {
         sandbox.station.On(Opcode::Auth, [isDown](Sandbox::Request& request) {
             if (isDown) {
                 // The account is a dictionary where text is expected, so the login itself is
                 // answered but its content cannot be read.
                 request.reply = {{"account_id", MessageDictionary{{"id", "Ann"}}}};
             }
         });
     },
     "The account named by opcode 3 cannot be read"},
};

class SignInOutage : public SignIn, public testing::WithParamInterface<Outage> {};

TEST_P(SignInOutage, LeadsToTheRetryViewAndRecoversByItself) {
    Remember();
    GetParam().set(sandbox, true);
    Start();
    // A silent server must first run into the client's own time limit, hence the long patience.
    // Catching the countdown at 2 seconds leaves time to end the fault before the next attempt.
    player.WaitUntil(
        "a countdown", [this] { return player.Find<RetryView>() && player.Sees("2 sec"); }, 60);
    if (GetParam().loggedError) {
        ExpectError(GetParam().loggedError);
    }

    // Nothing is tapped from here on, so reaching home shows that the countdown itself starts the
    // next attempt and that the session outlived the fault.
    GetParam().set(sandbox, false);
    WaitForHome();
}

// A new entry in the table becomes a test of its own without further changes.
INSTANTIATE_TEST_SUITE_P(, SignInOutage, testing::ValuesIn(Outages));

} // namespace

} // namespace Com::Brenmoor::Talvane::Startup
