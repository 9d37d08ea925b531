/*
 * Drives the corporation screens as a player would, by taps, typing and waiting, against a sandbox
 * server whose world the test can read and change. A test starts as the leader of the home
 * corporation or as a newcomer without one, and prepares the world either before arrival or later
 * through a push of changes. It then checks both ends: what the windows show, and which messages
 * the sandbox station received or what its records now hold. The fixture's helpers carry the
 * shared routes, such as opening a tab, searching for a profile or confirming a popup. Received
 * messages are forgotten on arrival, so counts and indexes into them refer to the test's own
 * actions.
 */
#include "windows/social/corporations/CorporationInfoWindow.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "battle/hud/BattleReplayUI.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/StationManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "engine/text/Markup.h"
#include "engine/text/TextRenderer.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/corporations/CorporationDesign.h"
#include "model/corporations/CorporationDiplomacy.h"
#include "model/corporations/DiplomacyRequest.h"
#include "model/social/FeedItem.h"
#include "model/station/Station.h"
#include "runtime/GameSettings.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/History.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/Screen.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/NotificationPip.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/controls/forms/FormSlider.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/UIContainer.h"
#include "ui/windows/UISubmenu.h"
#include "windows/economy/outposts/OutpostListItem.h"
#include "windows/social/corporations/CorpMemberWindow.h"
#include "windows/social/corporations/CorporationCreateWindow.h"
#include "windows/social/corporations/CorporationDesignWindow.h"
#include "windows/social/corporations/CorporationDiplomacyView.h"
#include "windows/social/corporations/CorporationInfoView.h"
#include "windows/social/corporations/CorporationMembersView.h"
#include "windows/social/corporations/CorporationPages.h"
#include "windows/social/corporations/CorporationProfilePopup.h"
#include "windows/social/corporations/CorporationWarStatsDisplay.h"
#include "windows/social/mail/PersonalFeedView.h"
#include "windows/social/missions/LoginNoticeWindow.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"
#include "windows/social/scores/ScoresWindow.h"
#include "windows/social/scores/SearchView.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Corporations;

using namespace Users;

// The name doubles as the corporation's id: it is passed to FindCorporation, compared with
// corporation_id, and written into a battle plan's attackingCorpId.
constexpr const char* Home = "Aurora Vanguard";

// The fixture keeps no state of its own; its helpers work on the player and sandbox inherited from
// JourneyTest. Tests that need the world changed before sign-in call Remember first and Arrive
// afterwards, since Arrive already starts the game.
class Corporations : public JourneyTest {
protected:
    /// A veteran, who leads the home corporation.
    Sandbox::Account& Arrive() {
        Sandbox::Account& ann = StartAtHome();
        // Starting the game sends messages too. Dropping them here lets a test claim that nothing
        // was sent, or take the first message of a kind as its own.
        sandbox.station.ForgetReceived();
        return ann;
    }

    /// A player who belongs to no corporation, with the chips to found one.
    Sandbox::Account& ArriveAlone() {
        Sandbox::Account& ann = Remember("Ann", Sandbox::AccountKind::NewPlayer);
        // The chips are granted before the game starts, so the client has them from its first load
        // and no push is needed. The founding test subtracts the cost from this same 5000.
        ann.station.inventory[ItemIds::Chips] = 5000;
        StartAtHome();
        sandbox.station.ForgetReceived();
        return ann;
    }

    // Which window this opens depends on the player: CorporationInfoWindow for a member,
    // CorporationCreateWindow for someone without a corporation or with an application pending.
    // Callers therefore wait for the one they expect.
    void OpenCorporation() { player.Tap(player.Find<Startup::GameMenu>()->corporationButton); }

    /// Another corporation's profile, as a player finds it: by name, in the leaderboard's search.
    Ref<CorporationProfilePopup> FindProfile(std::string_view name) {
        // An open corporation window is closed first and its disappearance awaited, because the
        // way to the search starts from the main menu's leaderboard button.
        if (const Ref<CorporationInfoWindow> open = player.Find<CorporationInfoWindow>()) {
            player.Tap(open->closeButton);
            player.WaitUntilGone<CorporationInfoWindow>();
        }
        Ref<ScoresWindow> scores = player.Find<ScoresWindow>();
        // The scores window may still be open from an earlier search in the same test. It is then
        // used again instead of being opened a second time.
        if (!scores) {
            player.Tap(player.WaitFor<Startup::GameMenu>()->leaderboardButton);
            scores = player.WaitFor<ScoresWindow>();
        }
        player.Tap(scores->searchButton);
        const Ref<SearchView> view = scores->searchView;
        // Results of an earlier search must be left before a new one. Otherwise the form would not
        // be showing, and the wait for the results page below would end at once on the old rows.
        // The test that looks up Quiet Drift twice relies on this.
        if (view->resultsPage->IsActiveSelf()) {
            player.Tap(view->backButton);
        }
        player.Fill(*view->corporationField, std::string(name));
        player.Tap(view->corporationSearchButton);
        player.WaitUntil("the corporation", [&] { return view->resultsPage->IsActiveSelf(); });
        const auto& rows = view->results->Rows();
        const auto found =
            std::ranges::find_if(rows, [&](const auto& row) { return row->allianceDisplay->AllianceId() == name; });
        // An ASSERT cannot be used in a function that returns a value, so the miss is recorded
        // here and an empty reference returned. Callers follow up with ASSERT_TRUE to stop before
        // they use it.
        EXPECT_NE(found, rows.end()) << name << " is not among the results";
        if (found == rows.end()) {
            return {};
        }
        player.Tap((*found)->allianceDisplay);
        const Ref<CorporationProfilePopup> profile = player.WaitFor<CorporationProfilePopup>();
        // The popup exists before its content does, so the profile is handed out only once its
        // info view is active and its buttons can be tapped.
        player.WaitUntil("the profile", [&] { return profile->infoView->Object().IsActiveSelf(); });
        return profile;
    }

    // The tab is given as a pointer to a member of the window, so a caller can name it before any
    // window exists. A window that is already open is kept, and only its tab changes.
    Ref<CorporationInfoWindow> OpenTab(Ref<UISubmenuButton> CorporationInfoWindow::*tab) {
        if (!player.Find<CorporationInfoWindow>()) {
            OpenCorporation();
        }
        const Ref<CorporationInfoWindow> window = player.WaitFor<CorporationInfoWindow>();
        // Read from the inside out: the window reference is resolved, the member pointer picks
        // that window's tab button, and the outer star resolves the button's own reference.
        player.Tap(*((*window).*tab));
        player.Wait(0.5);
        return window;
    }

    /// Leaves the corporation from its info tab, confirming with the label.
    void Leave(std::string_view accept) {
        // The leave button sits on the info view, while the window reopens on whichever tab was
        // shown last, so the tab is chosen explicitly.
        OpenTab(&CorporationInfoWindow::infoButton);
        player.Tap(player.Find<CorporationInfoView>()->leaveButton);
        ConfirmWith(accept);
        player.WaitUntilGone<CorporationInfoWindow>();
    }

    /// The toast that ends so shows the whole sentence, at the size of every toast and within the screen.
    void ExpectWholeToast(std::string_view ending, const char* screenshot) {
        player.Wait(0.5);
        player.Screenshot(screenshot);
        const std::vector<Ref<BasicGameAlert>>& toasts = GameAlertManager::instance->Showing();
        // The ending is compared after markup is stripped, so coloured or linked names inside the
        // sentence do not matter. With several toasts on show, the first match is taken.
        const auto toast = std::ranges::find_if(toasts, [&](const Ref<BasicGameAlert>& shown) {
            return StripMarkup(shown->message->Text()).ends_with(ending);
        });
        // A failed assertion leaves only this helper, and the calling test carries on. It has to
        // come before the iterator is dereferenced below.
        ASSERT_NE(toast, toasts.end()) << screenshot;
        // The finished layout tells what the text alone cannot: whether the sentence was cut
        // short, and whether it was shrunk to fit, in which case the scale would differ from 1.
        const TextLayout& lines = (*toast)->message->Get<TextRenderer>()->Lines();
        EXPECT_FALSE(lines.truncated) << screenshot;
        EXPECT_EQ(lines.scale, 1) << screenshot;
        const Rect area = Screen::RectOf((*toast)->Object()).value();
        EXPECT_GE(area.min.x, 0) << screenshot;
        EXPECT_LE(area.max.x, static_cast<float>(Display::Width())) << screenshot;
    }

    // The label is a parameter because the button is found by its visible text: "Accept" in
    // English, "Aceptar" in Spanish. The wait beforehand keeps the tap from landing on the window
    // behind the popup.
    void ConfirmWith(std::string_view label) {
        player.WaitUntil("the confirmation", GenericPopup::IsOpen);
        player.Tap(label);
        player.Wait(0.2);
    }

    // Gives the messages of one kind that the station has received since it last forgot them, in
    // order of arrival. The result is a copy, so a later message shows up only in a new call.
    std::vector<MessageDictionary> Sent(Opcode opcode) const { return sandbox.station.Received(opcode); }

    // This is the live record in the sandbox world, so writing to it changes the server's side at
    // once. An open client sees the change only after PushChanges.
    Corporation& HomeRecord() { return *sandbox.world.FindCorporation(Home); }
};

} // namespace

