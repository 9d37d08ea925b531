/*
 * Checks the home screen's banners, its progress popups and its list of pending duels in a
 * signed-in game view. The fixture puts both views on one canvas; a test then changes flags,
 * preferences or the running event, or pushes a server message, and advances the clock before it
 * reads the labels. Popups that wait are kept in NotificationFlags, so a test can tell from a flag
 * whether its popup is still to come.
 */
#include "client/managers/EventManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/PvPChallengeManager.h"
#include "model/Clock.h"
#include "platform/Preferences.h"
#include "sandbox/wire/RecordWriters.h"
#include "support/ui/GameViewTest.h"
#include "ui/alerts/AlertTemplates.h"
#include "ui/alerts/PersonalAlertView.h"
#include "ui/alerts/StaticAlertManager.h"
#include "ui/kit/Kit.h"
#include "ui/text/Translation.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/pvp/PvPChallengeWindow.h"
#include "windows/social/pvp/PvPTemplates.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using testing::HasSubstr;

class HomeBanners : public GameViewTest {
protected:
    HomeBanners() {
        const Node column = Column({MenuBanners().Bind(banners), PendingDuels().Bind(duels)});
        Instantiate(CanvasScreen(Depth::Hud, {column.Padding(2).At(Anchor::TopLeft)}));
    }

    void Challenge(const std::string& id, const std::string& attacker, const std::string& defender) {
        // The duel expires two minutes ahead of the test clock, so it outlasts the two seconds
        // that the duel test advances.
        const PvPChallengeRequest duel{._id = id,
                                       .attacker = attacker,
                                       .defender = defender,
                                       .expireAt = Clock::UtcNow() + TimeSpan::FromMinutes(2)};
        Push(Opcode::Challenge, {{"pvpChallenge", Sandbox::ToMessage(duel)}});
    }

    Ref<StaticAlertManager> banners;
    Ref<PersonalAlertView> duels;
};

} // namespace

// An event and unread news compete for one place: the news flag is set from the start, yet its
// banner stays inactive until the event banner has gone.
TEST_F(HomeBanners, TheEventBannerTakesThePlaceOfTheNews) {
    SignIn();
    Advance(3);
    ASSERT_TRUE(NotificationFlags::HasNewsAlert());
    EXPECT_THAT(banners->gameEventAlert->label->Text(), testing::StartsWith("EVENT ACTIVE\n"));
    EXPECT_FALSE(banners->newsAlert->IsActiveAndEnabled());
    EXPECT_TRUE(banners->secureAlert->IsActiveSelf());

    // Ending the event at the present moment puts its end in the past by the next check, two
    // seconds later. The banner then reports the end before it disappears.
    EventManager::CurrentEvent()->endAt = Clock::UtcNow();
    Advance(2);
    EXPECT_EQ(banners->gameEventAlert->label->Text(), "EVENT ENDED");

    Advance(120, 5);
    EXPECT_FALSE(banners->gameEventAlert->IsActiveAndEnabled());
    Screenshot("ui-banners-news");
    EXPECT_TRUE(banners->newsAlert->IsActiveAndEnabled());
    EXPECT_EQ(banners->newsAlert->label->Text(),
              "LATEST NEWS:\n" + Translation::TranslateString(sandbox.content.news.front().title));
}

TEST_F(HomeBanners, ProgressPopupsWaitForAQuietSecondEach) {
    SignIn();
    GenericPopup::Open("Busy", "", "OK");
    NotificationFlags::DroneLevelUp = {.message = "Level 4"};
    NotificationFlags::AchievementProgress = {.achievement_id = "miner"};
    // Two seconds would be time enough for a popup to open, as the test after this one shows, but
    // an open popup holds both messages back.
    Advance(2);
    EXPECT_EQ(GenericPopup::instance->titleText->Text(), "Busy");

    GenericPopup::Close();
    Advance(3);
    EXPECT_EQ(GenericPopup::instance->messageText->Text(), "Level 4");
    // The flag is cleared for the popup that opened, while the achievement stays set and waits for
    // its own turn.
    EXPECT_FALSE(NotificationFlags::DroneLevelUp);
    EXPECT_TRUE(NotificationFlags::AchievementProgress);
}

TEST_F(HomeBanners, AYoungStationsPopupsWaitUntilItHasBeenShownTheChat) {
    // Without this preference a new player's popups are held back. Setting it later releases the
    // same flag, which shows that the message was delayed and not dropped.
    Preferences::Remove("Tutorial_ViewChat");
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    NotificationFlags::DroneLevelUp = {.message = "Level 4"};
    Advance(3);
    EXPECT_FALSE(GenericPopup::IsOpen());
    EXPECT_TRUE(NotificationFlags::DroneLevelUp) << "kept for later";

    Preferences::SetInt("Tutorial_ViewChat", 1);
    Advance(2);
    EXPECT_EQ(GenericPopup::instance->messageText->Text(), "Level 4");
}

TEST_F(HomeBanners, EachPendingDuelNamesTheOtherPlayer) {
    const std::string self = SignIn().Id();
    // The player is the defender in one duel and the attacker in the other, so the label has to
    // pick the opposite side each time.
    Challenge("received", "Vega#12", self);
    Challenge("sent", self, "Orin#7");
    Advance(2);
    Screenshot("ui-banners");
    ASSERT_EQ(duels->PvPItems().Count(), 2);
    EXPECT_THAT(duels->PvPItems().All()[0]->usernameText->Text(), HasSubstr("Vega"));

    Windows::PvP::RegisterPvPWindows();
    Tap(duels->PvPItems().All()[0]);
    const auto windows = Scene::FindAll<Windows::PvP::PvPChallengeWindow>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->ChallengeId(), "received");

    PvPChallengeManager::SetCancelled("received");
    // No time passes after the cancellation, so the list has to drop the entry at once.
    ASSERT_EQ(duels->PvPItems().Count(), 1);
    EXPECT_THAT(duels->PvPItems().All()[0]->usernameText->Text(), HasSubstr("Orin"));
}

} // namespace Com::Brenmoor::Talvane
