/*
 * Opens player profiles the ways a player can, from a chat name, a mail's sender or a name on a
 * replay, and follows the actions offered there through to the requests they send. FromChat and
 * FromMail each start the session themselves, while FromOpenMail carries on in one whose mail
 * window is open or opening; all three end in Loaded. The popup keeps the current user and profile
 * in static members, so the tests can check whom it shows without holding the window. Sent reads
 * the requests that arrived at the sandbox station.
 */
#include "windows/social/users/UserProfilePopup.h"

#include "battle/screen/GameWindow.h"
#include "client/managers/MailManager.h"
#include "client/managers/OnlineStatusManager.h"
#include "client/managers/UserSettingsManager.h"
#include "engine/canvas/UiRect.h"
#include "model/social/OnlineStatus.h"
#include "startup/home/GameMenu.h"
#include "startup/settings/SettingsWindow.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/controls/forms/FormNumericInput.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/chat/ChatItem.h"
#include "windows/social/chat/ChatList.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/mail/MailboxList.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/pvp/PvPChallengeWindow.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"
#include "windows/social/users/BannedUserList.h"
#include "windows/social/users/BountyPlayerPopup.h"
#include "windows/social/users/ReportPlayerPopup.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Windows::Users {
namespace {

/// The veteran Ann among the residents: some talk in the galaxy's channel and have never written to her, and an
/// officer of her corporation has.
class Profiles : public JourneyTest {
protected:
    // Members are initialised before a constructor's body runs, so ann is ready here although she
    // is declared further down.
    Profiles() { ann.station.score = 20'000; }

    // Taps the latest line by that speaker. When there is none it records a failure and returns an
    // empty Ref.
    Ref<UserProfilePopup> FromChat(std::string_view name) {
        StartAtHome();
        const Ref<Chat::ChatPanel> panel = player.WaitFor<Chat::ChatPanel>();
        player.Tap(panel->toggleButton);
        player.Wait(1.5);
        // The newest is in sight, below those that came before: the list is turned back to the latest of theirs.
        const std::vector<Ref<Chat::ChatItem>>& lines = panel->chatList->ChatItems();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if ((*line)->Message().sender_id == name) {
                // The wheel turns only until the name can be tapped, and at most 20 times, which
                // is 4 seconds at 0.2 each, so a line that never comes into sight cannot hang the
                // test.
                for (int turn = 0; !player.CanTap((*line)->sender->Object()) && turn < 20; ++turn) {
                    player.TurnWheel(player.PositionOf(panel->chatList->Object()), 1);
                    player.Wait(0.2);
                }
                player.Tap((*line)->sender);
                return Loaded();
            }
        }
        ADD_FAILURE() << name << " says nothing";
        return {};
    }

    Ref<UserProfilePopup> FromMail(std::string_view sender) {
        StartAtHome();
        player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
        return FromOpenMail(sender);
    }

    // The mailboxes and then the conversation arrive after the window does, so each is waited for
    // before it is read.
    Ref<UserProfilePopup> FromOpenMail(std::string_view sender) {
        const Ref<Mail::MailWindow> mail = player.WaitFor<Mail::MailWindow>();
        player.WaitUntil("the mailboxes", [] { return static_cast<bool>(MailManager::mailCollection); });
        for (const Ref<Mail::MailboxListItem>& row : mail->playerMailView->mailboxList->Rows()) {
            if (row->info.sender_id == sender) {
                player.Tap(row->input);
            }
        }
        Mail::MailList& list = *mail->playerMailView->conversationMailList->mailList;
        // If no row matched the sender, this wait is where the test fails. It also ensures that
        // front() below has a mail to return.
        player.WaitUntil("the conversation", [&] { return !list.Mails().empty(); });
        player.Wait(0.5);
        // The first mail in the conversation is taken to be the sender's own, so tapping its name
        // opens their profile. The cast throws if that entry is not a MailListItem.
        player.Tap(dynamic_cast<Mail::MailListItem&>(*list.Mails().front()).senderText);
        return Loaded();
    }