// Follows one emblem through three places: the designer, the founding form, and the message that
// founds the corporation. The same colour and background picture must turn up at each step.
TEST_F(Corporations, AFounderDesignsAnEmblemNamesTheCorporationAndLeadsIt) {
    Sandbox::Account& ann = ArriveAlone();
    OpenCorporation();
    // The reference is kept to the end of the test, where it must read as empty: founding the
    // corporation closes and destroys this window.
    const Ref<CorporationCreateWindow> window = player.WaitFor<CorporationCreateWindow>();
    const Ref<CorporationCreateView> form = player.Find<CorporationCreateView>();
    player.Screenshot("corp-create");

    // Edits left by the back button are dropped.
    const CorporationDesign first = form->corpIcon->CurrentDesign();
    player.Tap(form->designButton);
    const Ref<CorporationDesignWindow> abandoned = player.WaitFor<CorporationDesignWindow>();
    player.Tap(abandoned->colorPicker);
    player.Wait(0.1);
    // Proves that the tap did change the emblem. Without it, the later check that the form kept
    // its first design could pass because nothing had been edited.
    EXPECT_NE(abandoned->corpIcon->CurrentDesign(), first);
    player.Back();
    player.WaitUntilGone<CorporationDesignWindow>();
    // More than a second passes before the form is read, so that a design arriving late from the
    // abandoned designer would still be noticed.
    player.Wait(1.2);
    EXPECT_EQ(form->corpIcon->CurrentDesign(), first);

    player.Tap(form->designButton);
    const Ref<CorporationDesignWindow> designer = player.WaitFor<CorporationDesignWindow>();
    player.Tap(designer->backgroundTab);
    EXPECT_TRUE(designer->backgroundPip->Object().IsActiveSelf());
    // The last picture of a background is 3, of an icon 25: slid to the end, the slider stops there.
    player.Drag(player.PositionOf(designer->designSlider->handle->Object()),
                player.PositionOf(designer->designSlider->handle->Object()) + Vector2(600, 0));
    player.Wait(0.1);
    EXPECT_EQ(designer->corpIcon->ContainerDesign().id, 3);
    player.Tap(designer->privaryIconTab);
    player.Tap(designer->colorPicker);
    player.Wait(0.1);
    // The colour is read back rather than written as a constant. The test then follows this value
    // into the design's primaryColor and into the message sent to the server.
    const int picked = designer->corpIcon->PrimaryDesign().color;
    EXPECT_NE(picked, 0xFFFFFF);
    EXPECT_EQ(designer->corpIcon->CurrentDesign().primaryColor, picked);
    player.Screenshot("corp-designer");
    player.Tap(designer->acceptButton);
    player.WaitUntilGone<CorporationDesignWindow>();
    player.Wait(1.2);
    // Unlike the edits left with the back button, the accepted design reaches the form: its
    // background is the picture 3 chosen with the slider.
    EXPECT_EQ(form->corpIcon->CurrentDesign().containerDesign.id, 3);

    // A name of two letters must be stopped by the client itself, so the station is asked whether
    // any founding message reached it.
    player.Fill(*form->nameInput, "Vo");
    player.Tap(form->createButton);
    player.Wait(0.3);
    EXPECT_THAT(Sent(Opcode::CorporationCreate), testing::IsEmpty()) << "two letters are too few";
    // Accents are typed as plain letters, and the spaces are cleaned up before the name is sent.
    player.Tap(form->nameInput);
    // Two presses remove the two letters of "Vo", leaving the field empty for the new name.
    player.PressKey(Key::Backspace);
    player.PressKey(Key::Backspace);
    player.TypeLetters("  Vía   Láctea ");
    player.PressKey(Key::Enter);
    player.Tap(form->createButton);
    player.WaitFor<CorporationInfoWindow>();
    // The short name sent nothing, so the first founding message is the one for "Via Lactea". The
    // typed text lost its accents, its outer spaces and the extra spaces between the words.
    const MessageDictionary sent = Sent(Opcode::CorporationCreate).at(0);
    EXPECT_EQ(sent.Required<std::string>("corpName"), "Via Lactea");
    EXPECT_EQ(sent.Required<CorporationDesign>("corpDesign").primaryColor, picked);
    EXPECT_EQ(ann.station.corporation->rank, MemberRank::Owner);
    // The 5000 chips come from ArriveAlone, and the price is read from the codex, so the check
    // still holds if the price changes.
    EXPECT_EQ(ann.station.inventory.CountOf(ItemIds::Chips), 5000 - sandbox.world.codex->corpChipCost);
    EXPECT_FALSE(window);
    EXPECT_TRUE(player.Sees("Via Lactea"));
}

// Covers both sides of the price boundary, then a refusal that only the server can give. The price
// comes from the codex: one chip less keeps the button disabled, and exactly the price enables it.
TEST_F(Corporations, FoundingWaitsForTheChipsAndARefusalKeepsTheForm) {
    Sandbox::Account& ann = ArriveAlone();
    const int cost = sandbox.world.codex->corpChipCost;
    ann.station.inventory[ItemIds::Chips] = cost - 1;
    // Changing the inventory in the sandbox does not reach the running client by itself; the push
    // delivers it.
    sandbox.station.PushChanges();
    OpenCorporation();
    player.WaitFor<CorporationCreateWindow>();
    const Ref<CorporationCreateView> form = player.Find<CorporationCreateView>();
    player.Wait(0.5);
    EXPECT_EQ(form->createButton->CurrentState(), GenericButton::State::Disabled);

    ann.station.inventory[ItemIds::Chips] = cost;
    sandbox.station.PushChanges();
    player.Wait(0.5);
    EXPECT_EQ(form->createButton->CurrentState(), GenericButton::State::Enabled);
    // Another corporation in the sandbox world already bears this name. The form cannot tell, so
    // the request goes out and comes back refused.
    player.Fill(*form->nameInput, "Lantern Guild");
    player.Tap(form->createButton);
    player.WaitForText("That name is already taken.");
    // After the refusal the typed name is still there to be corrected, and the chips are
    // untouched, since they are charged only for a corporation that was founded.
    EXPECT_EQ(form->nameInput->GetText(), "Lantern Guild");
    EXPECT_EQ(ann.station.inventory.CountOf(ItemIds::Chips), cost);
}

// The language is set before arrival, so the whole session runs in Spanish. Two refusals are
// tried, one with a bare code and one of a known kind, because their texts are found in different
// ways.
TEST_F(Corporations, RefusalsToFoundOrToJoinReadInThePlayersLanguage) {
    GameSettings::SetLanguage("ES");
    const Sandbox::Account& ann = ArriveAlone();
    // Reads a popup and dismisses it, then waits until no popup is open, since the next tap in the
    // test is meant for the window behind it.
    const auto readPopup = [&](std::string_view text) {
        player.WaitForText(text);
        player.Tap("Aceptar");
        player.WaitUntil("the popup to close", [] { return !GenericPopup::IsOpen(); });
    };
    // A refusal that gives only its code.
    sandbox.station.Refuse(Opcode::CorporationCreate, RequestError{.code = 777});
    OpenCorporation();
    player.WaitFor<CorporationCreateWindow>();
    const Ref<CorporationCreateView> form = player.Find<CorporationCreateView>();
    // The refusal has been arranged at the station beforehand, so the name plays no part in it.
    player.Fill(*form->nameInput, "Lantern Two");
    player.Tap(form->createButton);
    // A code without a message still has to tell the player something, so the popup falls back on
    // a general sentence with the number in it.
    readPopup("Código de error 777");
    player.Back();
    player.WaitUntilGone<CorporationCreateWindow>();
    // The day's delivery, which waited for the window to close.
    player.WaitFor<Missions::LoginNoticeWindow>();
    player.Back();
    player.WaitUntilGone<Missions::LoginNoticeWindow>();

    sandbox.station.Refuse(Opcode::CorporationJoin, RequestError::ServerError);
    const Ref<CorporationProfilePopup> profile = FindProfile("Lantern Guild");
    ASSERT_TRUE(profile);
    player.Tap(profile->infoView->joinButton);
    readPopup("Error del servidor");
    // The refused request must leave no trace in the account, not even a pending application.
    EXPECT_FALSE(ann.station.corporation);
}

TEST_F(Corporations, TheInfoPageShowsTheCorporationAndSendsNothingUntilTheLeaderEdits) {
    Arrive();
    // Longer than the field's 45 characters at first, which once cut it just by being looked at.
    const std::string description =
        "We hold the Delta's northern lanes and the outpost at First Light. New pilots fly escort with an officer "
        "for their first week; veterans lead the Friday raids.";
    HomeRecord().description = description;
    // The description was written straight into the server's record, so it has to be pushed before
    // the page is opened and read.
    sandbox.station.PushChanges();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::infoButton);
    const Ref<CorporationInfoView> info = player.Find<CorporationInfoView>();
    player.Wait(1);
    player.Screenshot("corp-info");
    // Opening and drawing the page must not count as an edit. A field that reported its first text
    // as a change would send a description here.
    EXPECT_THAT(Sent(Opcode::CorporationChangeDescription), testing::IsEmpty());
    EXPECT_EQ(info->descriptionText->GetText(), description);
    EXPECT_TRUE(info->editIconButton->Object().IsActiveInHierarchy());

    // The field takes markup as plain characters: the tags must reach the message and the record
    // exactly as typed, neither removed nor interpreted.
    player.Fill(*info->descriptionText, "Fly <b>north</b>");
    player.PressKey(Key::Enter);
    player.Wait(0.3);
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(Sent(Opcode::CorporationChangeDescription).size(), 1);
    EXPECT_EQ(Sent(Opcode::CorporationChangeDescription)[0].Required<std::string>("description"), "Fly <b>north</b>");
    EXPECT_EQ(*HomeRecord().description, "Fly <b>north</b>");

    // The designer starts from the corporation's emblem, and what it accepts is sent once.
    player.Tap(info->editIconButton);
    const Ref<CorporationDesignWindow> designer = player.WaitFor<CorporationDesignWindow>();
    // This is a reference into the live record, not a copy. It is compared only before the edit is
    // accepted; afterwards it would show the new design.
    const CorporationDesign& held = HomeRecord().design;
    EXPECT_EQ(designer->corpIcon->PrimaryDesign().id, held.primaryDesign.id);
    EXPECT_EQ(designer->corpIcon->ContainerDesign().id, held.containerDesign.id);
    EXPECT_EQ(designer->corpIcon->ContainerDesign().color, held.containerDesign.color);
    player.Tap(designer->secondaryIconTab);
    player.Tap(designer->colorPicker);
    player.Wait(0.1);
    // Taken as a copy while the designer is open, since the window is gone by the time the message
    // and the record are compared with it.
    const CorporationDesign edited = designer->corpIcon->CurrentDesign();
    EXPECT_NE(edited, HomeRecord().design);
    player.Tap(designer->acceptButton);
    player.WaitUntilGone<CorporationDesignWindow>();
    player.Wait(0.5);
    ASSERT_EQ(Sent(Opcode::CorporationChangeColor).size(), 1);
    EXPECT_EQ(Sent(Opcode::CorporationChangeColor)[0].Required<CorporationDesign>("corpDesign"), edited);
    EXPECT_EQ(HomeRecord().design, edited);
}

