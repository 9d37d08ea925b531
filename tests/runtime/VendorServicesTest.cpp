/*
 * Puts fakes in place of the vendor services and checks the managers above them: retries at
 * start-up, push tokens and achievements. The services sit in shared slots, so a fake has to be
 * installed before the manager that uses it runs. The game services are a strict mock, which turns
 * a call that nobody expected into a failure.
 */
#include "platform/services/VendorServices.h"

#include "platform/Configuration.h"
#include "platform/services/GameServices.h"
#include "platform/services/PushService.h"
#include "platform/services/ServicesCore.h"
#include "runtime/AchievementManager.h"
#include "runtime/NotificationManager.h"
#include "runtime/ServicesHelper.h"
#include "support/runtime/RuntimeTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

struct FlakyCore final : ServicesCore {
    /// Fails by throwing and by completing in turn.
    void Initialise(const std::string& environment, Completion onComplete) override {
        EXPECT_EQ(environment, "production");
        // With two failures set, the first attempt throws, the second completes with an error and
        // the third succeeds with an empty result. The caller has to cope with both ways of
        // failing.
        if (++attempts > failures) {
            onComplete(std::nullopt);
        } else if (attempts % 2 == 1) {
            throw std::runtime_error("offline");
        } else {
            onComplete("offline");
        }
    }

    int failures = 0;
    int attempts = 0;
};

struct FakePush final : PushService {
    // Nothing is delivered on registration; the callback is kept so that a test can send tokens
    // when it likes.
    void Register(std::function<void(const std::string&)> onToken) override { deliver = std::move(onToken); }

    std::function<void(const std::string&)> deliver;
};

struct MockGameServices : GameServices {
    MOCK_METHOD(bool, IsAvailable, (), (const, override));
    MOCK_METHOD(void, Initialise, (const GameServicesOptions&), (override));
    MOCK_METHOD(void, SignIn, (std::function<void(bool)>), (override));
    MOCK_METHOD(std::optional<std::string>, UserName, (), (const, override));
    MOCK_METHOD(std::string, ServerAuthCode, (), (const, override));
    MOCK_METHOD(void, RequestServerAuthCode, (std::function<void(std::string)>), (override));
    MOCK_METHOD(void, ReportScore, (const std::string&, std::int64_t), (override));
    MOCK_METHOD(void, RaiseProgress, (const std::string&, int), (override));
    MOCK_METHOD(void, Unlock, (const std::string&), (override));
    MOCK_METHOD(void, ShowAchievements, (), (override));
    MOCK_METHOD(void, ShowLeaderboard, (const std::string&), (override));
    // A plain override and not a mocked one, so that the managers may ask at any time without an
    // expectation under the strict mock.
    bool IsSignedIn() const override { return signedIn; }

    bool signedIn = false;
};

template <class Fake, class Service>
Fake& Install(std::shared_ptr<Service>& slot) {
    // The slot owns the fake. The returned reference holds as long as nothing else is put into the
    // slot, and the cast is valid because the object was made as this type one line before.
    slot = std::make_shared<Fake>();
    return static_cast<Fake&>(*slot);
}

using Services = RuntimeTest;

TEST_F(Services, TheCoreIsTriedEveryTwoSecondsUntilItStarts) {
    auto& core = Install<FlakyCore>(VendorServices::Current().core);
    core.failures = 2;
    int released = 0;
    ServicesHelper::Init();
    ServicesHelper::AwaitServicesInit([&] { ++released; });

    // The attempts fall at about 0, 2 and 4 seconds: two before 3.9, the third before 4.9. Ten
    // more seconds add none, so a success ends the retries, and the waiting callback is released
    // once.
    Advance(3.9);
    EXPECT_EQ(core.attempts, 2);
    EXPECT_EQ(released, 0);
    Advance(1);
    EXPECT_EQ(released, 1);
    Advance(10);
    EXPECT_EQ(core.attempts, 3);
    // One log line for each failed attempt, whether it threw or completed with an error.
    EXPECT_EQ(log.Take("offline"), 2);
}

TEST_F(Services, APushTokenIsAnnouncedOnceAndNeverLogged) {
    // This is from the start of the fixture, before a push service was installed, so the check has
    // to come first.
    EXPECT_TRUE(log.Contains("Push notification is not available"));

    const auto& push = Install<FakePush>(VendorServices::Current().push);
    SceneObject::Create("Notifications").Add<NotificationManager>();
    std::vector<std::string> announced;
    const ScopedSubscription listener =
        NotificationManager::OnTokenUpdate.Add([&](const std::string& token) { announced.push_back(token); });
    // The repeated token must not be announced again. The names share the prefix "token-", which
    // the log is searched for at the end.
    for (const char* token : {"token-1", "token-1", "token-2"}) {
        push.deliver(token);
    }

    EXPECT_THAT(announced, testing::ElementsAre("token-1", "token-2"));
    EXPECT_EQ(NotificationManager::Token(), "token-2");
    EXPECT_FALSE(log.Contains("token-"));
}

TEST(Achievements, AreCappedSentOnlyWhenSignedInAndNeverFail) {
    Configuration::SetCurrent(
        {.gameServicesIds = {{"battles", "B"}, {"fleets", "F"}, {"intro", "I"}, {"battleLeaderboard", "L"}}});
    const auto services = std::make_shared<testing::StrictMock<MockGameServices>>();
    VendorServices::Current().gameServices = services;
    // Nobody is signed in and no call is expected yet, so anything that reached the service here
    // would fail the test.
    AchievementManager::UnlockIntroAchievement();
    AchievementManager::ShowAchievements();
    EXPECT_FALSE(AchievementManager::ShowLeaderboard());
    EXPECT_FALSE(AchievementManager::HasLeaderboard());

    services->signedIn = true;
    EXPECT_CALL(*services, ShowLeaderboard("L"));
    EXPECT_TRUE(AchievementManager::HasLeaderboard());
    EXPECT_TRUE(AchievementManager::ShowLeaderboard());
    // Progress is capped: 120 battles are sent as 50. The calls with 0 fleets and a score of -5
    // have no expectation and must therefore be swallowed by the manager.
    EXPECT_CALL(*services, RaiseProgress("B", 50));
    EXPECT_CALL(*services, RaiseProgress("F", 3));
    EXPECT_CALL(*services, ReportScore("L", 12));
    // The exception must stop inside the manager, or it would end the test before the calls that
    // follow.
    EXPECT_CALL(*services, Unlock("I")).WillOnce(testing::Throw(std::runtime_error("offline")));
    AchievementManager::IncrementBattleAchievement(120);
    AchievementManager::IncrementFleetsAchievement(0);
    AchievementManager::IncrementFleetsAchievement(3);
    AchievementManager::ReportBattleScore(-5);
    AchievementManager::ReportBattleScore(12);
    AchievementManager::UnlockIntroAchievement();
    // The configuration above has no id for this achievement, so nothing may be sent.
    AchievementManager::UnlockLegendaryAchievement();

    // The slot outlives the test. Giving it back its default leaves the local pointer as the last
    // known owner, so the mock is destroyed, and its expectations checked, at the end of this
    // test.
    VendorServices::Current().gameServices = VendorServices::Unavailable().gameServices;
}

} // namespace

} // namespace Com::Brenmoor::Talvane