    // The popup appears before its data does; the profile view becoming active marks the point
    // from which its fields can be read.
    Ref<UserProfilePopup> Loaded() {
        const Ref<UserProfilePopup> popup = player.WaitFor<UserProfilePopup>();
        player.WaitUntil("the profile", [&] { return popup->profileView->Object().IsActiveSelf(); });
        player.Wait(0.5);
        return popup;
    }

    // Returns a copy, so a count or message taken from it does not change as further requests
    // arrive.
    std::vector<MessageDictionary> Sent(Opcode opcode) const { return sandbox.station.Received(opcode); }

    Sandbox::Account& ann = Remember();
    // Must stay below ann: members are initialised in the order of their declaration, and this one
    // is looked up from her account.
    const std::string officer = Correspondent(ann);
};

} // namespace

TEST_F(Profiles, AChatNameOpensTheProfileAndItsMessageButtonStartsTheFirstConversation) {
    const std::string speaker = GalaxySpeaker(ann);
    const Ref<UserProfilePopup> profile = FromChat(speaker);
    EXPECT_EQ(UserProfilePopup::UserId, speaker);
    EXPECT_TRUE(profile->profileView->interactionContainer->IsActiveSelf());
    // Asserted because the next line dereferences the status.
    ASSERT_TRUE(OnlineStatusManager::GetStatus(speaker));
    EXPECT_TRUE(OnlineStatusManager::GetStatus(speaker)->online);
    player.Screenshot("profile");

    player.Tap(profile->profileView->converstionButton);
    const Ref<Mail::MailWindow> mail = player.WaitFor<Mail::MailWindow>();
    Mail::PlayerMailView& page = *mail->playerMailView;
    // With no earlier mail between the two, the list shows a placeholder row under the speaker's
    // name until something is sent.
    player.WaitUntil("the placeholder", [&] { return page.mailboxList->newMailbox->Object().IsActiveSelf(); });
    EXPECT_EQ(page.mailboxList->newMailbox->senderText->Text(), speaker);
    EXPECT_TRUE(player.Sees("NO MAIL"));
    EXPECT_TRUE(page.conversationMailList->noMailContainer->IsActiveSelf());
    EXPECT_TRUE(page.chatContainer->IsActiveSelf());

    player.Fill(*page.textInput, "¿Vienes a la incursión? Te guardo sitio.");
    player.Tap(page.sendButton);
    // The first mail brings the mailbox into being. The page gets its id first and the mail is
    // awaited after that; then the placeholder gives way to an ordinary row.
    player.WaitUntil("the new mailbox", [&] { return page.viewingMailboxId.has_value(); });
    player.WaitUntil("the first mail", [&] { return page.conversationMailList->mailList->Mails().size() == 1; });
    player.Wait(0.5);
    EXPECT_FALSE(page.mailboxList->newMailbox->Object().IsActiveSelf());
    EXPECT_TRUE(std::ranges::any_of(page.mailboxList->Rows(), [&](const Ref<Mail::MailboxListItem>& row) {
        return row->info.sender_id == speaker;
    }));
    EXPECT_FALSE(page.conversationMailList->noMailContainer->IsActiveSelf());
}