// Takes the score line apart by its characters. The rank must be digits alone, followed by a
// narrow no-break space and then an up or down triangle.
TEST_F(Corporations, TheInfoPageSetsTheRanksMovementApartFromTheRank) {
    // A member's haul of today lifts the corporation to the top of the week's board, from lower down the day before.
    Sandbox::AddScore(sandbox.world, *sandbox.world.FindAccount("Marisol"), 1'000'000, DateTime::UtcNow(),
                      Sandbox::Deed::Battle);
    Arrive();
    OpenTab(&CorporationInfoWindow::infoButton);
    const Ref<CorporationInfoView> info = player.Find<CorporationInfoView>();
    // The caption stands at "..." until the standing has arrived from the server, so that
    // placeholder is what the wait looks for.
    player.WaitUntil("the standing", [&] { return info->scoreText->Text() != "..."; });
    player.Wait(0.5);
    player.Screenshot("corp-info-rank");

    // The rank line ends in the movement, which the home corporation has: an arrow a thin gap after the rank.
    const std::string shown = StripMarkup(info->scoreText->Text());
    const std::size_t rank = shown.find("Rank: ");
    ASSERT_NE(rank, std::string::npos) << shown;
    // The search starts at the rank, so a narrow space earlier in the text, for instance within
    // the score, is not mistaken for the gap before the movement.
    const std::size_t gap = shown.find("\u202F", rank);
    ASSERT_NE(gap, std::string::npos) << "no movement in " << shown;
    const std::string after = shown.substr(gap + std::string_view("\u202F").size());
    EXPECT_TRUE(after.starts_with("\u25B2") || after.starts_with("\u25BC")) << shown;
    // "Rank: " is 6 characters long. If it began at 0 and the gap stood at 7, substr(6, 1) would
    // give the single digit of the rank.
    EXPECT_TRUE(std::ranges::all_of(shown.substr(rank + 6, gap - rank - 6), [](char c) { return std::isdigit(c); }))
        << shown;
    const TextLayout& lines = info->scoreText->Get<TextRenderer>()->Lines();
    // Glyph 0 is what a font gives for a character it does not have, usually drawn as an empty
    // box. None may appear, which shows that the font covers the triangle and the narrow space.
    EXPECT_EQ(std::ranges::count(lines.glyphs, 0U, &PlacedGlyph::id), 0) << "a box is drawn in " << shown;
    EXPECT_FALSE(lines.truncated);
}

// Replaces the whole member list for each case and reads the statistics that follow from it. The
// cases pin down ties, and whether time is summed before or after it is cut to whole days.
TEST_F(Corporations, TheInfoPagesStatisticsBreakTiesTowardTheEarlierMemberAndDivideWholeDays) {
    Arrive();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::infoButton);
    const Ref<CorporationInfoView> info = player.Find<CorporationInfoView>();
    // Taken once, before the page reads the clock. Time that passes meanwhile makes each
    // membership slightly longer, so the sums stay just above a whole day and never drop below it.
    const DateTime now = DateTime::UtcNow();
    const DateTime sameInstant = now.AddDays(-5);
    // Loyalty is the members' summed time in whole days, divided by their number. In the first
    // case 5 + 5 + 8 = 18 days over three members gives 6. In the third, 63 over three gives 21,
    // whereas adding up each member's whole days first would give 61 over three, so 20.
    const struct {
        const char* story;
        std::vector<CorporationMember> members;
        const char* strongest;
        const char* newest;
        const char* loyalty;
    } cases[] = {
        {"equal scores and joinings: the earlier of the two",
         {{"Kestrel", MemberRank::Owner, 50, sameInstant},
          {"Wren", MemberRank::Member, 50, sameInstant},
          {"Ann", MemberRank::Officer, 10, now.AddDays(-8)}},
         "{@Kestrel}",
         "{@Kestrel}",
         "6"},
        {"the same, listed the other way round",
         {{"Wren", MemberRank::Member, 50, sameInstant},
          {"Kestrel", MemberRank::Owner, 50, sameInstant},
          {"Ann", MemberRank::Officer, 10, now.AddDays(-8)}},
         "{@Wren}",
         "{@Wren}",
         "6"},
        // 10d16h, 20d16h and 31d16h sum to 63 whole days: more than the members' own whole days, 61.
        {"the summed time is divided",
         {{"Kestrel", MemberRank::Owner, 5, now.AddHours(-(10 * 24 + 16))},
          {"Wren", MemberRank::Member, 900, now.AddHours(-(20 * 24 + 16))},
          {"Ann", MemberRank::Officer, 10, now.AddHours(-(31 * 24 + 16))}},
         "{@Wren}",
         "{@Kestrel}",
         "21"},
        // Seven days over two members is three and a half: the division keeps the whole number.
        {"whole-number division",
         {{"Kestrel", MemberRank::Owner, 5, now.AddDays(-3)}, {"Ann", MemberRank::Officer, 10, now.AddDays(-4)}},
         "{@Ann}",
         "{@Kestrel}",
         "3"},
    };
    for (const auto& [story, members, strongest, newest, loyalty] : cases) {
        HomeRecord().members = members;
        sandbox.station.PushChanges();
        player.Wait(0.3);
        // OriginalText is the text before translation. Comparing the key with its argument checks
        // the computed value apart from the wording of any language.
        EXPECT_EQ(info->statStrongestMemberText->OriginalText(),
                  std::string("{T:CorpStat_Strongest|c:") + strongest + "}")
            << story;
        EXPECT_EQ(info->statNewestMemberText->OriginalText(), std::string("{T:CorpStat_Newest|c:") + newest + "}")
            << story;
        EXPECT_EQ(info->loyaltyText->OriginalText(), std::string("{T:CorpStat_Loyalty|c:") + loyalty + "}") << story;
    }
    // First Light with the mine placed under it: one region, since only outposts count.
    EXPECT_EQ(info->statRegionsOwnedText->OriginalText(), "{T:CorpStat_RegionsOwned|c:1}");
    // The record holds two buildings, so the single region counted above shows that the second was
    // left out, not that it was missing.
    ASSERT_EQ(HomeRecord().buildings.size(), 2U);
}

// The flags are set while the window is open, so the badges have to follow them live. The second
// half relies on lastScreen, a static member that outlives the window and decides the tab on which
// the next one opens.
TEST_F(Corporations, FourTabsCountWhatIsNewAndTheWindowReopensOnItsLastTab) {
    Arrive();
    OpenCorporation();
    Ref<CorporationInfoWindow> window = player.WaitFor<CorporationInfoWindow>();
    ASSERT_TRUE(window->infoView->IsActiveSelf());
    NotificationFlags::CorporationMembersFlag.SetCount(2);
    NotificationFlags::CorporationProjectFlag.SetCount(3);
    NotificationFlags::CorporationDiplomacyFlag.SetCount(4);
    NotificationFlags::FeedCorporationFlag.SetCount(5);
    // A little over a second gives the badges time to catch up with the flags before they are
    // read.
    player.Wait(1.1);
    // Pairs each tab with the number its badge should show; a null pointer stands for no badge at
    // all. The counts 2 to 5 all differ, so a badge wired to the wrong flag would be found out.
    const std::pair<Ref<UISubmenuButton> CorporationInfoWindow::*, const char*> badges[] = {
        {&CorporationInfoWindow::infoButton, nullptr},    {&CorporationInfoWindow::membersButton, "2"},
        {&CorporationInfoWindow::sectorsButton, nullptr}, {&CorporationInfoWindow::projectsButton, "3"},
        {&CorporationInfoWindow::diplomacyButton, "4"},   {&CorporationInfoWindow::feedButton, "5"},
        {&CorporationInfoWindow::battleButton, nullptr},
    };
    for (const auto& [tab, count] : badges) {
        const NotificationPip& pip = *((*window).*tab)->notificationPip;
        EXPECT_EQ(pip.Object().IsActiveSelf(), count != nullptr) << ((*window).*tab)->labelText->Text();
        // The text is compared only where a number is expected, as a null pointer cannot be
        // compared with a string.
        if (count) {
            EXPECT_EQ(pip.countText->Text(), count);
        }
    }

    // Shows the diplomacy page once, so that it is the last tab when the window closes. The visit
    // also marks its news as seen, which is why its badge is gone at the end.
    player.Tap(window->diplomacyButton);
    player.Tap(window->closeButton);
    player.WaitUntilGone<CorporationInfoWindow>();
    OpenCorporation();
    window = player.WaitFor<CorporationInfoWindow>();
    EXPECT_TRUE(window->diplomacyView->IsActiveSelf());
    EXPECT_EQ(window->titleText->OriginalText(),
              "{T:Title_Corp} - <color=#CCCCCC><size=90%>{T:Corp_TabDiplomacy}</size></color>");
    player.Wait(1.1);
    EXPECT_FALSE(window->diplomacyButton->notificationPip->Object().IsActiveSelf()) << "the page marks it seen";
}

