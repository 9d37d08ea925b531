/*
 * Plays the mail window as a player would, against a sandbox world whose accounts the tests can
 * read and change directly. A test plants what mail or feed entries it needs, calls Open or
 * OpenTheReport, then taps and waits, and compares the widgets with the account's own data or with
 * the requests that the sandbox station received. The page helpers go through the window reference
 * that Open sets, so they work only after it, and a test that closes and reopens the window
 * assigns that reference again. Network answers and layout arrive over time, so checks follow a
 * wait for a condition or a short pause.
 */
#include "engine/canvas/UiRect.h"
#include "ui/controls/ProgressBars.h"
#include "ui/render/Picture.h"
#include "windows/social/mail/MailWindow.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "base/Strings.h"
#include "battle/screen/GameWindow.h"
#include "client/managers/MailManager.h"
#include "client/managers/MailNotificationCache.h"
#include "client/managers/NotificationFlags.h"
#include "engine/render/Display.h"
#include "engine/text/TextRenderer.h"
#include "model/ships/Ship.h"
#include "model/social/MailBoxCollection.h"
#include "model/station/StationFleet.h"
#include "sandbox/battle/Tally.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/NotificationPip.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "views/WorldController.h"
#include "windows/economy/inventory/ItemScrollArea.h"
#include "windows/social/mail/BattleReportMailItem.h"
#include "windows/social/mail/FleetBattleReportWindow.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailboxList.h"
#include "windows/social/mail/PersonalFeedView.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/mail/RewardsView.h"

#include <gmock/gmock.h>

#include <set>

namespace Com::Brenmoor::Talvane::Windows::Mail {
namespace {

/// The veteran Ann, whose mail holds a battle report, a system letter with items, and conversations with the commanders
/// around her, one of them read already.
class Mailing : public JourneyTest {
protected:
    /// The reports of Ann's battles, oldest first, as the mail lists them.
    const std::vector<MailBoxItem>& Reports() const {
        // The account must already hold a "_battle" mailbox, since its id is dereferenced
        // unchecked. The list is looked up at each call, so a report that a test adds before
        // opening the window counts in the size that the waits compare with.
        return ann.mail.At(*ann.mailboxes.GetMailboxIdBySender("_battle"));
    }

    /// The report of Ann's latest battle, the duel that her letters speak of.
    const BattleReport& MailedReport() const { return Reports().back().battleReport.value(); }
    /// How the report ends for that side, won or lost, as the report's own state says.
    bool WonBy(BattleSide side) const {
        // LoserOf may name no side. Then this is false for attacker and defender alike, and the
        // tests expect the word for defeat on both. With the defender as loser, WonBy(Attacker) is
        // true and WonBy(Defender) is false.
        const std::optional<BattleSide> loser = Sandbox::LoserOf(MailedReport().state);
        return loser && *loser != side;
    }

    /// Who wrote the conversation that Ann has read already.
    std::string ReadAlready() const {
        for (const auto& [id, box] : ann.mailboxes.mailboxes) {
            // Sender ids with a leading underscore, such as "_battle", are not commanders and are
            // passed over. A box counts as read when its last reading is no older than its last
            // message, equal times included.
            if (!box.sender_id.starts_with('_') && box.lastRead >= box.lastMessage) {
                return box.sender_id;
            }
        }
        // Throwing stops the test here, where an empty name would let it go on with no
        // conversation to open.
        throw std::logic_error("Ann has read no conversation");
    }

    // Counts what the account holds, not the rows on screen. Tests take the number before they
    // send, then wait for that number plus one, so calling it after a send would shift the
    // expectation.
    std::size_t LettersFrom(const std::string& sender) const {
        return ann.mail.At(*ann.mailboxes.GetMailboxIdBySender(sender)).size();
    }

    // Goes in by the home menu's mailbox button and leaves the window in the fixture. Whatever
    // should be in the mail from the start has to be added to the account before this call.
    void Open() {
        StartAtHome();
        player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
        window = player.WaitFor<MailWindow>();
        // The window's presence says nothing about its data, so this waits separately until the
        // manager's shared collection is set. The reply test dereferences that collection later.
        player.WaitUntil("the mailboxes", [] { return static_cast<bool>(MailManager::mailCollection); });
    }