TEST_F(Profiles, TheInfoPageIsLaidOutWhenItIsShown) {
    const Ref<UserProfilePopup> popup = FromMail(officer);
    UserProfileInfoView& page = *popup->profileView;
    // A bounty shows a line that was hidden, and the figures grow wider.
    PlayerProfile changed = *UserProfilePopup::Profile;
    // Flips the bounty between none and some, whichever the officer starts with: 0 becomes 12,500,
    // and 300 would become 0.
    changed.fleetBounty = changed.fleetBounty == 0 ? 12'500 : 0;
    changed.score = 987'654'321;
    changed.stats["bt"] = 123'456'789;
    page.Show(changed);

    // Corners are recorded straight after Show and compared again after a forced rebuild. Had Show
    // left any layout pending, the rebuild would move a rect. Inactive rects are included, and
    // placed runs parallel to rects by index.
    const std::vector<Ref<UiRect>> rects = page.GetAllInChildren<UiRect>(Inactive::Include);
    std::vector<std::array<Vector3, 4>> placed;
    for (const Ref<UiRect>& rect : rects) {
        placed.push_back(rect->WorldCorners());
    }
    UiRect::RebuildPending();
    std::vector<std::string> moved;
    for (std::size_t index = 0; index < rects.size(); ++index) {
        if (rects[index]->WorldCorners() != placed[index]) {
            // Paths are collected instead of failing at the first, so one run names every rect
            // that moved.
            moved.push_back(rects[index]->Object().Path());
        }
    }
    EXPECT_THAT(moved, testing::IsEmpty());
}

TEST_F(Profiles, AMailsSenderOpensTheProfileWhoseReplaysPlay) {
    const Ref<UserProfilePopup> profile = FromMail(officer);
    EXPECT_EQ(UserProfilePopup::UserId, officer);
    player.Tap(profile->replayMenuButton);
    UserProfileReplayView& replays = *profile->replayContent->GetInChildren<UserProfileReplayView>();
    player.WaitUntil("the replays", [&] { return !replays.Rows().empty(); });
    EXPECT_EQ(profile->replayMenuButton->CurrentState(), GenericButton::State::Highlight);
    EXPECT_EQ(Sent(Opcode::BattleReplaysGetPlayer).at(0).Required<std::string>("playerId"), officer);
    player.Wait(1);
    player.Screenshot("profile-replays");

    // A name on the row is a link to that player's profile: the first other commander of the officer's first battle.
    // The tap closes this profile and its rows with it, so nothing of the row is read after it.
    const auto& row = *replays.Rows().front();
    std::optional<std::string> other;
    // Pairs each side's names with the controls that show them, index for index, attackers before
    // defenders. Only pointers are copied into the pairs.
    for (const auto& [names, places] : {std::pair(&row.ReplayInfo()->attackers, &row.attackers),
                                        std::pair(&row.ReplayInfo()->defenders, &row.defenders)}) {
        // Testing other first matters: once a name has been tapped, the condition stops before
        // names->size(), and the pass over the defenders ends the same way, so the closed row is
        // not touched.
        for (std::size_t index = 0; !other && index < names->size(); ++index) {
            // If the attackers are the officer and a name starting with an underscore, both are
            // skipped and the search goes on with the first defender.
            if (names->at(index) != officer && !names->at(index).starts_with('_')) {
                // The name is copied before the tap, because the row it comes from goes away with
                // the popup.
                other = names->at(index);
                player.Tap(places->at(index));
            }
        }
    }
    ASSERT_TRUE(other);
    // Loaded alone could be satisfied by the officer's popup before it closes, so the id has to
    // change and the profile arrive first.
    player.WaitUntil("the other's profile",
                     [&] { return UserProfilePopup::Profile && UserProfilePopup::UserId == *other; });
    const Ref<UserProfilePopup> theirs = Loaded();
    player.Tap(theirs->replayMenuButton);
    UserProfileReplayView& their = *theirs->replayContent->GetInChildren<UserProfileReplayView>();
    player.WaitUntil("their replays", [&] { return !their.Rows().empty(); });
    player.Wait(1);
    player.Tap(their.Rows().front()->replayButton);
    player.WaitFor<Battles::GameWindow>(30);
}