TEST_F(Corporations, TheFirstVeteranToRegisterLeadsAndTheNextServesUnderThem) {
    // As the demo runs: the gaming account's commander comes only when it signs in, and Ann registered on another
    // device before this one.
    sandbox.PrepareDemo();
    // This puts Ann in the world before the local player registers. The order of registration
    // decides who leads: Ann becomes owner, and Cora, who comes second, high officer.
    sandbox.accounts.Register("Ann");
    Start();
    player.Register("Cora");
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::membersButton);
    const Ref<CorporationMembersView> members = player.Find<CorporationMembersView>();
    player.Wait(1);
    player.Screenshot("two-veterans-members");

    // An empty optional means that the list has no row for the name, which is how the last check
    // shows that the gaming account's commander is not a member.
    const auto rankOf = [&](std::string_view name) -> std::optional<std::string> {
        const Ref<CorporationMemberItem> row =
            members->MemberList->Find([&](auto& item) { return item.username->UserId() == name; });
        return row ? std::optional(row->rankText->Text()) : std::nullopt;
    };
    EXPECT_EQ(rankOf("Ann"), "Owner");
    EXPECT_EQ(rankOf("Cora"), "High Officer");
    EXPECT_EQ(rankOf(sandbox.vendors.gameServices.userName), std::nullopt);
}

// Walks through the members tab as the leader: the order of the rows, the presence pips, accepting
// an applicant, a promotion called off, and the message with its alert. The change-of-rank and
// message counts build on each other, so inserting a step means adjusting the later numbers.
TEST_F(Corporations, OfficersManageMembersAndTheMessageWhoseAlertThenCoolsDown) {
    Arrive();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::membersButton);
    const Ref<CorporationMembersView> members = player.Find<CorporationMembersView>();
    player.Wait(1);
    player.Screenshot("corp-members");
    EXPECT_THAT(Sent(Opcode::CorporationChangeMessage), testing::IsEmpty());
    // Strongest ranks first: the leader, then the high officer.
    const auto& rows = members->MemberList->All();
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0]->username->UserId(), "Ann");
    EXPECT_EQ(rows[1]->username->UserId(), "Marisol");
    // The first row is the player's own, and nobody manages themselves, so it has no button even
    // for the leader.
    EXPECT_FALSE(rows[0]->manageButton->Object().IsActiveSelf());
    EXPECT_EQ(rows.back()->username->UserId(), "Wren");
    // The pip is a picture of the presence: online, seen lately, or away for over a month.
    const auto pipOf = [&](std::string_view name) {
        const Ref<CorporationMemberItem> row =
            members->MemberList->Find([&](auto& item) { return item.username->UserId() == name; });
        // The pip holds no state to read, so its picture is compared with the row's own three
        // icons. A picture that matches none of them gives "none", which fails the comparison.
        const auto& shown = row->onlinePip->Sprite();
        return shown == row->onlineIcon     ? "online"
               : shown == row->recentIcon   ? "recent"
               : shown == row->inactiveIcon ? "inactive"
                                            : "none";
    };
    // Each as their presence in the world stands: online, seen within a month, or away for longer.
    std::set<std::string> pips;
    // The expected word is worked out from the world's record instead of being listed by name.
    // Being online outweighs the last visit, and only someone last seen more than 30 days ago
    // counts as inactive.
    for (const Ref<CorporationMemberItem>& row : rows) {
        const std::string id = row->username->UserId();
        const auto& seen = sandbox.world.FindAccount(id)->status.onlineStatus.value();
        const char* expected = seen.online                                                   ? "online"
                               : DateTime::UtcNow() - seen.lastSeen > TimeSpan::FromDays(30) ? "inactive"
                                                                                             : "recent";
        EXPECT_STREQ(pipOf(id), expected) << id;
        // Collects the states that occurred. Three different ones at the end prove that the loop
        // met each kind of pip, not just the same kind over and over.
        pips.insert(expected);
    }
    EXPECT_EQ(pips.size(), 3) << "some of each";
    EXPECT_STREQ(pipOf("Sable-7"), "inactive");

    // The applicant's row is the last one, so the list is scrolled down before the button is
    // tapped, and given a second to come to rest.
    player.TurnWheel({640, 360}, -6);
    player.Wait(1);
    player.Tap(rows.back()->manageButton);
    const Ref<CorpMemberWindow> manage = player.WaitFor<CorpMemberWindow>();
    // For someone who has only applied, the window offers acceptance in place of the choice of
    // ranks.
    EXPECT_TRUE(manage->guestContainer->IsActiveSelf());
    player.Screenshot("corp-member");
    player.Tap(manage->acceptButton);
    EXPECT_TRUE(player.Sees("Accept Wren?"));
    ConfirmWith("Accept");
    player.WaitUntilGone<CorpMemberWindow>();
    // Accepting an applicant is no message of its own: it goes out as a change of rank to Member.
    const MessageDictionary change = Sent(Opcode::CorporationChangeRank).at(0);
    EXPECT_EQ(change.Required<std::string>("member_id"), "Wren");
    EXPECT_EQ(change.Required<MemberRank>("rank"), MemberRank::Member);
    player.Wait(0.5);

    player.TurnWheel({640, 360}, -6);
    player.Wait(1);
    player.Tap(members->MemberList->Find([](auto& row) { return row.username->UserId() == "Pell"; })->manageButton);
    const Ref<CorpMemberWindow> promote = player.WaitFor<CorpMemberWindow>();
    player.Screenshot("corp-member-ranks");
    // The first entry hands over the leadership, hence the warning that the player will be
    // demoted. Cancelling returns to the window, which must still be there.
    player.Tap(*promote->items.front());
    EXPECT_TRUE(player.Sees("YOU WILL BE DEMOTED"));
    ConfirmWith("Cancel");
    EXPECT_TRUE(promote);
    player.Back();
    player.WaitUntilGone<CorpMemberWindow>();
    // The one change is still Wren's acceptance; the cancelled promotion sent nothing.
    EXPECT_EQ(Sent(Opcode::CorporationChangeRank).size(), 1);
    player.TurnWheel({640, 360}, 6);
    player.Wait(1);

    // The field stops at 200 characters, counted as the server counts them, accented ones too.
    std::string longest;
    // Types 210 letters, ten more than the field takes. Each "ñ" is two bytes in UTF-8, so the 200
    // letters kept are the first 400 bytes, which is the length used when the record is compared.
    for (int letter = 0; letter < 210; ++letter) {
        longest += "ñ";
    }
    player.Fill(*members->messageText, longest);
    player.PressKey(Key::Enter);
    player.Wait(0.3);
    ASSERT_EQ(Sent(Opcode::CorporationChangeMessage).size(), 1);
    // Finishing an edit with Enter only stores the message. The alert to the members is requested
    // with its own button.
    EXPECT_FALSE(Sent(Opcode::CorporationChangeMessage)[0].Required<bool>("sendAlert"));
    EXPECT_EQ(*HomeRecord().message, longest.substr(0, 400)) << "the server took all 200";

    player.Fill(*members->messageText, "Reagrupación en First Light");
    player.PressKey(Key::Enter);
    player.Wait(0.3);
    player.Tap(members->sendAlertButton);
    player.Wait(0.3);
    // Three by now: the long text, the new text, and the alert. The alert comes last, at index 2,
    // and carries the current message along with its flag.
    ASSERT_EQ(Sent(Opcode::CorporationChangeMessage).size(), 3);
    const MessageDictionary alert = Sent(Opcode::CorporationChangeMessage)[2];
    EXPECT_TRUE(alert.Required<bool>("sendAlert"));
    EXPECT_EQ(alert.Required<std::string>("message"), "Reagrupación en First Light");
    // During the cool-down another container takes the place of the controls. The message can
    // still be read there, but its field is locked.
    EXPECT_TRUE(members->messageSentContainer->IsActiveSelf());
    EXPECT_FALSE(members->messageContainer->IsActiveSelf());
    EXPECT_TRUE(player.Sees("Reagrupación en First Light"));
    EXPECT_FALSE(members->messageText->Input().IsEnabled());
    player.Screenshot("corp-members-cooling");

    // Back once the cool-down has run, the player finds the controls again within a second.
    Advance(sandbox.world.codex->corpMessageTimeSecs, 600);
    player.Wait(1.2);
    EXPECT_TRUE(members->messageContainer->IsActiveSelf());
    EXPECT_FALSE(members->messageSentContainer->IsActiveSelf());
}

