/*
 * Checks what outlasts the end of the client, by playing a first start, ending it and looking
 * again in a second. The world is kept in the data folder, and the second start never registers
 * anyone: it has to arrive at the home view with what is stored there. In the mail and mission
 * test the first start also writes the figures it expects to a JSON file, which the second reads
 * back. The fleet test needs no such file, as its region is a fixed one.
 */
#include "battle/screen/GameWindow.h"
#include "client/ClientManager.h"
#include "client/managers/MailManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "support/platform/SeparateStarts.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/controls/forms/FormNumericInput.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/mail/MailboxList.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/missions/MissionsWindow.h"
#include "windows/social/users/BountyPlayerPopup.h"
#include "windows/social/users/UserProfilePopup.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using Users::BountyPlayerPopup;
using Users::UserProfilePopup;

// Both starts compare against this constant, so the text is not among the values saved for the
// second start.
constexpr const char* Letter = "Same time tomorrow, then?";

/// The demo keeps its world in the device's data folder, and each start of the client here is a process of its own.
class Restart : public JourneyTest {
protected:
    // The second start depends on this folder: it signs nobody up and only waits for the home
    // view.
    Restart() { sandbox.KeepWorldIn(AppFolders::Data()); }

    void WaitForHome() { player.WaitUntil("the home view", WorldController::IsViewingHome, 30); }

    // Opens the mailbox from the home menu, taps the row of the given sender and waits until the
    // page shows that conversation. If no row matches, nothing is tapped and the wait for the
    // conversation cannot succeed. The page returned belongs to the mail window, so use it only
    // while that window is open.
    Mail::PlayerMailView& OpenConversation(std::string_view sender) {
        player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
        const Ref<Mail::MailWindow> mail = player.WaitFor<Mail::MailWindow>();
        // The collection is empty until the mailboxes have arrived, and the rows below are gone
        // through only once.
        player.WaitUntil("the mailboxes", [] { return static_cast<bool>(MailManager::mailCollection); });
        Mail::PlayerMailView& page = *mail->playerMailView;
        for (const Ref<Mail::MailboxListItem>& row : page.mailboxList->Rows()) {
            if (row->info.sender_id == sender) {
                player.Tap(row->input);
            }
        }
        player.WaitUntil("the conversation", [&] { return page.viewingSenderId == sender; });
        player.Wait(0.5);
        return page;
    }

    // Takes the last entry of the list as the newest letter. The list must not be empty, and the
    // cast throws if the last entry is not a letter.
    static std::string LastLetter(Mail::PlayerMailView& page) {
        auto& last = dynamic_cast<Mail::MailListItem&>(*page.conversationMailList->mailList->Mails().back());
        return last.messageText->Text();
    }

    // Starts from the home view and ends there: it dispatches a fleet on the mission, has the
    // battle won, returns for the reward and closes what it opened. The mission's id moves on as a
    // result, which the first start asserts later.
    void WinAndCollectAMission() {
        player.Tap("Missions");
        const Ref<News::MissionsWindow> missions = player.WaitFor<News::MissionsWindow>();
        player.Tap(missions->missionsButton);
        player.Tap("DISPATCH FLEET");
        const Ref<DispatchFleetWindow> chooser = player.WaitFor<DispatchFleetWindow>();
        player.Tap(chooser->GetAllInChildren<DispatchFleetItem>().at(0)->dispatchButton);
        player.WaitFor<Battles::GameWindow>();
        player.Wait(2);
        // Looked up only once the battle screen is there, because the battle's id is read from the
        // account's fleet status, and value() throws while there is none.
        const Sandbox::Account& ann = *sandbox.world.FindAccount("Ann");
        // The battle is settled in the sandbox instead of being played out, with the defending
        // side as the loser.
        sandbox.battles.Find(ann.status.battleFleetStatus.value().battleId)->Defeat(BattleSide::Defender);
        player.Tap("Accept");
        WaitForHome();
        player.Tap("Missions");
        player.Tap(player.WaitFor<News::MissionsWindow>()->missionsButton);
        player.Tap("COLLECT");
        player.WaitFor<ItemRewardsPopup>();
        // Two things are open by now, the rewards popup over the missions window, so Back is
        // pressed twice.
        player.Back();
        player.Back();
    }

    /// From the sender's name on a letter of theirs.
    void PlaceBountyOn(std::string_view sender) {
        Mail::PlayerMailView& page = OpenConversation(sender);
        // The conversation's first letter must be one the sender wrote, since the profile opened
        // is that of the name on it.
        player.Tap(dynamic_cast<Mail::MailListItem&>(*page.conversationMailList->mailList->Mails().front()).senderText);
        const Ref<UserProfilePopup> profile = player.WaitFor<UserProfilePopup>();
        // The popup is found before its profile is shown, so the bounty button is tapped only
        // after this wait.
        player.WaitUntil("the profile", [&] { return profile->profileView->Object().IsActiveSelf(); });
        player.Wait(0.5);
        player.Tap(profile->profileView->bountyButton);
        const Ref<BountyPlayerPopup> bounty = player.WaitFor<BountyPlayerPopup>();
        player.Wait(0.5);
        player.Fill(bounty->amountInput->Input(), "1000");
        player.Tap(bounty->submitButton);
        player.WaitForText("Bounty Placed!");
        player.Tap("OK");
        player.WaitUntilGone<BountyPlayerPopup>();
    }