TEST_F(Profiles, AReportIsSentWithItsReasonAndABlockIsUndoneFromTheSettings) {
    Ref<UserProfilePopup> profile = FromMail(officer);
    player.Tap(profile->profileView->reportButton);
    Ref<ReportPlayerPopup> report = player.WaitFor<ReportPlayerPopup>();
    player.Wait(0.5);
    player.Tap(report->harrasmentButton);
    // The second tap shows that a reason works as a choice and not as a switch: it stays selected.
    player.Tap(report->harrasmentButton);
    EXPECT_TRUE(report->harrasmentButton->IsSelected());
    EXPECT_FALSE(report->badLanguageButton->IsSelected());
    player.Tap(report->blockSwitch);
    // Blocking takes effect as soon as the switch is tapped, before the report itself is sent.
    EXPECT_TRUE(UserSettingsManager::IsPlayerBlocked(officer));
    player.Screenshot("report-player");

    player.Tap(report->reportButton);
    player.WaitForText("Thank you for your report");
    ASSERT_EQ(Sent(Opcode::ReportPlayer).size(), 1);
    EXPECT_EQ(Sent(Opcode::ReportPlayer).at(0).Required<int>("reason"), 1);
    EXPECT_EQ(Sent(Opcode::ReportPlayer).at(0).Required<std::string>("comment"), "");
    EXPECT_TRUE(Sent(Opcode::BlockPlayer).at(0).Required<bool>("isBlocked"));
    player.Tap("OK");
    profile = Loaded();

    // A refused unblock leaves the switch as the list is: blocked.
    sandbox.station.Refuse(Opcode::BlockPlayer, RequestError::Generic("Not now"));
    player.Tap(profile->profileView->reportButton);
    report = player.WaitFor<ReportPlayerPopup>();
    player.Wait(0.5);
    EXPECT_TRUE(report->blockSwitch->IsSelected());
    // The popup opened anew still has the reason chosen last time.
    EXPECT_TRUE(report->harrasmentButton->IsSelected());
    player.Tap(report->blockSwitch);
    player.Wait(0.5);
    EXPECT_TRUE(report->blockSwitch->IsSelected());
    EXPECT_TRUE(UserSettingsManager::IsPlayerBlocked(officer));
    // Lifted again so that the unblocking from the settings below can go through.
    sandbox.station.Resume(Opcode::BlockPlayer);

    player.Back();
    player.Back();
    player.Tap(player.WaitFor<Startup::GameMenu>()->settingsButton);
    const Ref<Startup::SettingsWindow> settings = player.WaitFor<Startup::SettingsWindow>();
    player.Wait(0.5);
    // The officer is the only one blocked, so the first entry is theirs, and the assertion keeps
    // front() off an empty list.
    ASSERT_EQ(settings->bannedUserList->Count(), 1);
    player.Tap(settings->bannedUserList->All().front()->removeButton);
    player.WaitForText("Unblock " + officer + "?");
    player.Tap("Accept");
    // The entry leaves the list some time after the confirmation, so the block is checked only
    // once the list is empty.
    player.WaitUntil("the empty list", [&] { return settings->bannedUserList->Count() == 0; });
    EXPECT_FALSE(UserSettingsManager::IsPlayerBlocked(officer));
}

