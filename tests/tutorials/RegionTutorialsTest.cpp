/*
 * Checks when the important tutorials count as complete by changing the sign-in, the station's age
 * and one stored key in turn. With a young station signed in, the chat tutorial has to be viewed
 * first.
 */
#include "client/managers/StationManager.h"
#include "model/Clock.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "support/ui/GameViewTest.h"
#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {
namespace {

class ImportantTutorials : public GameViewTest {};

} // namespace

TEST_F(ImportantTutorials, WaitForTheChatOnlyWhileAYoungStationIsSignedIn) {
    Preferences::Remove("Tutorial_ViewChat");
    EXPECT_TRUE(TutorialBehaviour::ImportantTutorialsComplete()) << "nothing waits before the game view is ready";

    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    EXPECT_FALSE(TutorialBehaviour::ImportantTutorialsComplete());
    // An age of exactly TutorialDays already counts as older.
    StationManager::station->dateAdded = Clock::UtcNow().AddDays(-TutorialBehaviour::TutorialDays);
    EXPECT_TRUE(TutorialBehaviour::ImportantTutorialsComplete()) << "an older station is past needing them";

    // The station is made young again, so that the stored key alone can account for the answer.
    StationManager::station->dateAdded = DateTime::UtcNow();
    Preferences::SetInt("Tutorial_ViewChat", 1);
    EXPECT_TRUE(TutorialBehaviour::ImportantTutorialsComplete());
}

} // namespace Com::Brenmoor::Talvane
