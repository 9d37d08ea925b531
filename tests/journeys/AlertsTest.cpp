/*
 * Starts the game twice on one device and checks that an alert dismissed in the first start
 * doesn't return in the second. The sandbox keeps its world in the app's data folder, and each
 * step publishes and taps what a player would meet.
 */
#include "platform/AppFolders.h"
#include "support/journeys/JourneyTest.h"
#include "support/platform/SeparateStarts.h"
#include "ui/controls/ExternalImage.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane {
namespace {

class Alerts : public JourneyTest {
protected:
    /// An alert with a picture, which nothing but its one impression keeps from being shown again.
    void Publish(const std::string& title) {
        const MessageDictionary button{{"label", "Got it"}, {"action", "internal/nowhere"}};
        sandbox.content.alerts.push_back({
            {"_id", title},
            {"placements", MessageList{"any"}},
            {"impressionFrequency", 0},
            {"imageUri", sandbox.web.Url("/pictures/bonus.png")},
            {"meta", MessageDictionary{{"title", title},
                                       {"message", "Double rewards in every sector until Monday."},
                                       {"buttons", MessageList{button}}}},
        });
    }
};

TEST_F(Alerts, TheServersAlertIsShownOnceOnADevice) {
    sandbox.KeepWorldIn(AppFolders::Data());
    Publish("Bonus weekend");
    RunAsSeparateStarts({
        [this] {
            StartAtHome();
            player.WaitForText("Bonus weekend");
            player.Screenshot("home-alert");
            EXPECT_TRUE(GenericPopup::instance->image->IsShown());
            player.Tap("Got it");
        },
        [this] {
            // This new alert proves that alerts do arrive in the second start, so the absence of
            // the first isn't for want of any.
            Publish("Raiders sighted");
            StartAtHome();
            player.WaitForText("Raiders sighted");
            player.Tap("Got it");
            // A minute passes with the new alert closed, long enough for the old one to show up
            // behind it.
            Advance(60, 1);
            EXPECT_FALSE(GenericPopup::IsOpen());
        },
    });
}

} // namespace
} // namespace Com::Brenmoor::Talvane