TEST_F(Profiles, APlacedBountyShowsOnTheProfileAtOnceAndClosingThePopupAsksAfresh) {
    const std::string enemy = EnemyCorrespondent(ann);
    // Cleared before the session starts, so the profile opens without a bounty and the 1,000 seen
    // later comes from this test alone.
    sandbox.world.FindAccount(enemy)->station.fleetBounty = 0;
    Ref<UserProfilePopup> profile = FromMail(enemy);
    EXPECT_FALSE(profile->profileView->bountyContainer->IsActiveSelf());
    player.Tap(profile->profileView->bountyButton);
    Ref<BountyPlayerPopup> bounty = player.WaitFor<BountyPlayerPopup>();
    player.Wait(0.5);
    EXPECT_EQ(bounty->amountInput->Value(), 50);
    EXPECT_TRUE(player.Sees("TAX: 10%"));
    player.Fill(bounty->amountInput->Input(), "1000");
    player.Screenshot("bounty");

    player.Tap(bounty->submitButton);
    player.WaitForText("Bounty Placed!");
    EXPECT_EQ(Sent(Opcode::PlaceFleetBounty).at(0).Required<int>("amount"), 1000);
    player.Tap("OK");
    player.WaitUntilGone<BountyPlayerPopup>();
    // Placing a bounty closes the profile too, which is why the next one is opened from the mail
    // window that is still there.
    EXPECT_FALSE(Player::Find<UserProfilePopup>());

    // The accepted bounty has dropped the profile from the cache.
    const std::size_t asked = Sent(Opcode::PlayerProfile).size();
    profile = FromOpenMail(enemy);
    // One more request than before proves that the profile was fetched again and not taken from
    // the cache.
    EXPECT_EQ(Sent(Opcode::PlayerProfile).size(), asked + 1);
    // At 10% tax a bounty of 1,000 still shows as 1,000 and not as 900.
    EXPECT_EQ(profile->profileView->bountyAmount->Text(), "1,000") << "the tax is paid on top";
    EXPECT_TRUE(profile->profileView->bountyContainer->IsActiveSelf());

    player.Tap(profile->profileView->bountyButton);
    bounty = player.WaitFor<BountyPlayerPopup>();
    // Closing without placing anything does lead back to the profile, and that return costs a
    // second request.
    player.Tap(bounty->closeButton);
    profile = Loaded();
    EXPECT_EQ(Sent(Opcode::PlayerProfile).size(), asked + 2);
    EXPECT_EQ(profile->profileView->bountyAmount->Text(), "1,000");
}

TEST_F(Profiles, ThePlayersOwnProfileNeedsNoRequestAndOffersNoActions) {
    // Ann answered the officer on an earlier day.
    const std::size_t letters = ann.mail.At(*ann.mailboxes.GetMailboxIdBySender(officer)).size();
    ann.AddMail(officer, {.dateAdded = DateTime::UtcNow().AddMinutes(-3),
                          .sender_id = ann.Id(),
                          .message = "On my way.",
                          .languageCode = "en"});
    StartAtHome();
    player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
    const Ref<Mail::MailWindow> mail = player.WaitFor<Mail::MailWindow>();
    player.WaitUntil("the mailboxes", [] { return static_cast<bool>(MailManager::mailCollection); });
    // FromMail would tap the first mail, which is the officer's, so the way to the conversation is
    // walked here by hand.
    for (const Ref<Mail::MailboxListItem>& row : mail->playerMailView->mailboxList->Rows()) {
        if (row->info.sender_id == officer) {
            player.Tap(row->input);
        }
    }
    Mail::MailList& list = *mail->playerMailView->conversationMailList->mailList;
    // With three earlier letters this waits for four; only then is the last entry sure to be Ann's
    // own.
    player.WaitUntil("the conversation", [&] { return list.Mails().size() == letters + 1; });
    player.Wait(0.5);
    player.Tap(dynamic_cast<Mail::MailListItem&>(*list.Mails().back()).senderText);
    const Ref<UserProfilePopup> own = Loaded();
    EXPECT_EQ(UserProfilePopup::UserId, "Ann");
    EXPECT_FALSE(own->profileView->interactionContainer->IsActiveSelf());
    // Covers the whole session: her profile was shown without any being asked of the station.
    EXPECT_TRUE(Sent(Opcode::PlayerProfile).empty());
}

TEST_F(Profiles, TheDuelButtonSetsUpAChallenge) {
    const std::string speaker = GalaxySpeaker(ann);
    const Ref<UserProfilePopup> profile = FromChat(speaker);
    player.Tap(profile->profileView->pvpButton);
    player.WaitFor<PvP::PvPChallengeWindow>();
    // The challenge window has to carry over the player whose profile it was opened from.
    EXPECT_TRUE(player.Sees(speaker));
}

} // namespace Com::Brenmoor::Talvane::Windows::Users