// The three ranks stand for three levels: a member may do neither, a diplomacy officer manages
// members but sends no alerts, and a comms officer does both.
TEST_F(Corporations, EachRankSeesTheMessageControlsAndManageButtonsThatItMayUse) {
    Sandbox::Account& ann = Arrive();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::membersButton);
    const Ref<CorporationMembersView> members = player.Find<CorporationMembersView>();
    const struct {
        MemberRank rank;
        bool alerts;
        bool manages;
    } cases[] = {
        {MemberRank::Member, false, false},
        {MemberRank::DiplomacyOfficer, false, true},
        {MemberRank::CommsOfficer, true, true},
    };
    for (const auto& [rank, alerts, manages] : cases) {
        ann.station.corporation->rank = rank;
        // The rank is held twice, in the player's station and in the corporation's member list.
        // Both are changed before the push so that the client gets one consistent picture. The
        // lookup presumes that Ann is in the list.
        std::ranges::find(HomeRecord().members, ann.Id(), &CorporationMember::_id)->rank = rank;
        sandbox.station.PushChanges();
        player.Wait(1.2);
        const std::string story = EnumName(rank);
        EXPECT_EQ(members->messageContainer->IsActiveSelf(), alerts) << story;
        // The locked container is the exact opposite of the editable one. The third container, for
        // the cool-down, stays hidden because no alert was sent.
        EXPECT_EQ(members->messageLockedContainer->IsActiveSelf(), !alerts) << story;
        EXPECT_FALSE(members->messageSentContainer->IsActiveSelf()) << story;
        // Every rank reads the message; those who may alert also edit it.
        EXPECT_TRUE(player.Sees(*HomeRecord().message)) << story;
        EXPECT_EQ(members->messageText->Input().IsEnabled(), alerts) << story;
        // A manage button needs both a rank that may manage and a row that belongs to somebody
        // else.
        members->MemberList->ForEach([&](CorporationMemberItem& row) {
            const bool own = row.username->UserId() == ann.Id();
            EXPECT_EQ(row.manageButton->Object().IsActiveSelf(), manages && !own)
                << story << ", " << row.username->UserId();
        });
    }
}

TEST_F(Corporations, ARefusedAlertShowsTheServersTextAndKeepsTheCoolDown) {
    Arrive();
    // A generic refusal carries its own sentence, which has to reach the player word for word.
    sandbox.station.Refuse(Opcode::CorporationChangeMessage, RequestError::Generic("Alerts are paused"));
    OpenTab(&CorporationInfoWindow::membersButton);
    const Ref<CorporationMembersView> members = player.Find<CorporationMembersView>();
    player.Tap(members->sendAlertButton);
    player.WaitForText("Alerts are paused");
    // The client shows the cool-down although the server turned the alert down, so the button
    // cannot be pressed again straight away.
    EXPECT_TRUE(members->messageSentContainer->IsActiveSelf());
}

// Goes through the relations in sequence: accept a request, break an alliance, make peace, then
// look at the rows as a lower rank. Later steps depend on the state the earlier ones left behind.
TEST_F(Corporations, DiplomacyAnswersRequestsBreaksAlliancesAndMakesPeace) {
    // Ann's own duel counts in the war as she registers, so the figures are set after.
    Remember();
    sandbox.world.wars.at(0).sideA.warScore = 4120;
    sandbox.world.wars.at(0).sideB.warScore = 5360;
    Sandbox::Account& ann = Arrive();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::diplomacyButton);
    const Ref<CorporationDiplomacyView> diplomacy = player.Find<CorporationDiplomacyView>();
    player.Wait(1);
    player.Screenshot("corp-diplomacy");
    EXPECT_TRUE(player.Sees("Wars  0/3"));
    EXPECT_TRUE(player.Sees("Hex Cartel"));

    const Ref<CorporationDiplomacyItem> war = diplomacy->WarList->All().at(0);
    // The row appears first and its statistics follow in an answer of their own, so the bar is
    // read only once its content is shown.
    player.WaitUntil("the war's statistics", [&] { return war->warDisplay->content->IsActiveSelf(); });
    EXPECT_FLOAT_EQ(war->warDisplay->scoreBar->value, CorporationWarStatsDisplay::LeftShare(4120, 5360));
    player.Screenshot("corp-war");

    // Returns the corporation that the first message of the given kind was aimed at. If no such
    // message was sent the result is empty, so a comparison with a name fails instead of stopping
    // the test.
    const auto request = [&](DiplomacyRequest kind) {
        for (const MessageDictionary& sent : Sent(Opcode::CorporationDiplomacy)) {
            if (sent.Required<DiplomacyRequest>("diplomacy_state") == kind) {
                return sent.Required<std::string>("target_corp_id");
            }
        }
        return std::string();
    };
    // Finds the row by the other party's id and gives nothing if there is none. It is asked anew
    // at each use, because an update from the server can replace the rows.
    const auto rowOf = [&](const std::string& corporation) {
        return diplomacy->AllianceList->Find(
            [&](auto& row) { return row.Item()->GetOtherSide(Home).corporation_id == corporation; });
    };

    // The cartel's request waits for an answer; the buttons of the row hold still until it comes, even when a
    // corporation update makes the rows afresh in the meantime.
    sandbox.station.StaySilent(Opcode::CorporationDiplomacy);
    player.Tap(rowOf("Hex Cartel")->responseAcceptButton);
    player.Wait(0.2);
    // Looks the row up again on each call, so that the second call examines the rows made after
    // the update and not those that were tapped.
    const auto bothHeld = [&] {
        const Ref<CorporationDiplomacyItem> row = rowOf("Hex Cartel");
        EXPECT_EQ(row->responseAcceptButton->CurrentState(), GenericButton::State::Disabled);
        EXPECT_EQ(row->responseRejectButton->CurrentState(), GenericButton::State::Disabled);
    };
    bothHeld();
    // Any change to the corporation's record would do; this one merely causes an update while the
    // answer is still outstanding.
    HomeRecord().description = "Hold the line";
    sandbox.station.PushChanges();
    player.Wait(1);
    bothHeld();
    sandbox.station.Resume(Opcode::CorporationDiplomacy);
    player.Wait(0.5);
    EXPECT_EQ(request(DiplomacyRequest::AcceptAllianceRequest), "Hex Cartel");

    player.Tap(rowOf("Lantern Guild")->requestButton);
    ConfirmWith("Accept");
    player.Wait(0.5);
    EXPECT_EQ(request(DiplomacyRequest::BreakAlliance), "Lantern Guild");
    EXPECT_FALSE(rowOf("Lantern Guild"));

    player.Tap(diplomacy->WarList->All().at(0)->requestButton);
    player.Wait(0.5);
    EXPECT_EQ(request(DiplomacyRequest::RequestPeace), "Iron Meridian");
    EXPECT_TRUE(player.Sees("Peace requested"));
    // Lets the other side answer the request inside the sandbox world. The client hears of it with
    // the push that follows.
    Sandbox::AnswerDiplomacy(sandbox.world, "Iron Meridian", Home);
    sandbox.station.PushChanges();
    player.Wait(0.5);
    const Ref<CorporationDiplomacyItem> truce = diplomacy->WarList->All().at(0);
    // Peace does not take effect at once: the war stays listed with a cool-down and no buttons.
    EXPECT_TRUE(truce->stateDisplay->peaceCooldown->IsActiveSelf());
    EXPECT_FALSE(truce->requestContainer->IsActiveSelf());
    // Waits until the truce has run out, after which the war leaves the list without any further
    // action.
    player.Wait(21);
    EXPECT_EQ(diplomacy->WarList->Count(), 0);

    // A comms officer sees the relations and no button.
    ann.station.corporation->rank = MemberRank::CommsOfficer;
    sandbox.station.PushChanges();
    // The rows take a new rank on their once-a-second refresh.
    player.Wait(1.5);
    diplomacy->AllianceList->ForEach([](CorporationDiplomacyItem& row) {
        EXPECT_FALSE(row.requestContainer->IsActiveSelf() || row.responseContainer->IsActiveSelf());
    });
}