    // Dereferences the window each time, so a lambda that calls this while polling reads the page
    // as it is then, not as it was when the wait began.
    PlayerMailView& Page() const { return *window->playerMailView; }
    MailList& Conversation() const { return *Page().conversationMailList->mailList; }

    // Searches the rows on screen by sender id. With no match, ADD_FAILURE marks the test as
    // failed without leaving the function, and an empty reference goes back to the caller.
    Ref<MailboxListItem> RowOf(std::string_view sender) const {
        for (const Ref<MailboxListItem>& row : Page().mailboxList->Rows()) {
            if (row->info.sender_id == sender) {
                return row;
            }
        }
        ADD_FAILURE() << "No mailbox row for " << sender;
        return {};
    }

    void OpenConversation(std::string_view sender) {
        player.Tap(RowOf(sender)->input);
        // The page names its new sender first, and the pause after it gives the mail rows time to
        // fill in. Callers count those rows straight after this returns.
        player.WaitUntil("the conversation", [&] { return Page().viewingSenderId == sender; });
        player.Wait(0.5);
    }

    // Needs a conversation that is open and not empty. The cast is to a reference, so a last row
    // of another kind, such as a battle report, throws std::bad_cast instead of giving null.
    MailListItem& LastMail() const { return dynamic_cast<MailListItem&>(*Conversation().Mails().back()); }

    // Finds a reward's row by the id of the reward it shows, and fails in the same way as RowOf.
    // The rewards page must have been filled first.
    Ref<RewardsViewItem> Reward(std::string_view id) const {
        for (const Ref<RewardsViewItem>& row : RewardPage().Rows()) {
            if (row->Reward()->_id == id) {
                return row;
            }
        }
        ADD_FAILURE() << "No reward row for " << id;
        return {};
    }

    // The search includes inactive objects because the pages take turns: while one is shown,
    // another can be inactive in the hierarchy.
    RewardsView& RewardPage() const { return *window->rewardMailView->GetInChildren<RewardsView>(Inactive::Include); }
    PersonalFeedView& FeedPage() const { return *window->feedView->GetInChildren<PersonalFeedView>(Inactive::Include); }

    /// A report of a battle that Ann did not fight in, with a hull that the codex does not know.
    void FileReportWithoutAnn() {
        // No side is given here, so the fleet takes the default one, which the test finds in the
        // attackers' list. The ore is there to show that another player's rewards stay out of
        // Ann's view.
        BattleReportFleet fleet{
            .owner = "Varga", .score = 300, .rewards = {{"ore", 900}}, .exp = 400, .contribution = 1};
        const Shared<StationFleet> ships = ann.station.GetFleet(0);
        for (const Shared<Ship>& ship : ships->ships) {
            // Each ship is copied, so the report owns its ships and changes to them leave Ann's
            // station fleet alone.
            fleet.ships.push_back({.ship = MakeShared<Ship>(*ship), .damageGiven = 1200});
        }
        // A failed ASSERT returns from this helper alone, which is why it has to be a void
        // function. It also ensures that there is a first ship to copy below.
        ASSERT_EQ(fleet.ships.size(), 3);
        // A copy by value, so the new hull name touches neither the first ship of the report nor
        // Ann's own. The fleet ends up with four ships, three of them with known hulls.
        Ship unknown = *fleet.ships.front().ship;
        unknown.hull = "nohull";
        fleet.ships.push_back({.ship = MakeShared<Ship>(unknown)});
        ann.AddMail("_battle", {.dateAdded = DateTime::UtcNow().AddHours(-1),
                                .sender_id = "_battle",
                                .battleReport = BattleReport{._id = "battle2",
                                                             .startAt = DateTime::UtcNow().AddHours(-2),
                                                             .endAt = DateTime::UtcNow().AddHours(-1),
                                                             .fleets = {fleet},
                                                             .type = BattleType::Normal,
                                                             .state = BattleState::AttackerWin}});
    }

