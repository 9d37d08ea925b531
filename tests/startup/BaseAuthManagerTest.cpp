/*
 * Checks how a shared sign-in answers those who wait for it. HeldSignIn leaves Auth hanging until
 * a test calls EndSignIn, then completes each exchange at once. The exchanges and the callers'
 * callbacks write to the same list, answers, so one comparison shows both what ran and in which
 * order.
 */
#include "startup/BaseAuthManager.h"
#include "support/engine/EngineTest.h"
#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A platform whose sign-in stays under way until the test ends it, and whose exchanges always succeed.
class HeldSignIn final : public BaseAuthManager {
public:
    void Auth() override { ++signInsStarted; }
    bool IsLoggedIn() const override { return isSignedIn; }
    std::optional<std::string> Username() const override { return std::nullopt; }

    void EndSignIn(bool succeeded) {
        // Set before the result is fired, so that whatever runs inside FireResult already reads
        // the new state through IsLoggedIn.
        isSignedIn = succeeded;
        FireResult();
    }

    bool isSignedIn = false;
    int signInsStarted = 0;
    std::vector<std::string> answers;

protected:
    void DoApiLogin(LoginResult result) override {
        answers.push_back("login");
        result(std::nullopt);
    }
    void DoApiLink(LinkResult result) override {
        answers.push_back("link");
        result(true, std::nullopt);
    }
};

class PlatformSignIn : public EngineTest {
protected:
    void LinkAs(std::string caller) {
        platform.AuthAndLink([this, caller](bool success, const std::optional<std::string>& error) {
            platform.answers.push_back(caller + (success ? " linked" : " refused: " + error.value_or("")));
        });
    }

    void LogIn() {
        platform.AuthAndLogin([this](const OptionalError& error) {
            platform.answers.push_back(error ? error->description.value_or("") : "logged in");
        });
    }

    HeldSignIn& platform = SceneObject::Create("Platform").Add<HeldSignIn>();
};

TEST_F(PlatformSignIn, EveryoneWhoAsksDuringASignInIsAnsweredByItInOrder) {
    LinkAs("first");
    LinkAs("second");
    EXPECT_THAT(platform.answers, IsEmpty());

    platform.EndSignIn(true);
    EXPECT_THAT(platform.answers, ElementsAre("link", "first linked", "link", "second linked"));

    // Signed in already, the next goes straight to the exchange.
    const int signIns = platform.signInsStarted;
    LogIn();
    // Compared with the count taken just before, so the test does not depend on how many times
    // Auth ran for the first two callers.
    EXPECT_EQ(platform.signInsStarted, signIns);
    EXPECT_EQ(platform.answers.back(), "logged in");
}

TEST_F(PlatformSignIn, ACancelledSignInRefusesBothWithoutAnExchange) {
    LinkAs("linker");
    LogIn();
    platform.EndSignIn(false);
    // ElementsAre wants the whole list, so the absence of "link" and "login" is what proves that
    // no exchange ran. The two entry points also word the same refusal differently.
    EXPECT_THAT(
        platform.answers,
        ElementsAre(std::string("linker refused: ") + TranslationConsts::AuthFlow_FailedToConnect, "Invalid login"));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