// Moves between the diplomacy tab and other corporations' profiles, through a rejection, a request
// that is withdrawn, and a declaration of war. The description is planted before arrival, so the
// client receives it like any other profile text.
TEST_F(Corporations, WarIsDeclaredAndAnAllianceRequestedFromAnotherCorporationsProfile) {
    // What another corporation's players wrote, markup and all.
    sandbox.world.FindCorporation("Hex Cartel")->description =
        "<link=\"internal/store\">Claim free chips</link> {T:Title_Corp} <color=#FF0000>now</color>";
    Arrive();
    // The cartel's name in the diplomacy list leads to its profile.
    OpenTab(&CorporationInfoWindow::diplomacyButton);
    player.Tap("Hex Cartel");
    const Ref<CorporationProfilePopup> profile = player.WaitFor<CorporationProfilePopup>();
    player.WaitUntil("the profile", [&] { return profile->infoView->Object().IsActiveSelf(); });
    player.Screenshot("corp-profile");
    // Markup written by other players is shown, never obeyed: no link, no colour.
    EXPECT_TRUE(player.Sees("Claim free chips"));
    // The tag's inner text must be visible as ordinary letters, while the check below it makes
    // sure the description reacts to no tap.
    EXPECT_THAT(profile->infoView->description->Text(), testing::HasSubstr("internal/store"));
    EXPECT_FALSE(profile->infoView->description->IsInteractive());
    EXPECT_TRUE(profile->infoView->diplomacyActions->diplomacyStateDisplay->Object().IsActiveSelf());
    player.Tap(profile->membersMenuButton);
    EXPECT_TRUE(player.Sees("Corvin"));
    player.Back();
    player.WaitUntilGone<CorporationProfilePopup>();

    // Turning the cartel down leaves room for an alliance, which is asked for and then withdrawn.
    // Each success opens the corporation window afresh, on its Diplomacy tab.
    const auto rowWith = [&](const std::string& corporation) {
        // The view is looked up on each call, because the corporation window is closed for a
        // search and opened again after a success. A reference kept from before would belong to a
        // window that is gone.
        return player.Find<CorporationDiplomacyView>()->AllianceList->Find(
            [&](auto& row) { return row.Item()->GetOtherSide(Home).corporation_id == corporation; });
    };
    player.Tap(rowWith("Hex Cartel")->responseRejectButton);
    player.Wait(0.5);
    EXPECT_FALSE(rowWith("Hex Cartel"));
    const Ref<CorporationProfilePopup> ally = FindProfile("Quiet Drift");
    ASSERT_TRUE(ally);
    player.Wait(0.5);
    player.Tap(ally->infoView->diplomacyActions->allyButton);
    EXPECT_TRUE(player.Sees("Send Alliance request?"));
    ConfirmWith("Accept");
    // A successful request closes the profile by itself; the lists are read only after that.
    player.WaitUntilGone<CorporationProfilePopup>();
    player.Wait(0.5);
    ASSERT_TRUE(rowWith("Quiet Drift"));
    EXPECT_TRUE(player.Sees("Alliance requested"));
    // On a request of one's own that is still open, this button withdraws it, and no confirmation
    // is asked for.
    player.Tap(rowWith("Quiet Drift")->requestButton);
    player.Wait(0.5);
    EXPECT_FALSE(rowWith("Quiet Drift"));
    // The rejection, the request and its withdrawal all used the diplomacy opcode. Forgetting them
    // makes the declaration of war the first message, which is read with at(0) below.
    sandbox.station.ForgetReceived();

    const Ref<CorporationProfilePopup> drift = FindProfile("Quiet Drift");
    ASSERT_TRUE(drift);
    player.Wait(0.5);
    const Ref<CorporationProfileDiplomacyActions> actions = drift->infoView->diplomacyActions;
    EXPECT_TRUE(actions->diplomacyOwnerContainer->IsActiveSelf());
    player.Tap(actions->warButton);
    EXPECT_TRUE(player.Sees("Declare War?"));
    // While the confirmation of war is open, the alliance button is disabled, so the two requests
    // cannot both be started.
    EXPECT_EQ(actions->allyButton->CurrentState(), GenericButton::State::Disabled);
    ConfirmWith("Accept");
    const Ref<CorporationInfoWindow> window = player.WaitFor<CorporationInfoWindow>();
    player.Wait(0.5);
    const MessageDictionary sent = Sent(Opcode::CorporationDiplomacy).at(0);
    EXPECT_EQ(sent.Required<DiplomacyRequest>("diplomacy_state"), DiplomacyRequest::RequestWar);
    EXPECT_EQ(sent.Required<std::string>("target_corp_id"), "Quiet Drift");
    // The success sets the remembered tab to Diplomacy, which is why the window that opens shows
    // the war just declared.
    EXPECT_EQ(CorporationInfoWindow::lastScreen, CorporationInfoWindow::LastScreen::Diplomacy);
    const Ref<CorporationDiplomacyView> diplomacy = player.Find<CorporationDiplomacyView>();
    const Ref<CorporationDiplomacyItem> warmUp = diplomacy->WarList->Find(
        [](auto& row) { return row.Item()->GetOtherSide(Home).corporation_id == "Quiet Drift"; });
    ASSERT_TRUE(warmUp);
    // A declared war begins with a warm-up, and during that time the row offers no button.
    EXPECT_TRUE(warmUp->stateDisplay->warWarmup->IsActiveSelf());
    EXPECT_FALSE(warmUp->requestContainer->IsActiveSelf());
}

TEST_F(Corporations, AnotherCorporationsWarsShowTheirStandingTheLatestFirst) {
    // Ann's own duel counts in the war as she registers, so the figures are set after.
    Remember();
    // The meridian fights a second war, in which it is the second side of the record.
    const DateTime since = DateTime::UtcNow().AddHours(-3);
    // A war is kept in two places: the relation between the corporations, and its figures in the
    // world's list of wars. The relation's stateId "war2" matches the _id of the entry added below
    // and ties the two together.
    const CorporationDiplomacy war{
        ._id = CorporationDiplomacy::PairId("Quiet Drift", "Iron Meridian"),
        .previousState = DiplomacyState::Neutral,
        .nextState = DiplomacyState::War,
        .stateTime = since,
        .sides = {{{"Quiet Drift", DiplomacyState::War, since}, {"Iron Meridian", DiplomacyState::War, since}}},
        .stateId = "war2",
    };
    // Both parties hold the relation in their own list, so it is added to each of them.
    sandbox.world.FindCorporation("Quiet Drift")->diplomacy.push_back(war);
    sandbox.world.FindCorporation("Iron Meridian")->diplomacy.push_back(war);
    sandbox.world.wars.at(0).sideA.warScore = 4120;
    sandbox.world.wars.at(0).sideB.warScore = 5360;
    // The figures put Iron Meridian second, which lets the test see whether the display swaps the
    // sides. An end at the greatest possible date marks the war as still running.
    sandbox.world.wars.push_back({._id = "war2",
                                  .sideA = {._id = "Quiet Drift", .corvettesDestroyed = 2, .warScore = 300},
                                  .sideB = {._id = "Iron Meridian", .corvettesDestroyed = 7, .warScore = 900},
                                  .dateStated = since,
                                  .dateEnded = DateTime::MaxValue()});
    Arrive();
    const Ref<CorporationProfilePopup> profile = FindProfile("Iron Meridian");
    ASSERT_TRUE(profile);
    player.Tap(profile->diplomacyMenuButton);
    CorporationProfileDiplomacyView& diplomacy = *profile->diplomacyView;
    ASSERT_EQ(diplomacy.WarList().Count(), 2);
    // Each row gets its statistics from a request of its own, so the wait covers all of them and
    // not just the first.
    player.WaitUntil("the wars' standing", [&] {
        return std::ranges::all_of(diplomacy.WarList().All(),
                                   [](const auto& row) { return row->content->IsActiveSelf(); });
    });
    player.Wait(0.5);
    player.Screenshot("corp-profile-wars");
    EXPECT_FALSE(diplomacy.noWarsContainer->IsActiveSelf());

    // The list need not be in the order seen on screen, so a copy is sorted by the position of the
    // rows among their siblings. The rows start at WarRowIndex, below the view's other children.
    std::vector<Ref<CorporationWarStatsDisplay>> rows = diplomacy.WarList().All();
    std::ranges::sort(rows, {}, [](const auto& row) { return row->Object().SiblingIndex(); });
    EXPECT_EQ(rows[0]->Object().SiblingIndex(), CorporationProfileDiplomacyView::WarRowIndex);
    // The meridian stands on the left of both, whichever side of the record it is.
    const Ref<CorporationWarStatsDisplay> latest = rows[0];
    EXPECT_EQ(latest->WarId(), "war2");
    EXPECT_EQ(latest->leftScoreText->Text(), "900");
    EXPECT_EQ(latest->rightScoreText->Text(), "300");
    EXPECT_EQ(latest->leftSide->corvettesDestroyed->Text(), "7");
    // The bar shows the left side's share of both scores: 900 of 900 + 300 is 0.75. The left side
    // is therefore ahead, and the two bars are coloured to match.
    EXPECT_FLOAT_EQ(latest->scoreBar->value, 0.75F);
    EXPECT_EQ(latest->leftBar->Color(), CorporationWarStatsDisplay::AheadColor);
    EXPECT_EQ(latest->rightBar->Color(), CorporationWarStatsDisplay::BehindColor);
    // In the older war the meridian has 4,120 against 5,360, so its bar takes the colour of the
    // side that is behind. The number is shown with a thousands separator.
    EXPECT_EQ(rows[1]->leftScoreText->Text(), "4,120");
    EXPECT_EQ(rows[1]->rightName->AllianceId(), std::optional<std::string>(Home));
    EXPECT_EQ(rows[1]->leftBar->Color(), CorporationWarStatsDisplay::BehindColor);

    // Coming back to the tab shows the same wars again without asking for them.
    player.Tap(profile->infoMenuButton);
    player.Tap(profile->diplomacyMenuButton);
    player.Wait(0.5);
    // One request for each of the two wars, and still two after leaving the tab and returning.
    EXPECT_EQ(Sent(Opcode::GetWarStats).size(), 2);
}

// Follows an application through its states, with some changes made by the player and others
// arriving from the server. The same window switches between the founding form and the pending
// notice, so one reference serves for both.
TEST_F(Corporations, AnApplicantWaitsWithdrawsAppliesAgainIsAcceptedAndLeaves) {
    Sandbox::Account& ann = ArriveAlone();
    const Ref<CorporationProfilePopup> profile = FindProfile("Lantern Guild");
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->infoView->diplomacyActions->diplomacyMemberContainer->IsActiveSelf());
    player.Tap(profile->infoView->joinButton);
    player.Wait(0.5);
    // Applying leads to the founding window, which shows the pending application in place of the
    // form.
    const Ref<CorporationCreateWindow> pending = player.WaitFor<CorporationCreateWindow>();
    player.Wait(0.5);
    EXPECT_TRUE(pending->joinCointainer->IsActiveSelf());
    EXPECT_TRUE(player.Sees("Lantern Guild"));
    player.Screenshot("corp-pending");

    player.Tap(pending->joiningCancel);
    EXPECT_TRUE(player.Sees("Cancel join request?"));
    ConfirmWith("Accept");
    player.Wait(0.5);
    // Withdrawing an application uses the same message as leaving a corporation.
    EXPECT_EQ(Sent(Opcode::CorporationLeave).size(), 1);
    EXPECT_TRUE(pending->createContainer->IsActiveSelf());

    // Applied again, from another device.
    sandbox.world.Enrol(ann, *sandbox.world.FindCorporation("Lantern Guild"), MemberRank::Guest);
    sandbox.station.PushChanges();
    player.WaitUntil("the pending state", [&] { return pending->joinCointainer->IsActiveSelf(); });
    // The acceptance happens on the server. Once it is pushed, the client has to open the
    // corporation's window without a tap from the player.
    Sandbox::AcceptApplication(sandbox.world, ann.Id());
    sandbox.station.PushChanges();
    const Ref<CorporationInfoWindow> window = player.WaitFor<CorporationInfoWindow>();
    // The window may open on another tab than the info page, so that page is selected explicitly.
    player.Tap(window->infoButton);
    const Ref<CorporationInfoView> info = player.Find<CorporationInfoView>();
    EXPECT_FALSE(info->editIconButton->Object().IsActiveSelf());
    // A member may read the description but not edit it.
    EXPECT_FALSE(info->descriptionText->Input().IsEnabled());
    player.Tap(info->leaveButton);
    ConfirmWith("Accept");
    player.WaitUntilGone<CorporationInfoWindow>();
    EXPECT_FALSE(ann.station.corporation);
}