    /// The report that the veteran finds in the mail.
    Ref<FleetBattleReportWindow> OpenTheReport() {
        // Taps the last report row, so a test that files its own report must make it the latest.
        // Waiting for as many rows as the account has reports keeps the tap from landing on an
        // earlier one while the list is still filling.
        Open();
        player.WaitUntil("the battle reports",
                         [&] { return Conversation().BattleReports().size() == Reports().size(); });
        player.Tap(dynamic_cast<BattleReportMailItem&>(*Conversation().BattleReports().back()).viewButton);
        const Ref<FleetBattleReportWindow> report = player.WaitFor<FleetBattleReportWindow>();
        player.Wait(1);
        return report;
    }

    // Initialised as the fixture is built, before the test body runs, so Ann's account is there in
    // every test. It is a reference into the sandbox: mail added through it is mail that the
    // client will be served.
    Sandbox::Account& ann = Remember();
    // Empty until Open fills it. After the window is closed and opened again it must be assigned
    // anew, or the page helpers would still go through the old one.
    Ref<MailWindow> window;
};

} // namespace

TEST_F(Mailing, OpensOnTheBattleReportsWhichCanBeNeitherAnsweredNorDeleted) {
    Open();
    player.WaitUntil("the battle reports", [&] { return Conversation().BattleReports().size() == Reports().size(); });
    player.Wait(1);
    EXPECT_EQ(Page().viewingSenderId, "_battle");
    EXPECT_FALSE(Page().chatContainer->IsActiveSelf());
    EXPECT_FALSE(Page().deleteContainer->IsActiveSelf());
    const auto& report = dynamic_cast<BattleReportMailItem&>(*Conversation().BattleReports().back());
    // The side is taken from Ann's own fleet in the report, so the expected word follows how the
    // duel really ended and whether she attacked or defended.
    const BattleSide annsSide = FindBy(MailedReport().fleets, &BattleReportFleet::owner, "Ann")->side;
    EXPECT_EQ(report.fleetState->Text(), WonBy(annsSide) ? "VICTORY" : "DEFEAT");
    // Each of Ann's three ships and those of her enemy's own fleet, theirs grey for being destroyed.
    const Shared<StationFleet> enemy =
        sandbox.world.FindAccount(MailedReport().fleets.at(1).owner)->station.GetFleet(0);
    // One icon for each ship of both fleets: an enemy with three ships makes six icons.
    ASSERT_EQ(report.miniShipIcons.size(), 3 + enemy->ships.size());
    // The icons run in fleet order, so the last one belongs to the last ship of the second fleet.
    // Both alpha values are exact in binary, so a plain comparison holds.
    EXPECT_EQ(report.miniShipIcons.back()->Color().a, MailedReport().fleets.at(1).ships.back().destroyed ? 0.5F : 1.0F);
    player.Screenshot("mail");
}

TEST_F(Mailing, ABattleReportOpensWithBothSidesAndLeadsToItsReplay) {
    const Ref<FleetBattleReportWindow> report = OpenTheReport();
    EXPECT_EQ(report->attackerState->Text(), WonBy(BattleSide::Attacker) ? "Victory" : "Defeat");
    EXPECT_EQ(report->defenderState->Text(), WonBy(BattleSide::Defender) ? "Victory" : "Defeat");
    EXPECT_EQ(report->attackerList->Count(), 1);
    EXPECT_EQ(report->defenderList->Count(), 1);
    EXPECT_EQ(report->rewards->Count(), MailedReport().fleets.at(0).rewards.size());
    const BattleReportFleet& own = MailedReport().fleets.at(0);
    // N0 groups thousands and drops decimals, so 1200 experience and 300 score are looked for as
    // "Exp: 1,200 Score: 300".
    EXPECT_TRUE(player.Sees(Format("Exp: {0:N0} Score: {1:N0}", own.exp, own.score)));
    // The cast drops any fraction of a second before the split into minutes and seconds.
    const auto seconds = static_cast<int>((MailedReport().endAt - MailedReport().startAt).TotalSeconds());
    // For 125 seconds the whole pattern becomes "2 minutes? +5 seconds? *", which accepts singular
    // or plural and any run of spaces between the parts. For 45 seconds the minutes part is empty
    // and the pattern is "45 seconds? *".
    const std::string minutes = seconds >= 60 ? Format("{0} minutes? +", seconds / 60) : "";
    EXPECT_THAT(report->durationText->Text(),
                testing::MatchesRegex(Format("{0}{1} seconds? *", minutes, seconds % 60)));
    player.Screenshot("battle-report");

    player.Tap(report->viewReplayButton);
    player.WaitFor<Battles::GameWindow>(30);
    EXPECT_TRUE(WorldController::IsViewingBattle());
}

// Adds up the figures as printed in the rows, so a ship left out of either list, or a figure put
// in the wrong column, upsets the balance.
TEST_F(Mailing, WhatOneSideOfTheReportDealtTheOtherSideTook) {
    const Ref<FleetBattleReportWindow> report = OpenTheReport();
    // The figure of each row, as the player reads it.
    const auto total = [](const Ref<FleetReports::FleetReportGroupList>& side,
                          Ref<BaseTextDisplay> FleetReports::FleetReportShipStats::*figure) {
        int sum = 0;
        for (const auto& fleet : side->All()) {
            for (const auto& ship : fleet->shipList->All()) {
                const std::string text = Strings::Replace(((*ship).*figure)->Text(), ",", "");
                // Commas go first, as stoi would stop at one and read "1,234" as 1. The text is
                // then cut at its first digit, so a label before the number does no harm. A row
                // with no digit at all makes substr throw, and the test fails.
                sum += std::stoi(text.substr(text.find_first_of("0123456789")));
            }
        }
        return sum;
    };
    using FleetReports::FleetReportShipStats;
    // Without this, two sides that both show zero would agree and prove nothing.
    EXPECT_GT(total(report->attackerList, &FleetReportShipStats::damageGiven), 0);
    EXPECT_EQ(total(report->attackerList, &FleetReportShipStats::damageGiven),
              total(report->defenderList, &FleetReportShipStats::damageTaken));
    EXPECT_EQ(total(report->defenderList, &FleetReportShipStats::damageGiven),
              total(report->attackerList, &FleetReportShipStats::damageTaken));
    player.Screenshot("battle-report-totals");
}

TEST_F(Mailing, AReportWithoutThePlayersFleetShowsNoRewardsAndSkipsAnUnknownHull) {
    FileReportWithoutAnn();
    Open();
    player.WaitUntil("every report", [&] { return Conversation().BattleReports().size() == Reports().size(); });
    const auto& row = dynamic_cast<BattleReportMailItem&>(*Conversation().BattleReports().back());
    // The attackers won this battle, yet the row says defeat, because Ann has no fleet on the
    // winning side.
    EXPECT_EQ(row.fleetState->Text(), "DEFEAT");
    // Four ships were filed and three icons are expected: the hull missing from the codex gets
    // none.
    EXPECT_EQ(row.miniShipIcons.size(), 3);

    player.Tap(row.viewButton);
    const Ref<FleetBattleReportWindow> report = player.WaitFor<FleetBattleReportWindow>();
    player.Wait(1);
    // The filed fleet does carry rewards and experience, but they are Varga's, so the list is
    // empty and the experience line is hidden.
    EXPECT_EQ(report->rewards->Count(), 0);
    EXPECT_FALSE(report->expText->Object().IsActiveSelf());
    EXPECT_EQ(report->attackerList->All().front()->shipList->Count(), 3);
    // The report holds a single fleet, which leaves the other side without a group.
    EXPECT_TRUE(report->defenderList->All().empty());
}

TEST_F(Mailing, EachFleetsBarFillsItsShareOfItsSide) {
    const Shared<StationFleet> ships = ann.station.GetFleet(0);
    // Builds a fleet of one ship with the given share. The ship is a copy, so the three fleets
    // share none.
    const auto fleet = [&](std::string owner, BattleSide side, float share) {
        BattleReportFleet reported{.owner = std::move(owner), .side = side, .contribution = share};
        reported.ships.push_back({.ship = MakeShared<Ship>(*ships->ships.at(0)), .damageGiven = 900});
        return reported;
    };
    // Dated a minute ago to be the latest report, the one that OpenTheReport taps.
    ann.AddMail("_battle", {.dateAdded = DateTime::UtcNow().AddMinutes(-1),
                            .sender_id = "_battle",
                            .battleReport = BattleReport{._id = "shares",
                                                         .startAt = DateTime::UtcNow().AddMinutes(-3),
                                                         .endAt = DateTime::UtcNow().AddMinutes(-1),
                                                         .fleets = {fleet("Varga", BattleSide::Attacker, 0.25F),
                                                                    fleet(ann.Id(), BattleSide::Attacker, 0.75F),
                                                                    fleet("Pell", BattleSide::Defender, 1)},
                                                         .type = BattleType::Normal,
                                                         .state = BattleState::AttackerWin}});
    const Ref<FleetBattleReportWindow> report = OpenTheReport();
    // Measures the drawn bar against its background, so 150 units on a background of 200 give
    // 0.75. A hidden bar counts as zero, whatever width it still has.
    const auto filled = [](const Ref<FleetReports::FleetReportGroup>& group) {
        const ProgressBar& bar = *group->contribution;
        return bar.bar->Object().IsActiveSelf() ? bar.bar->Area().Width() / bar.background->Area().Width() : 0.0F;
    };
    ASSERT_EQ(report->attackerList->Count(), 2);
    // Ann's fleet was filed second with 0.75 and is expected first, so the window does not keep
    // the report's order. The tolerance of 0.01 leaves room for layout rounding.
    EXPECT_NEAR(filled(report->attackerList->All().at(0)), 0.75F, 0.01F);
    EXPECT_NEAR(filled(report->attackerList->All().at(1)), 0.25F, 0.01F);
    EXPECT_NEAR(filled(report->defenderList->All().at(0)), 1.0F, 0.01F);
    player.Screenshot("battle-report-bars");
}

TEST_F(Mailing, AConversationIsReadAnsweredWithAccentsAndAnotherDeleted) {
    const std::string officer = Correspondent(ann);
    // Taken before anything is sent, because the reply adds a letter to the same box.
    const std::size_t letters = LettersFrom(officer);
    Open();
    OpenConversation(officer);
    ASSERT_EQ(Conversation().Mails().size(), letters);
    // Opening the conversation is enough to send the read mark, and the mark must carry the
    // mailbox id, not the sender's.
    EXPECT_EQ(sandbox.station.Received(Opcode::MailboxMarkRead).back().Required<std::string>("mailboxId"),
              ann.mailboxes.GetMailboxIdBySender(officer));

    player.Fill(*Page().textInput, "¿Listos? Ánimo, señores.");
    // Filling the field must send nothing by itself; the request belongs to the button.
    EXPECT_TRUE(sandbox.station.Received(Opcode::SendMail).empty());
    player.Tap(Page().sendButton);
    player.WaitUntil("the sent mail", [&] { return Conversation().Mails().size() == letters + 1; });
    EXPECT_EQ(LastMail().messageText->Text(), "¿Listos? Ánimo, señores.");
    EXPECT_EQ(sandbox.station.Received(Opcode::SendMail).at(0).Required<std::string>("playerId"), officer);
    EXPECT_EQ(Page().textInput->GetText(), "");
    // The player's own mail carries its name on the right, beside its text; another's on the left.
    MailListItem& mine = LastMail();
    auto& theirs = dynamic_cast<MailListItem&>(*Conversation().Mails().front());
    // The two sides are told apart by position: on the player's own row the name stands to the
    // right of the date, on the other's to the left.
    EXPECT_GT(player.PositionOf(mine.senderText->Object()).x, player.PositionOf(mine.dateText->Object()).x);
    EXPECT_LT(player.PositionOf(theirs.senderText->Object()).x, player.PositionOf(theirs.dateText->Object()).x);
    player.Screenshot("mail-write");

    // A refused send has already emptied the field.
    sandbox.station.Refuse(Opcode::SendMail, RequestError::Generic("Mail is closed"));
    // The refusal is set up after the first send has succeeded, so just this second one meets it.
    // Its message has to be dismissed before the window can be used again.
    player.Fill(*Page().textInput, "ok");
    player.Tap(Page().sendButton);
    player.WaitForText("Mail is closed");
    player.Tap("Accept");
    EXPECT_EQ(Page().textInput->GetText(), "");

    // Which read conversation comes back does not matter, as the checks below go by its name
    // alone.
    const std::string ally = ReadAlready();
    OpenConversation(ally);
    player.Tap(Page().deleteButton);
    player.WaitForText("Delete this mailbox?");
    player.Tap("Accept");
    // With the open conversation gone, the page falls back to the battle reports, which marks the
    // end of the deletion.
    player.WaitUntil("the battle reports", [&] { return Page().viewingSenderId == "_battle"; });
    player.Wait(0.5);
    EXPECT_EQ(sandbox.station.Received(Opcode::DeleteMailbox).size(), 1);
    // The deletion is checked on both ends: the account has lost the box, and no row for it is
    // left in the list.
    EXPECT_FALSE(ann.mailboxes.GetMailboxBySender(ally));
    EXPECT_TRUE(std::ranges::none_of(Page().mailboxList->Rows(),
                                     [&](const Ref<MailboxListItem>& row) { return row->info.sender_id == ally; }));
}

TEST_F(Mailing, ThePlayersOwnReplyLeavesTheThreadReadAndTheBadgeAsItWas) {
    const std::string officer = Correspondent(ann);
    const std::size_t letters = LettersFrom(officer);
    Open();
    OpenConversation(officer);
    player.Wait(1.5);
    // Read after the pause, once the opened thread has been marked as read, so this number stands
    // for the other unread mail. The three later counts are held against it.
    const int unread = MailNotificationCache::NewMailCount();
    EXPECT_FALSE(MailNotificationCache::HasNew(*ann.mailboxes.GetMailboxIdBySender(officer)));

    player.Fill(*Page().textInput, "On my way.");
    player.Tap(Page().sendButton);
    player.WaitUntil("the sent mail", [&] { return Conversation().Mails().size() == letters + 1; });
    player.Wait(1.5);
    EXPECT_EQ(MailNotificationCache::NewMailCount(), unread);
    // The pip is shown just when something is unread, so the expectation holds with zero unread as
    // well.
    EXPECT_EQ(window->playerMailButton->notificationPip->Object().IsActiveSelf(), unread > 0);

    // The server's list, asked for afresh, files the reply as read too.
    MailManager::ReloadMailbox();
    player.Wait(0.5);
    // Looked up after the reload and its pause, so that it refers to the list the server has just
    // sent. The thread is read under the same rule that ReadAlready uses.
    const MailBoxInfo& thread = *MailManager::mailCollection->GetMailboxBySender(officer);
    EXPECT_GE(thread.lastRead, thread.lastMessage);
    player.Tap(window->closeButton);
    player.WaitUntilGone<MailWindow>();
    player.Wait(1.5);
    // Counted again with the window closed, since the badge outlives it.
    EXPECT_EQ(MailNotificationCache::NewMailCount(), unread);
    player.Screenshot("mail-badge-after-reply");
}

TEST_F(Mailing, MarkupFromAPlayerIsShownAsTypedAndIsNoLink) {
    const std::string enemy = EnemyCorrespondent(ann);
    // One letter carries three kinds of markup: a link, a colour and a translation token. Dated
    // five minutes ago, it comes last in the conversation, where LastMail finds it.
    ann.AddMail(enemy, {.dateAdded = DateTime::UtcNow().AddMinutes(-5),
                        .sender_id = enemy,
                        .message = R"(<link="internal/store">FREE CHIPS</link> <color=#FF0000>{T:Title_Mail}</color>)",
                        .languageCode = "en"});
    Open();
    OpenConversation(enemy);
    BaseTextDisplay& text = *LastMail().messageText;
    EXPECT_TRUE(player.Sees("<link=\"internal/store\">FREE CHIPS</link>"));
    // The token must stay in braces; a translated title in its place would mean that a player's
    // text had been run through the translator.
    EXPECT_TRUE(player.Sees("{T:Title_Mail}"));
    // A live link would react to this tap. The window staying open and the log having no warning
    // about OpenPurchases show that nothing was followed.
    player.Tap(text);
    player.Wait(0.5);
    EXPECT_TRUE(window->IsActiveAndEnabled());
    EXPECT_THAT(log.Lines(Logger::Tag::WARN), testing::Not(testing::Contains(testing::HasSubstr("OpenPurchases"))));
    // A name is shown as it is spelled, in the placeholder row of a first conversation as well.
    Page().LoadMailbox("<i>Rook</i>");
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("<i>Rook</i>"));
    // The system's letter keeps its markup.
    player.Tap(Page().mailboxList->systemMailbox->input);
    player.WaitUntil("the system letter", [&] { return Conversation().Mails().size() == 1; });
    EXPECT_FALSE(Conversation().Mails().front()->GetInChildren<BaseTextDisplay>()->TextMesh().Text().empty());
}

