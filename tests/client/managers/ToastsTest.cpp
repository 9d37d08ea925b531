/*
 * Checks which pushed changes show up as toasts, in order of arrival. An inventory change, two
 * mails and a feed entry go through the client, and the texts are then read from the alert
 * manager.
 */
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "support/client/ManagerTest.h"
#include "support/model/SampleMessages.h"
#include "support/model/SampleRecords.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/InterfaceRoot.h"

namespace Com::Brenmoor::Talvane {
namespace {

using PushedNews = ManagerTest;

TEST_F(PushedNews, GainsMailAndFeedEntriesEachRaiseAToast) {
    CreateInterfaceRoot();
    SignInAsNewPlayer();
    PushKeys({{"codex", SampleCodexMessage()}, {"station", SampleStationMessage()}});
    // The starting point for the gains: credits rise from 200 to 1700, giving "+1,500", while uwcc
    // falls by one and uwcr stays, and neither may raise a toast.
    StationManager::station->inventory = {{"credits", 200}, {"uwcc", 5}, {"uwcr", 5}};

    const MessageDictionary counts{{"credits", 1700}, {"uwcc", 4}, {"uwcr", 5}};
    PushKeys({{"a:setInventory", MessageDictionary{{"i", counts}}}});
    // The two mails differ in their sender alone. They may add no more than one toast between
    // them, as the expected list has three entries, with the credits first and the feed entry
    // last.
    for (const char* sender : {"Bob", "Ann"}) {
        PushKeys({{"newMail", sender}, {"mailboxId", "bob"}, {"mailItem", SampleMessage("MailBoxItem")}});
    }
    PushKeys({{"feedItem", SampleMessage("FeedItem", {{"c", "iconnews"}})}});

    std::vector<std::string> toasts;
    for (const Ref<BasicGameAlert>& toast : GameAlertManager::instance->Showing()) {
        toasts.push_back(toast->message->Text());
    }
    EXPECT_EQ(toasts, (std::vector<std::string>{"+1,500 Name", "ITEMS RECEIVED", "News"}));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