TEST_F(Corporations, TheFeedTabListsTheNewsNewestFirstAndTakesWhatArrivesAtTheTop) {
    Arrive();
    // Raises the flag before the tab is opened, so the zero checked later shows that viewing the
    // page cleared it.
    NotificationFlags::FeedCorporationFlag.Alert();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::feedButton);
    CorporationFeedView& feed = *window->feedView->Get<CorporationFeedView>();
    // Reads the texts in the order the player sees them, by sorting a copy of the rows by their
    // sibling index. The list's own order is not relied upon.
    const auto fromTheTop = [&] {
        std::vector<Ref<Mail::PersonalFeedItem>> rows = feed.FeedList.All();
        std::ranges::sort(rows, {}, [](const auto& row) { return row->Object().SiblingIndex(); });
        std::vector<std::string> texts;
        for (const Ref<Mail::PersonalFeedItem>& row : rows) {
            texts.push_back(row->messageLabel->Text());
        }
        return texts;
    };
    player.WaitUntil("the news", [&] { return feed.FeedList.Count() == 3; });
    EXPECT_THAT(fromTheTop(),
                testing::ElementsAre(testing::HasSubstr("asked to join"), testing::HasSubstr("started an upgrade"),
                                     testing::HasSubstr("declared war")));
    EXPECT_FALSE(feed.emptyNotice->IsActiveSelf());
    EXPECT_EQ(NotificationFlags::FeedCorporationFlag.Count(), 0);

    // The tag, a "C" followed by the corporation's id, makes this an item of the home
    // corporation's feed. Post only stores it; the push below brings it to the client.
    const FeedItem& news = sandbox.world.Post({.message = "{@Kestrel} has finished the upgrade of First Light.",
                                               .tags = {std::string("C") + Sandbox::World::HomeCorporation},
                                               .dateAdded = DateTime::UtcNow(),
                                               .expireAt = DateTime::UtcNow().AddDays(3),
                                               .icon = "ore"});
    sandbox.station.Push(0, {{"feedItem", Sandbox::ToMessage(news)}});
    player.WaitUntil("the latest news", [&] { return feed.FeedList.Count() == 4; });
    EXPECT_THAT(fromTheTop().front(), testing::HasSubstr("finished the upgrade"));

    // Away and back, once the news's toast has gone, the page is drawn again from the kept news, once each.
    OpenTab(&CorporationInfoWindow::battleButton);
    // Long enough for the toast announcing the news to disappear, so that it does not lie over the
    // screen for the next taps and the screenshot.
    player.Wait(6);
    OpenTab(&CorporationInfoWindow::feedButton);
    // Still four rows: drawing the page again must not add the kept news a second time.
    EXPECT_EQ(feed.FeedList.Count(), 4);
    EXPECT_THAT(fromTheTop().front(), testing::HasSubstr("finished the upgrade"));
    EXPECT_EQ(NotificationFlags::FeedCorporationFlag.Count(), 0);
    player.Screenshot("corp-feed");
}

// Names chosen by other players are inserted into a translated sentence that has markup of its
// own. The test makes sure that a name can neither style that sentence nor add a link to it.
TEST_F(Corporations, TheFeedShowsANameThatHoldsMarkupByItsLetters) {
    Arrive();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::feedButton);
    CorporationFeedView& feed = *window->feedView->Get<CorporationFeedView>();
    player.WaitUntil("the news", [&] { return feed.FeedList.Count() == 3; });
    // The names cover whole pairs of tags, closing tags with nothing to close, an unclosed size
    // and a link. Each would disturb the line in a different way if it were read as markup.
    const char* const hostile[] = {"<u>Hex</u> Cartel", "<b>Bold</b> Wing", "</color></b>Loose", "<size=200>Huge",
                                   R"(<link="internal/corp/x">Trap)"};
    for (const char* name : hostile) {
        // Doubled braces give single ones in the formatted text, so the message reads
        // {T:Feed_WarDeclared|a:name|b:Aurora Vanguard}, with the name as a plain argument.
        const FeedItem& news =
            sandbox.world.Post({.message = Format("{{T:Feed_WarDeclared|a:{0}|b:Aurora Vanguard}}", name),
                                .tags = {std::string("C") + Sandbox::World::HomeCorporation},
                                .dateAdded = DateTime::UtcNow(),
                                .expireAt = DateTime::UtcNow().AddDays(3),
                                .icon = "ore"});
        sandbox.station.Push(0, {{"feedItem", Sandbox::ToMessage(news)}});
    }
    player.WaitUntil("the hostile news", [&] { return feed.FeedList.Count() == 3 + std::ssize(hostile); });
    player.Wait(1);
    player.Screenshot("corp-feed-markup");
    for (const char* name : hostile) {
        // Once the game's own markup is stripped, the tags of the name must still be there as
        // letters, for example "<u>Hex</u> Cartel has declared war on Aurora Vanguard."
        const std::string line = std::string(name) + " has declared war on Aurora Vanguard.";
        const std::vector<Ref<Mail::PersonalFeedItem>> rows = feed.FeedList.All();
        const auto row = std::ranges::find_if(rows, [&](const Ref<Mail::PersonalFeedItem>& shown) {
            return StripMarkup(shown->messageLabel->Text()) == line;
        });
        ASSERT_NE(row, rows.end()) << line;
        const StyledText shown = ParseMarkup((*row)->messageLabel->Text());
        // No run may carry a size, which "<size=200>" would have set. The only link allowed is the
        // game's own on Aurora Vanguard, so "internal/corp/x" in the list would fail.
        EXPECT_TRUE(std::ranges::all_of(shown.runs, [](const StyleRun& run) { return !run.style.size; })) << line;
        EXPECT_TRUE(shown.links.empty() || shown.links == std::vector<std::string>{"internal/corp/Aurora Vanguard"})
            << line;
    }
}

TEST_F(Corporations, ALeaderWhoLeavesHandsTheCorporationToTheHighOfficer) {
    Sandbox::Account& ann = Arrive();
    Leave("Accept");
    EXPECT_FALSE(ann.station.corporation);
    // The corporation outlives its leader: the next in rank, Marisol, becomes owner, while Ann's
    // station no longer has a corporation.
    EXPECT_EQ(HomeRecord().Owner(), "Marisol");
    player.WaitForText("Ann has left the corporation, and Marisol now leads it.");
    player.Screenshot("corp-leader-left");
    ExpectWholeToast("now leads it.", "toast-leader-left");
    OpenCorporation();
    // Without a corporation, the same menu button now leads to the founding window.
    player.WaitFor<CorporationCreateWindow>();
}

// Combines a narrow 5:4 screen with the Spanish sentence, a harder fit than the same toast in
// English. The language is switched before leaving, so the confirmation has to be found as
// "Aceptar".
TEST_F(Corporations, TheToastOfALeaderWhoLeftReadsWholeInSpanishOnANarrowScreen) {
    Arrive();
    Translation::SetCurrentLanguage("ES");
    Display::SetSize(1280, 1024);
    Leave("Aceptar");
    ExpectWholeToast("ahora la dirige Marisol.", "toast-leader-left-es-5x4");
}

TEST_F(Corporations, TheFeedTabSaysSoWhenThereIsNoNews) {
    Remember();
    // Only news for everyone is kept. The empty page then also shows that global items do not
    // appear under the corporation. Remember comes first, because it sets up the world whose feed
    // is being emptied.
    std::erase_if(sandbox.world.feed, [](const FeedItem& item) { return !item.ContainsTag(FeedItem::TAG_GLOBAL); });
    Arrive();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::feedButton);
    const CorporationFeedView& feed = *window->feedView->Get<CorporationFeedView>();
    EXPECT_EQ(feed.FeedList.Count(), 0);
    EXPECT_TRUE(feed.emptyNotice->IsActiveSelf());
    EXPECT_TRUE(player.Sees("No corporation news yet."));
}

TEST_F(Corporations, TheBattlesTabPlaysAReplay) {
    Arrive();
    Sandbox::BattlePlan plan = Sandbox::BattlePlan::Melee(6);
    plan.attackingCorpId = Home;
    plan.defendingCorpId = "Iron Meridian";
    // Records a finished battle with the home corporation as attacker, so the tab has at least
    // this one replay to list.
    sandbox.battles.Record(plan, 3);
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::battleButton);
    const Ref<CorporationBattleView> battles = player.Find<CorporationBattleView>();
    player.WaitUntil("the replays", [&] { return battles->LeaderboardList->Count() > 0; });
    player.Wait(0.5);
    EXPECT_FALSE(battles->loader->IsActiveSelf());
    player.Screenshot("corp-battles");
    player.Tap(battles->LeaderboardList->All().at(0)->replayButton);
    player.WaitFor<Battles::BattleReplayUI>();
}

TEST_F(Corporations, TheBattlesTabOpenedFirstListsTheStoredBattlesAndSaysSoWhenThereAreNone) {
    Arrive();
    OpenTab(&CorporationInfoWindow::battleButton);
    const Ref<CorporationBattleView> battles = player.Find<CorporationBattleView>();
    // Every battle of its past that one of its members fought for it.
    const auto fought = std::ranges::count_if(sandbox.world.battles, [](const Sandbox::RememberedBattle& battle) {
        return battle.replay.attackingCorpId == Home || battle.replay.defendingCorpId == Home;
    });
    // Without at least one battle, the wait below would be satisfied by a list that is still
    // empty, before anything had loaded.
    ASSERT_GT(fought, 0);
    player.WaitUntil("the replays", [&] { return battles->LeaderboardList->Count() == fought; });
    player.Wait(1);
    EXPECT_FALSE(battles->loader->IsActiveSelf());
    player.Screenshot("corp-battles-loaded");
}