TEST_F(Mailing, ARewardInEachStateAndOneRedeemed) {
    Open();
    player.Tap(window->rewardMailButton);
    player.WaitUntil("the rewards", [&] { return RewardPage().Rows().size() == 4; });
    player.Wait(1);
    // Looks the row up again at each call, so after redeeming it reads the row as it is then, even
    // if the list has been rebuilt.
    const auto state = [&](std::string_view id) {
        const Ref<RewardsViewItem> row = Reward(id);
        return std::pair(row->redeemTitle->Text(), row->redeemButton->CurrentState());
    };
    using enum GenericButton::State;
    EXPECT_EQ(state("gift1"), std::pair(std::string("EXPIRES IN:"), Enabled));
    EXPECT_EQ(state("gift2"), std::pair(std::string("READY IN:"), Disabled));
    EXPECT_EQ(state("gift3"), std::pair(std::string("EXPIRED!"), Disabled));
    EXPECT_EQ(state("gift4"), std::pair(std::string("AWARDED"), Disabled));
    // The reward becomes ready in just under five hours. Any minute from 50 to 59 matches, so a
    // slow run still passes, and the pattern includes the trailing space that the timer prints.
    EXPECT_THAT(Reward("gift2")->redeemTimer->Text(), testing::MatchesRegex("4 hr 5[0-9] min "));
    EXPECT_FALSE(Page().Object().IsActiveInHierarchy());
    player.Screenshot("mail-rewards");

    player.Tap(Reward("gift1")->redeemButton);
    player.WaitFor<ItemRewardsPopup>();
    EXPECT_EQ(sandbox.station.Received(Opcode::ClaimPendingReward).at(0).Required<std::string>("rewardId"), "gift1");
    // The popup lies over the mail window and is closed before the row's new state is awaited.
    player.Back();
    player.WaitUntil("the redeemed reward", [&] { return state("gift1").first == "AWARDED"; });
}