    /// What the first start leaves, for the second to find.
    std::filesystem::path Expected() const { return AppFolders::Data() / "expected.json"; }
};

TEST_F(Restart, WhatThePlayerDidIsKeptAndTheyAreSignedInAgainAsTheSameCommander) {
    // Each start is its own process, so nothing the first keeps in variables or fixture fields
    // reaches the second; only files do.
    RunAsSeparateStarts({
        [this] {
            Start();
            player.Register("Ann");
            WaitForHome();
            player.Wait(FrameSeconds);
            const Sandbox::Account& ann = *sandbox.world.FindAccount("Ann");
            // The veteran's correspondents are their own: one to write to, and an enemy to put a price on.
            const std::string friendly = Correspondent(ann);
            const std::string enemy = EnemyCorrespondent(ann);
            // Both figures are copied now, because the accounts are live and change as the mission
            // is won and the bounty placed.
            const int bountyBefore = sandbox.world.FindAccount(enemy)->station.fleetBounty;
            const int missionBefore = ann.station.missions._id;

            WinAndCollectAMission();
            Mail::PlayerMailView& page = OpenConversation(friendly);
            player.Fill(*page.textInput, Letter);
            player.Tap(page.sendButton);
            player.WaitUntil("the sent letter", [&] { return LastLetter(page) == Letter; });
            player.Back();
            PlaceBountyOn(enemy);

            // Without this the saved id could be the one the account began with, and the second
            // start would prove nothing about the mission.
            ASSERT_GT(ann.station.missions._id, missionBefore);
            // Written last, when all the actions are done. Chips and mission are saved as they
            // stand, while the bounty is computed from the earlier figure: 500 before would be
            // saved as 1500.
            ReplaceFile(Expected(),
                        MessageDictionary{
                            {"chips", ann.station.inventory.CountOf("chips")},
                            {"mission", ann.station.missions._id},
                            {"friendly", friendly},
                            {"enemy", enemy},
                            {"bounty", bountyBefore + 1000},
                        }
                            .ToJson());
        },
        [this] {
            // A file that does not parse stops this start here, since value() throws when there is
            // no result.
            const MessageDictionary expected = MessageDictionary::FromJson(ReadFile(Expected())).value();
            Start();
            WaitForHome();
            EXPECT_EQ(ClientManager::Username(), "Ann");
            const Sandbox::Account& ann = *sandbox.world.FindAccount("Ann");
            EXPECT_EQ(ann.station.inventory.CountOf("chips"), expected.Required<int>("chips"));
            EXPECT_EQ(ann.station.missions._id, expected.Required<int>("mission"));
            EXPECT_EQ(sandbox.world.FindAccount(expected.Required<std::string>("enemy"))->station.fleetBounty,
                      expected.Required<int>("bounty"));

            Mail::PlayerMailView& page = OpenConversation(expected.Required<std::string>("friendly"));
            EXPECT_EQ(LastLetter(page), Letter);
            player.Screenshot("restart-kept");
        },
    });
}

TEST_F(Restart, AFleetLeftInARegionIsStillOutThereAtTheNextStart) {
    RunAsSeparateStarts({
        [this] {
            Start();
            player.Register("Ann");
            WaitForHome();
            {
                // The inner block ends both guards before the client runs on. They go in reverse
                // order, so the transaction is finished while the codex is still lent.
                const Sandbox::World::CodexInUse lent(sandbox.world);
                Sandbox::WorldStore::Transaction change(sandbox.store);
                sandbox.regions.Launch(*sandbox.world.FindAccount("Ann"), 0, "r_delta");
                change.Commit();
            }
            // The launch was made in the sandbox, so the first start goes on until the client
            // knows of the fleet too.
            player.WaitUntil("the fleet out", PlayerStatusManager::HasFleetInSpace);
        },
        [this] {
            Start();
            // The status is empty until the client has heard of a fleet, which counts as not yet
            // and keeps the wait going.
            const auto isOutInDelta = [] {
                const std::optional<RegionFleetStatus> out = PlayerStatusManager::CurrentRegionFleetStatus();
                return out && out->sectorId == "r_delta";
            };
            player.WaitUntil("her fleet where she left it", isOutInDelta, 30);
            // The home screen's Fleet button takes her to it.
            player.Tap("Fleet");
            player.WaitUntil("its region", WorldController::IsViewingRegion, 30);
            EXPECT_TRUE(sandbox.regions.Get("r_delta").FindByOwner("Ann"));
            player.Wait(1);
            player.Screenshot("restart-fleet-out");
        },
    });
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