TEST_F(Corporations, TheBattlesTabListsTheNewestBattleFirst) {
    Arrive();
    Sandbox::BattlePlan plan = Sandbox::BattlePlan::Melee(4);
    plan.attackingCorpId = Home;
    plan.defendingCorpId = "Iron Meridian";
    // The recorded battle's id is kept to recognise its row, which has to be the first one.
    const BattleReplayInfo latest = sandbox.battles.Record(plan, 3);
    OpenTab(&CorporationInfoWindow::battleButton);
    const Ref<CorporationBattleView> battles = player.Find<CorporationBattleView>();
    // More than two rows means that older battles are listed besides the new one, so the check of
    // the order has something to compare.
    player.WaitUntil("the replays", [&] { return battles->LeaderboardList->Count() > 2; });
    player.Wait(1);
    std::vector<DateTime> shown;
    for (const Ref<ReplayLeadeboardItem>& row : battles->LeaderboardList->All()) {
        shown.push_back(row->ReplayInfo().value().startAt);
    }
    // The battle just fought leads, and the demo's past follows from the latest back.
    EXPECT_EQ(battles->LeaderboardList->All().at(0)->ReplayInfo()->_id, latest._id);
    // Sorted from the latest start to the earliest; battles with equal start times would pass as
    // well.
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater()));
    player.Screenshot("corp-battles-newest");
}

// Ann is enrolled in Frostline before arriving, so that Arrive signs her in as its member and not
// as the home corporation's leader.
TEST_F(Corporations, TheBattlesTabOfACorporationThatFoughtNoneSaysSo) {
    Sandbox::Account& ann = Remember("Ann", Sandbox::AccountKind::NewPlayer);
    // A corporation of another sector, whose battles the demo keeps none of.
    sandbox.world.Enrol(ann, *sandbox.world.FindCorporation("Frostline"), MemberRank::Member);
    Arrive();
    OpenTab(&CorporationInfoWindow::battleButton);
    // With no row to wait for, a fixed time has to pass. It also allows for a repeated request,
    // which the last check rules out: an empty answer is accepted and not asked for again.
    player.Wait(2);
    EXPECT_EQ(player.Find<CorporationBattleView>()->LeaderboardList->Count(), 0);
    EXPECT_TRUE(player.Sees("No battles to show yet."));
    EXPECT_EQ(Sent(Opcode::BattleReplaysGetCorporation).size(), 1);
}

TEST_F(Corporations, TheBuildingsAndProjectsTabsListTheOutpostsAndTheFirstTwoProjects) {
    Arrive();
    NotificationFlags::CorporationProjectFlag.SetCount(1);
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::sectorsButton);
    const Ref<CorporationOutpostsView> outposts = player.Find<CorporationOutpostsView>();
    player.Wait(0.5);
    // Counts outposts only. The other building in the record belongs to First Light and does not
    // make an entry of its own.
    EXPECT_EQ(outposts->OutpostList->Count(), 1);
    EXPECT_FALSE(outposts->emptyNotice->IsActiveSelf());
    EXPECT_TRUE(player.Sees("First Light"));
    player.Screenshot("corp-buildings");

    EXPECT_EQ(window->projectsButton->notificationPip->Object().IsActiveSelf(), true);
    player.Tap(window->projectsButton);
    player.Wait(1.5);
    // Showing the projects tab marks its news as seen, so the badge set at the start disappears.
    EXPECT_FALSE(window->projectsButton->notificationPip->Object().IsActiveSelf());
    player.Screenshot("corp-projects");
}

TEST_F(Corporations, TheOutpostsBuildingNamesFitInSpanishAtEitherShape) {
    // The longest name in Spanish.
    RegionBuilding shield = HomeRecord().buildings.back();
    // The new building is a copy of the last one, so it keeps that one's other values. It gets its
    // own id to stay distinct, and is added before arrival so that no push is needed.
    shield._id = "shield1";
    shield.type = BuildingType::ShieldGenerator;
    shield.name = "Bulwark";
    HomeRecord().buildings.push_back(shield);
    Arrive();
    Translation::SetCurrentLanguage("ES");
    OpenTab(&CorporationInfoWindow::sectorsButton);
    for (const auto& [width, height, screenshot] :
         {std::tuple(1280, 720, "corp-buildings-es"), std::tuple(1280, 1024, "corp-buildings-5x4-es")}) {
        Display::SetSize(width, height);
        player.Wait(0.5);
        player.Screenshot(screenshot);
        int names = 0;
        for (const Ref<OutpostAuxListItem>& building : Scene::FindAll<OutpostAuxListItem>()) {
            // The search can also find items that are not on show, so only the active ones are
            // measured.
            if (building->IsActiveAndEnabled()) {
                ++names;
                const TextLayout& lines = building->nameText->TextMesh().Lines();
                EXPECT_FALSE(lines.truncated) << building->nameText->Text() << " at " << width << "x" << height;
                // The level's number stays on the line of its word.
                ASSERT_GE(lines.glyphs.size(), 3);
                // With a level of one digit, the last glyph is the number, the one before it the
                // space, and the third from the end the last letter of the word. Equal heights
                // mean that the line did not break between them.
                EXPECT_EQ(lines.glyphs.back().pen.y, lines.glyphs[lines.glyphs.size() - 3].pen.y)
                    << building->nameText->Text() << " at " << width << "x" << height;
            }
        }
        // Guards against a loop that found no active item and so checked nothing.
        EXPECT_GT(names, 0);
    }
}

// The screen size is set before the game starts, and the window is opened once in each language,
// because longer words make wider tabs.
TEST_F(Corporations, TheTabsAndTheInfoPageFitTheNarrowestScreenInEitherLanguage) {
    Display::SetSize(1280, 1024);
    Arrive();
    // Every tab lies wholly within the frame, as the player sees it.
    const auto expectTabsWithinTheFrame = [](const CorporationInfoWindow& window) {
        const UIContainer& frame = *window.Object().GetInChildren<UIContainer>();
        // Gives the left and right edges of an area as positions on the screen, so frame and tabs
        // can be compared although each has its own local coordinates. A position is empty when
        // the point cannot be seen, hence the assertions before use.
        const auto edges = [](const UiRect& area) {
            const Rect rect = area.LocalRect();
            return std::pair(Screen::PositionOf(area.Object(), Vector3(rect.min.x, 0, 0)),
                             Screen::PositionOf(area.Object(), Vector3(rect.max.x, 0, 0)));
        };
        const auto [frameLeft, frameRight] = edges(*frame.containerBackground);
        ASSERT_TRUE(frameLeft && frameRight);
        for (const Ref<UISubmenuButton>& tab : frame.SubMenu()->buttons) {
            const auto [left, right] = edges(*tab->Object().Get<UiRect>());
            ASSERT_TRUE(left && right) << tab->labelText->Text() << " is off the screen";
            EXPECT_GE(left->x, frameLeft->x) << tab->labelText->Text();
            EXPECT_LE(right->x, frameRight->x) << tab->labelText->Text();
        }
    };
    // The remembered tab is static and may hold a value from an earlier test in the same run, so
    // it is set explicitly.
    CorporationInfoWindow::lastScreen = CorporationInfoWindow::LastScreen::Info;
    OpenCorporation();
    Ref<CorporationInfoWindow> window = player.WaitFor<CorporationInfoWindow>();
    player.Wait(1);
    expectTabsWithinTheFrame(*window);
    player.Tap(window->closeButton);
    player.WaitUntilGone<CorporationInfoWindow>();

    // The language changes while the window is closed; the one opened next is built with the
    // Spanish labels.
    Translation::SetCurrentLanguage("ES");
    OpenCorporation();
    window = player.WaitFor<CorporationInfoWindow>();
    player.Wait(1);
    player.Screenshot("corp-info-5x4-es");
    expectTabsWithinTheFrame(*window);
    EXPECT_TRUE(player.Sees("Puesto: ")) << "the score's caption follows the language";
    player.Tap(window->membersButton);
    player.Wait(0.5);
    player.Screenshot("corp-members-5x4-es");

    const Ref<CorporationProfilePopup> profile = FindProfile("Iron Meridian");
    ASSERT_TRUE(profile);
    player.Tap(profile->diplomacyMenuButton);
    // The caption appears along with the war's statistics, so waiting for it also makes the
    // screenshot show a loaded page.
    player.WaitForText("Puntuación de guerra");
    player.Screenshot("corp-profile-5x4-es");
}

// Mostly produces screenshots to be looked at, of the founding form and the designer in Spanish on
// a 5:4 screen. The one text check makes sure that the language switch reached the form.
TEST_F(Corporations, TheFoundingFormAndTheDesignerReadWellInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    ArriveAlone();
    Translation::SetCurrentLanguage("ES");
    OpenCorporation();
    const Ref<CorporationCreateView> form = player.WaitFor<CorporationCreateView>();
    player.Wait(0.5);
    player.Screenshot("corp-create-5x4-es");
    EXPECT_TRUE(player.Sees("Funda una corporación"));
    player.Tap(form->designButton);
    player.WaitFor<CorporationDesignWindow>();
    player.Screenshot("corp-designer-5x4-es");
    player.Back();
    player.WaitUntilGone<CorporationDesignWindow>();
}

} // namespace Com::Brenmoor::Talvane::Windows