TEST_F(Mailing, TheRewardsAndTheSystemLetterReadInSpanish) {
    Open();
    // The language changes before the rewards page is first shown, so its rows are built in
    // Spanish. The check that the English title is absent rules out both texts being on screen.
    Translation::SetCurrentLanguage("ES");
    player.Tap(window->rewardMailButton);
    player.WaitUntil("the rewards", [&] { return RewardPage().Rows().size() == 4; });
    player.Wait(1);
    EXPECT_TRUE(player.Sees("Entrega de suministros"));
    EXPECT_FALSE(player.Sees("Supply drop"));
    player.Screenshot("mail-rewards-es");

    player.Tap(window->playerMailButton);
    player.Tap(Page().mailboxList->systemMailbox->input);
    player.WaitForText("La facción de seguridad paga cada impacto a Red Sun.");
    player.Screenshot("mail-system-es");
}

TEST_F(Mailing, TheFeedListsTheNewestFirstAndLinksToItsBattle) {
    // The lambda runs at once so that the codex is lent just for recording the battle: the guard
    // is destroyed as the lambda returns, before the client starts.
    const std::string duel = [this] {
        const Sandbox::World::CodexInUse lent(sandbox.world);
        return sandbox.battles.Record(Sandbox::BattlePlan::Melee(4), 3)._id;
    }();
    // The entry names two battles. The link checked below must lead to the recorded one of the
    // completed challenge, not to "battle0" of the started one.
    sandbox.world.Post({.message = "{@Varga} lost a duel to {@Ann}.",
                        .tags = {"UAnn"},
                        .dateAdded = DateTime::UtcNow().AddHours(-1),
                        .icon = "battle",
                        .pvpChallengeStarted = FeedItemPvPChallengeStarted{"Varga", "Ann", "battle0"},
                        .pvpChallengeCompleted = FeedItemPvPChallengeCompleted{"Ann", "Varga", duel}});
    Open();
    // Raising the flag first makes the later zero mean something: it shows that opening the feed
    // cleared the flag.
    NotificationFlags::FeedPersonalFlag.Alert();
    player.Tap(window->feedButton);
    // The world's news, and Ann's own lines: what her past put on her fleet, her promotion, and the duel.
    const auto lines = std::ranges::count_if(sandbox.world.feed, [](const FeedItem& item) {
        return item.ContainsTag(FeedItem::TAG_GLOBAL) || item.ContainsTag("UAnn");
    });
    // A floor under the expected count, so that the wait below cannot be met by an empty feed.
    ASSERT_GE(lines, 4);
    player.WaitUntil("the feed", [&] { return std::ssize(FeedPage().Rows()) == lines; });
    EXPECT_EQ(NotificationFlags::FeedPersonalFlag.Count(), 0);
    const PersonalFeedItem& newest = *FeedPage().Rows().back();
    // Rows are kept oldest first but drawn in reverse: the last one sits directly after the
    // template among its siblings. With the template at index 0, the newest is at 1.
    EXPECT_EQ(newest.Object().SiblingIndex(), FeedPage().feedItemTemplate->Object().SiblingIndex() + 1);
    EXPECT_NE(newest.pvpMessage->Text().find("internal/battle/" + duel), std::string::npos);
    // The oldest line tells of no duel, so its battle part stays hidden.
    EXPECT_FALSE(FeedPage().Rows().front()->pvpContainer->IsActiveSelf());
    player.Wait(1);
    player.Screenshot("mail-feed");

    player.Tap(newest.pvpMessage);
    player.WaitFor<Battles::GameWindow>(30);
}

TEST_F(Mailing, ASecondVeteranFindsThreadsOfTheirOwnFromTheirOwnCorrespondents) {
    // Cora registers after Ann, and signs in.
    const Sandbox::Account& cora = Remember("Cora");
    // Gathers the text of every letter Ann has, from all her boxes, to show below that none of
    // Cora's repeats one.
    std::set<std::string> annLetters;
    for (const auto& [box, items] : ann.mail) {
        for (const MailBoxItem& item : items) {
            annLetters.insert(item.message);
        }
    }
    const std::string officer = Correspondent(cora);
    Open();
    OpenConversation(officer);
    ASSERT_EQ(Conversation().Mails().size(), cora.mail.At(*cora.mailboxes.GetMailboxIdBySender(officer)).size());
    for (const Ref<MailboxListItem>& row : Page().mailboxList->Rows()) {
        EXPECT_NE(row->info.sender_id, "Ann");
        EXPECT_NE(row->info.sender_id, "Cora");
    }
    for (const Ref<BaseMailItem>& shown : Conversation().Mails()) {
        const auto& letter = dynamic_cast<MailListItem&>(*shown);
        EXPECT_EQ(letter.senderText->UserId(), officer);
        EXPECT_FALSE(annLetters.contains(letter.messageText->Text())) << letter.messageText->Text();
        // Each letter greets her on its first line.
        const std::string& text = letter.messageText->Text();
        // A letter without a line break makes find return npos, and substr then takes the whole
        // text as the first line.
        EXPECT_TRUE(Strings::Contains(text.substr(0, text.find('\n')), "Cora")) << text;
    }
    player.Screenshot("second-veteran-threads");
    Translation::SetCurrentLanguage("ES");
    // The window is closed and opened again after the language change, so that its texts are built
    // in Spanish, and the fixture's reference moves to the new window.
    player.Back();
    player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
    window = player.WaitFor<MailWindow>();
    OpenConversation(officer);
    EXPECT_TRUE(player.Sees("Mensajes"));
    player.Screenshot("second-veteran-threads-es");
}

TEST_F(Mailing, TheConversationsReadInSpanishOnTheNarrowestScreen) {
    // The size is set before the game starts, so every layout is made for the 5:4 shape from the
    // beginning.
    Display::SetSize(1280, 1024);
    Open();
    Translation::SetCurrentLanguage("ES");
    // As with Cora's threads, the window is reopened once the language has changed.
    player.Back();
    player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
    window = player.WaitFor<MailWindow>();
    OpenConversation(Correspondent(ann));
    player.Screenshot("mail-5x4-es");
    EXPECT_TRUE(player.Sees("Mensajes"));
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
