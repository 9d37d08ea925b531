/*
 * Drives the chat drawer as a player does, against a sandbox server whose world holds the channels
 * and their lines. Text travels from the input field to the server and becomes a row only when the
 * server sends it back; lines by others are added to the world and pushed to the client. The tests
 * read the rows, badges and buttons on screen, and the requests the server received. The fixture's
 * panel is set on arrival, so arriving comes first, and the drawer has to be opened before
 * anything in it is tapped.
 */
#include "base/Format.h"
#include "client/ClientManager.h"
#include "client/managers/UserSettingsManager.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/SoftKeyboard.h"
#include "engine/render/Display.h"
#include "engine/text/TextRenderer.h"
#include "runtime/GameSettings.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoChat.h"
#include "sandbox/world/DemoContent.h"
#include "startup/home/NewsTickerDisplay.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/Screen.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/alerts/ToastFreeArea.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/NotificationPip.h"
#include "ui/input/TextInputElement.h"
#include "ui/layout/ScreenCover.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/PauseWindow.h"
#include "windows/social/chat/ChatList.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/chat/ChatTab.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Windows::Chat {
namespace {

// The channel's id, a prefix and the corporation's name. Lines are stored, pushed and compared
// under exactly this string.
constexpr const char* Corporation = "_corporation_Aurora Vanguard";

class Chatting : public JourneyTest {
protected:
    // The score is written before the start, so the game logs in with it. A low one, such as 0 or
    // 3000 here, lets the player into the new players' channel.
    void Arrive(int score = 20'000) {
        Remember().station.score = score;
        StartAtHome();
        panel = player.WaitFor<ChatPanel>();
    }

    // The same button opens and closes, so a second call undoes the first. The wait lets the
    // drawer finish moving before anything is tapped or measured.
    void Toggle() {
        player.Tap(panel->toggleButton);
        player.Wait(1.5);
    }

    /// The line's id.
    std::string Say(const std::string& sender, const std::string& text, const std::string& channel = "_global_all") {
        player.Wait(0.1);
        // The line goes into the world's history and is then pushed, so it is there both for the
        // open list and for one rebuilt later.
        const ChatMessage& line = sandbox.world.Say({.sender_id = sender, .channel_id = channel, .message = text});
        sandbox.station.Push(Opcode::ChatMessagePush, Sandbox::ToMessage(line));
        player.Wait(0.1);
        return line._id.value();
    }

    /// The line that answers the question, which an advisor gives within two minutes.
    const ChatMessage& AskNewPlayers(const std::string& question) {
        player.Tap(panel->newPlayerButton);
        player.Fill(*panel->messageInput, question);
        player.WaitForText(question);
        // The list keeps only so many lines, so a full one grows no longer: the answer is the newest line once it is
        // one addressed to a player that came after the question.
        const DateTime asked = LastLine().Message().dateAdded;
        // Just the newest row is looked at on each try. The row is fetched anew every time, as
        // lines come and go while waiting.
        player.WaitUntil(
            "an answer",
            [&] {
                const ChatMessage& newest = LastLine().Message();
                return newest.message.starts_with("{@") && newest.dateAdded > asked;
            },
            120);
        // This refers to the row's own message, so read it before the next question moves the list
        // on.
        return LastLine().Message();
    }

    /// Turns the list back until the line can be tapped.
    void ScrollTo(ChatItem& line) {
        // Gives up after 20 turns without failing; the tap that follows shows whether the line was
        // reached.
        for (int turn = 0; !player.CanTap(line.body->Object()) && turn < 20; ++turn) {
            player.TurnWheel(player.PositionOf(panel->chatList->Object()), 1);
            player.Wait(0.2);
        }
    }

    std::size_t LineCount() const { return panel->chatList->ChatItems().size(); }
    ChatItem& LastLine() const { return *panel->chatList->ChatItems().back(); }

    static std::string BadgeOf(const Ref<ChatTab>& tab) {
        // A hidden badge reads as empty text whatever count it still holds, so one comparison
        // covers both the number and its absence.
        return tab->pip->Object().IsActiveSelf() ? tab->pip->countText->Text() : "";
    }

    Ref<ChatPanel> panel;
};

} // namespace

TEST_F(Chatting, ATypedLineAppearsWhenTheServerEchoesIt) {
    Arrive();
    Toggle();
    // With the server silent, a row showing now could only come from the client itself. Once it
    // answers again, the same line must appear.
    sandbox.station.StaySilent(Opcode::Chat);
    player.Fill(*panel->messageInput, "Save a pirate or two for me!");
    EXPECT_FALSE(player.Sees("Save a pirate"));

    sandbox.station.Resume(Opcode::Chat);
    player.WaitForText("Save a pirate or two for me!");
    const MessageDictionary sent = sandbox.station.Received(Opcode::Chat).at(0);
    EXPECT_EQ(sent.Required<std::string>("channelId"), "_global_all");
    EXPECT_EQ(sent.Required<std::string>("languageCode"), "EN");
    player.Screenshot("chat");

    // With automatic sending off, leaving the field for another tab must not send the draft, so
    // the count stays at one.
    GameSettings::SetAutoSendChat(false);
    player.Tap(panel->messageInput);
    player.Type("second thoughts");
    player.Tap(panel->globalButton);
    EXPECT_EQ(sandbox.station.Received(Opcode::Chat).size(), 1);
}

TEST_F(Chatting, TheOpenDrawersToggleCoversNoButtonOnScreensFrom5x4To21x9) {
    GameSettings::SetLanguage("ES");
    Arrive();
    Toggle();
    // The shapes run from 1280 / 1024 = 1.25 to 1680 / 720 = 2.33. Spanish is set before arriving,
    // so every label is laid out in it from the start.
    const std::tuple<const char*, int, int> screens[] = {
        {"chat-open-5x4-es", 1280, 1024}, {"", 1024, 768}, {"", 1280, 800}, {"", 1280, 720}, {"", 1680, 720}};
    for (const auto& [name, width, height] : screens) {
        Display::SetSize(width, height);
        player.Wait(0.5);
        const std::optional<Rect> toggle = Screen::RectOf(panel->toggleButton->Object());
        ASSERT_TRUE(toggle) << width << "x" << height;
        for (const Ref<GenericButton>& button : Scene::FindAll<GenericButton>()) {
            // The toggle would overlap itself, and the drawer's own buttons are laid out around
            // it.
            if (button == panel->toggleButton || button->GetInParents<ChatPanel>()) {
                continue;
            }
            // A button that isn't on screen has no rectangle and so can't be covered.
            const std::optional<Rect> area = Screen::RectOf(button->Object());
            EXPECT_FALSE(area && area->Overlaps(*toggle)) << width << "x" << height << ": " << button->Object().Path();
        }
        // An empty name begins with the terminating zero and takes no picture.
        if (*name) {
            player.Screenshot(name);
        }
    }
}

TEST_F(Chatting, EscapeEndsTheTypingThenClosesTheDrawerAndOnlyThenPauses) {
    Arrive();
    Toggle();
    // The window is looked up before it opens; its container is what turns active when the game
    // pauses.
    const Ref<SceneObject> pausePanel = Scene::FindAll<PauseWindow>().at(0)->container;
    player.Tap(panel->messageInput);
    ASSERT_TRUE(SoftKeyboard::IsShown());

    // Three presses undo one layer each: the keyboard, the drawer and then the game itself.
    player.Back();
    EXPECT_FALSE(SoftKeyboard::IsShown());
    EXPECT_TRUE(panel->IsOpen());
    player.Back();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(pausePanel->IsActiveSelf());
    player.Back();
    EXPECT_TRUE(pausePanel->IsActiveSelf());
    player.Screenshot("chat-escape");
}

TEST_F(Chatting, AccentedLettersTypedOneAtATimeArriveIntact) {
    Arrive();
    Toggle();
    player.Tap(panel->messageInput);
    // The accented letters take more than one byte in UTF-8, so a field that handled single bytes
    // would garble them. The request is checked as well as the row.
    player.TypeLetters("Épée Niño ü");
    player.PressKey(Key::Enter);
    player.WaitForText("Épée Niño ü");
    EXPECT_EQ(sandbox.station.Received(Opcode::Chat).at(0).Required<std::string>("message"), "Épée Niño ü");
}

TEST_F(Chatting, ADraftWaitsInTheFieldWhileThePlayerIsInAnotherProgram) {
    // With automatic sending off the draft would stay anyway, and the test would prove nothing.
    ASSERT_TRUE(GameSettings::AutoSendChat());
    Arrive();
    Toggle();
    player.Tap(panel->messageInput);
    player.Type("half a thou");
    // Switching to another program takes the input away without the player having left the field,
    // so it must not count as finishing the line.
    player.SwitchAway();
    player.Wait(2);
    player.SwitchBack();
    EXPECT_TRUE(sandbox.station.Received(Opcode::Chat).empty());

    // No tap comes first, so the field must still be taking input, with the caret behind the
    // draft.
    player.Type("ght");
    player.PressKey(Key::Enter);
    player.WaitForText("half a thought");
    EXPECT_EQ(sandbox.station.Received(Opcode::Chat).size(), 1);
}

TEST_F(Chatting, BadgesCountUnreadLinesUntilTheirTabIsShown) {
    Arrive();
    EXPECT_EQ(panel->toggleButton->CurrentState(), GenericButton::State::Highlight);
    Toggle();
    // The galaxy's tab is the one shown when the drawer opens, which already counts as reading it.
    EXPECT_EQ(BadgeOf(panel->globalButton), "");
    // The number is counted from the sandbox's history, so it follows the demo lines when they
    // change. At least one is needed, as no unread lines would mean no badge.
    const auto corporationLines =
        std::ranges::count(sandbox.world.chat, std::string(Corporation), &ChatMessage::channel_id);
    ASSERT_GT(corporationLines, 0);
    EXPECT_EQ(BadgeOf(panel->corpButton), std::to_string(corporationLines));

    Say("Pell", "Docking now", Corporation);
    // One more unread line raises the count by one: with four lines before, "4" becomes "5".
    EXPECT_EQ(BadgeOf(panel->corpButton), std::to_string(corporationLines + 1));
    EXPECT_FALSE(player.Sees("Docking now"));

    player.Tap(panel->corpButton);
    EXPECT_TRUE(player.Sees("Docking now"));
    EXPECT_EQ(BadgeOf(panel->corpButton), "");

    player.Tap(panel->groupAButton);
    EXPECT_TRUE(player.Sees("Group: Northern Pact"));
    player.Tap(panel->groupBButton);
    // Without a group there is nobody to write to, so the input goes away as well.
    EXPECT_TRUE(player.Sees("You have no group"));
    EXPECT_FALSE(panel->inputArea->IsActiveSelf());

    Toggle();
    EXPECT_EQ(panel->toggleButton->CurrentState(), GenericButton::State::Enabled);
}

TEST_F(Chatting, TheCorporationTabFollowsTheMembershipWhileItIsShown) {
    Sandbox::Account& ann = Remember();
    // The exchange empties the account's corporation and keeps the old value to put back later. It
    // happens before the start, so the game logs in without a corporation.
    const auto membership = std::exchange(ann.station.corporation, {});
    StartAtHome();
    panel = player.WaitFor<ChatPanel>();
    Toggle();
    player.Tap(panel->corpButton);
    EXPECT_TRUE(panel->joinCorpContainer->IsActiveSelf());

    // The tab stays open throughout and isn't tapped again, so the pushed change alone must swap
    // the invitation to join for the input field.
    ann.station.corporation = membership;
    sandbox.station.PushChanges();
    player.Fill(*panel->messageInput, "Glad to be aboard");
    player.WaitForText("Glad to be aboard");
    EXPECT_EQ(LastLine().Message().channel_id, Corporation);

    // The other way round: leaving while the tab is shown has to take the input away again.
    ann.station.corporation.reset();
    sandbox.station.PushChanges();
    player.Wait(0.1);
    EXPECT_FALSE(panel->inputArea->IsActiveSelf());
}

TEST_F(Chatting, ANewPlayerIsWelcomedOnce) {
    Arrive(0);
    Toggle();
    EXPECT_TRUE(player.Sees("Welcome to VX:Quillon new player chat."));
    EXPECT_TRUE(player.Sees("[BOT]"));

    // Closing and reopening must not add a second welcome, so the number of rows has to stay the
    // same.
    const std::size_t lines = LineCount();
    Toggle();
    Toggle();
    EXPECT_EQ(LineCount(), lines);
}

TEST_F(Chatting, AForeignLineTranslatesOnATap) {
    Arrive();
    Toggle();
    // A resident who writes in Spanish said it some while ago, so the list is turned back to it.
    const auto lines = panel->chatList->ChatItems();
    const auto said = std::ranges::find(lines, std::optional<std::string>("ES"),
                                        [](const Ref<ChatItem>& line) { return line->Message().languageCode; });
    ASSERT_NE(said, lines.end());
    // Only the lines in another language than the game's offer a translation, and the offer follows the game's
    // language while the lines are on screen.
    for (const char* shown : {"EN", "ES", "EN"}) {
        Translation::SetCurrentLanguage(shown);
        for (const Ref<ChatItem>& line : lines) {
            // A line without a language counts as written in the game's own and gets no icon. A
            // line in ES shows one under EN, none under ES and one again under EN.
            EXPECT_EQ(line->translationIcon->IsActiveSelf(), line->Message().languageCode.value_or(shown) != shown)
                << shown << ": " << line->Message().message;
        }
    }
    const std::string foreign = (*said)->Message().message;
    // The expected words come from the sandbox's own translations, so a line without one fails
    // here rather than after a long wait.
    const std::optional<std::string> english = Sandbox::KnownTranslation(foreign, "EN");
    ASSERT_TRUE(english) << foreign;
    // The tap goes to the text on screen, so the row has to be in view first.
    ScrollTo(**said);
    player.Tap(foreign);
    player.WaitForText(*english);
}

TEST_F(Chatting, AResidentsEnglishLineReadsInSpanishOnATapWhenTheGameIsInSpanish) {
    // Both settings are made before arriving, so the rows are built with them.
    GameSettings::SetLanguage("ES");
    GameSettings::SetChatTranslationEnabled(true);
    Arrive();
    Toggle();
    // The newest of the galaxy's lines that a resident said in English.
    const auto lines = panel->chatList->ChatItems();
    // Searching from the back finds the newest match, which lies closest to the part of the list
    // in view.
    const auto said = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const Ref<ChatItem>& line) {
        return line->Message().channel_id == "_global_all" && Sandbox::IsResident(line->Message().sender_id) &&
               line->Message().languageCode == "EN";
    });
    ASSERT_NE(said, lines.rend());
    const std::string english = (*said)->Message().message;
    const std::optional<std::string> spanish = Sandbox::KnownTranslation(english, "ES");
    ASSERT_TRUE(spanish) << english;
    EXPECT_TRUE((*said)->translationIcon->IsActiveSelf());
    ScrollTo(**said);
    player.Tap(english);
    player.WaitForText(*spanish);
    // The translation takes the place of the original and doesn't stand beside it.
    EXPECT_FALSE(player.Sees(english));
    player.Screenshot("chat-translated-es");
}

TEST_F(Chatting, AQuestionInTheNewPlayersChannelIsAnsweredAndTheResidentsTalkOnWhileThePlayerPlays) {
    Arrive(3000);
    Toggle();
    const ChatMessage& answer = AskNewPlayers("How do I get more ore?");
    // The message keeps the mention in its raw form, braces included; only the row turns it into a
    // link.
    EXPECT_TRUE(answer.message.starts_with("{@Ann} ")) << answer.message;
    EXPECT_NE(answer.moderationLevel, ModerationLevel::User);
    EXPECT_TRUE(player.Sees("Send drones from the drone bay"));
    player.Screenshot("chat-new-players-answer");

    // While the player stays, the residents talk on the galaxy's channel too.
    player.Tap(panel->globalButton);
    // Taken after the question was answered, so the older lines already in the list don't count as
    // talk.
    const DateTime since = DateTime::UtcNow();
    const auto talked = [&] {
        return std::ranges::any_of(panel->chatList->ChatItems(), [&](const Ref<ChatItem>& line) {
            return line->Message().dateAdded > since && Sandbox::IsResident(line->Message().sender_id);
        });
    };
    // Twelve steps of 15 minutes make the three hours named below, and the loop ends early once
    // somebody has spoken.
    for (int quarter = 0; quarter < 12 && !talked(); ++quarter) {
        Advance(15 * 60, 1);
        player.Wait(0.5);
    }
    // Asked once more, so a line from the last quarter of an hour still counts.
    ASSERT_TRUE(talked()) << "nobody spoke there for three hours";
    player.Screenshot("chat-residents-talk");
}

TEST_F(Chatting, AVeteransQuestionThatTheAdvisorCannotAnswerIsToldWhatTheyCanHelpWith) {
    // A veteran still in Gold may be in the new players' channel.
    Arrive(3000);
    Toggle();
    const ChatMessage& answer = AskNewPlayers("Who won the sector cup last season?");
    EXPECT_TRUE(answer.message.starts_with("{@Ann} ")) << answer.message;
    // The advisor words it in one of a few ways, each naming what it helps with.
    EXPECT_TRUE(player.Sees("corporations, the market"));
    // The question must not be taken for a greeting and answered with one.
    EXPECT_FALSE(player.Sees("Welcome!"));
    player.Screenshot("chat-advisor-fallback");
}

TEST_F(Chatting, AQuestionOfWhatAResourceIsForIsAnsweredWithWhatItIsForInTheLanguageOfTheQuestion) {
    Arrive(3000);
    Toggle();
    const ChatMessage& answer = AskNewPlayers("What should I do with my pyrite?");
    EXPECT_TRUE(answer.message.starts_with("{@Ann} ")) << answer.message;
    EXPECT_TRUE(player.Sees("Pyrite goes into module upgrades"));
    player.Screenshot("chat-advisor-use");

    // Written in Spanish while the game shows English, so the line goes out as English.
    const ChatMessage& spanish = AskNewPlayers("¿Para qué sirve la pirita?");
    EXPECT_TRUE(spanish.message.starts_with("{@Ann} ")) << spanish.message;
    // The answer's language follows the question and not the game, which still shows English.
    EXPECT_EQ(spanish.languageCode, "ES");
    EXPECT_TRUE(player.Sees("La pirita va a las mejoras de módulos"));
    player.Screenshot("chat-advisor-es");
}

TEST_F(Chatting, ALineLongerThanTheFieldTakesIsRefusedAndThePlayerIsToldWhy) {
    Arrive();
    Toggle();
    // The field stops at its longest line, so only a client that let more through would send this one.
    ClientManager::SendChat(ChatMessage::GLOBAL_ALL_CHANNEL, std::string(ChatMessage::LongestLine + 40, 'o'));
    // The server's limit is what is tested here, as the call goes straight to the client and past
    // the field. The line is 200 + 40 = 240 characters long.
    player.WaitForText("Your line was not sent: a chat line may be at most 200 characters long.");
    // Each o is one byte, so the size finds the line by its length. None may have been stored.
    EXPECT_EQ(std::ranges::count(sandbox.world.chat, ChatMessage::LongestLine + 40,
                                 [](const ChatMessage& line) { return static_cast<int>(line.message.size()); }),
              0);
    player.Screenshot("chat-line-refused");
}

TEST_F(Chatting, HostileMarkupIsStrippedOrShownAsItWasTyped) {
    Arrive();
    Toggle();
    // The size tag is removed, while the translation keys stay as typed because a player's line
    // isn't translated.
    Say("Mako", "<size=900>big</size> {T:Title_Error} {T:x|a:1|a:2}");
    EXPECT_TRUE(player.Sees("big {T:Title_Error} {T:x|a:1|a:2}"));

    // Three ways towards a link tag: a quote inside a mention, a line break within the tag, and an
    // inner tag whose removal would join the rest into <link=...>. None may end up as a link in
    // the layout.
    for (const char* line :
         {"{@a\"><link=\"external/x}", "<link=\"external/x\"\n>tap</link>", "<<b>link=\"external/x\">tap"}) {
        Say("Mako", line);
        EXPECT_THAT(LastLine().body->TextMesh().Lines().links, testing::IsEmpty()) << line;
    }

    // A mention is the one way a player's line gets a link, and the game builds it itself, to a
    // user's page.
    Say("Mako", "Hello {@Ann}");
    EXPECT_THAT(LastLine().body->Text(), testing::HasSubstr("<link=\"internal/user/Ann\">"));
    // The same key that stays raw in a player's line is translated when the system says it.
    Say("_system", "{T:Title_Error}");
    EXPECT_EQ(LastLine().body->Text(), "Error");
}

TEST_F(Chatting, ARetractedLineStaysUntilTheListIsRebuilt) {
    Arrive();
    Toggle();
    const std::string rude = Say("Mako", "Something rude");
    Say("Nim", "Something kind");

    // The line is taken out of the history, but the row already shown remains. Going to another
    // tab and back builds the list from the history again, without it.
    Sandbox::RetractChatLine(sandbox.station, sandbox.world, rude);
    player.Wait(0.1);
    EXPECT_TRUE(player.Sees("Something rude"));
    player.Tap(panel->corpButton);
    player.Tap(panel->globalButton);
    EXPECT_FALSE(player.Sees("Something rude"));
    EXPECT_TRUE(player.Sees("Something kind"));
}

TEST_F(Chatting, TheListHoldsThirtyLinesNoneOfThemBlockedOrRepeated) {
    Arrive();
    Toggle();
    const std::size_t lines = LineCount();
    // After the new login the client is given lines it already has, and they must not be added
    // twice.
    sandbox.station.DropConnections();
    player.WaitUntil("a second login", [&] { return sandbox.station.Received(Opcode::Auth).size() == 2; });
    player.Wait(3);
    EXPECT_EQ(LineCount(), lines);

    UserSettingsManager::SetPlayerBlocked("Mako", true);
    // The line still reaches the client, so it is the client that has to leave it out.
    Say("Mako", "Unheard");
    EXPECT_EQ(LineCount(), lines);

    for (int number = 0; number < 30; ++number) {
        Say("Nim", "Line " + std::to_string(number));
    }
    EXPECT_EQ(LineCount(), 30);
    EXPECT_TRUE(player.Sees("Line 29"));
}

TEST_F(Chatting, TheNewestLineStaysInViewWhenTheLinesAreLaidOutAgain) {
    // The newest line is the welcome, whose Spanish takes more lines than its English.
    Arrive(0);
    Toggle();
    ASSERT_TRUE(player.Sees("Welcome to VX:Quillon new player chat."));
    const Ref<ScrollView> view = panel->chatList->scrollRect;
    // One pixel of slack at either edge allows for rounding. If the list or the row has no
    // rectangle on screen, the answer is no.
    const auto newestShows = [&] {
        const std::optional<Rect> shown = Screen::RectOf(view->Object());
        const std::optional<Rect> line = Screen::RectOf(LastLine().Object());
        return shown && line && shown->min.y <= line->min.y + 1 && line->max.y <= shown->max.y + 1;
    };
    ASSERT_TRUE(newestShows());

    // Every row reads anew in Spanish, and the narrower screen wraps them again.
    SwitchToSpanish();
    player.Wait(1);
    EXPECT_TRUE(newestShows());
    player.Screenshot("chat-es-newest");
    Display::SetSize(1280, 1024);
    player.Wait(1);
    EXPECT_TRUE(newestShows());

    // A player who scrolled back up to read is left where they are.
    player.TurnWheel(player.PositionOf(view->Object()), 3);
    player.Wait(1);
    const float readingAt = view->Position();
    // The position is 0 at the newest line, so this makes sure that the wheel really moved the
    // list before the screen changes.
    ASSERT_GT(readingAt, 0.05F);
    Display::SetSize(1680, 720);
    player.Wait(1);
    // A list that always jumped to its end on a new layout would fail here.
    EXPECT_FALSE(newestShows());
}

TEST_F(Chatting, ToastsShowBesideTheOpenDrawerAndBelowTheTickerOnEveryScreenInBothLanguages) {
    Arrive();
    Toggle();
    const Ref<Startup::NewsTickerDisplay> ticker = player.Find<Startup::NewsTickerDisplay>();
    for (const char* language : {"EN", "ES"}) {
        // As a player does, so that the open drawer and the home screen read in Spanish too.
        if (language != Translation::CurrentISOCode()) {
            // The first round finds the game in English already, so the switch happens once,
            // before the Spanish round.
            SwitchToSpanish();
            ASSERT_TRUE(player.Sees("Escribe un mensaje…"));
        }
        for (const auto& [width, height] : {std::pair(1280, 1024), std::pair(1280, 720), std::pair(1680, 720)}) {
            Display::SetSize(width, height);
            const std::string screen = Format("{0} {1}x{2}", language, width, height);
            // The longest line, which takes two lines of the ticker, typed out far enough to be wide.
            sandbox.station.Push(Opcode::FleetEnd,
                                 {{"newsTicker", std::vector<std::string>{"{T:Ticker_PyriteSeams}"}}});
            player.Wait(6);
            // Two toasts at once, so the places of both are checked and not just the first one's.
            GameAlertManager::Add("iconnews", "{T:Toast_NewsAvailable}", {});
            GameAlertManager::Add("iconnews", "{T:Toast_PromotionAvailable}", {});
            // Halfway through growing in, and then in place.
            for (const float wait : {0.25F, 1.0F}) {
                // The waits add up: the first look is after 0.25 seconds and the second after
                // 1.25.
                player.Wait(wait);
                const Rect drawer = Screen::RectOf(panel->container->Object()).value();
                const Rect news = Screen::RectOf(*ticker->label->Object().Parent()).value();
                // Exactly two, so a toast left over from the previous screen would be noticed, as
                // would one that is gone too soon.
                ASSERT_EQ(GameAlertManager::instance->Showing().size(), 2) << screen;
                for (const Ref<BasicGameAlert>& toast : GameAlertManager::instance->Showing()) {
                    const Rect area = Screen::RectOf(toast->Object()).value();
                    EXPECT_FALSE(area.Overlaps(drawer)) << screen << " " << toast->message->Text();
                    EXPECT_FALSE(area.Overlaps(news)) << screen << " " << toast->message->Text();
                }
            }
            if (width == 1280 && height == 1024 && language == std::string_view("ES")) {
                player.Screenshot("toast-beside-chat");
            }
            // Lets both toasts run out, or the next screen would start with four.
            player.Wait(4);
        }
    }
}

TEST_F(Chatting, TheTickerShowsItsWholeLineClearOfThePanelsAndTheOpenDrawer) {
    Arrive();
    const Ref<Startup::NewsTickerDisplay> ticker = player.Find<Startup::NewsTickerDisplay>();
    // The expected text is translated once up front and compared with what the ticker shows on
    // every screen.
    const std::string line = Translation::TranslateString("{T:Ticker_PyriteSeams}");
    for (const bool open : {false, true}) {
        if (open) {
            // Opened once, for the second round; the drawer then stays open through all three
            // sizes.
            Toggle();
        }
        for (const auto& [width, height] : {std::pair(1280, 1024), std::pair(1280, 720), std::pair(1680, 720)}) {
            Display::SetSize(width, height);
            const std::string screen = Format("{0}x{1}{2}", width, height, open ? " with the chat" : "");
            sandbox.station.Push(Opcode::FleetEnd,
                                 {{"newsTicker", std::vector<std::string>{"{T:Ticker_PyriteSeams}"}}});
            // The ticker types its line out bit by bit, so the two are equal only when the last
            // letter is there.
            player.WaitUntil(
                "the whole line", [&] { return ticker->label->Text() == line; }, 30);
            player.Wait(1);
            const Rect news = Screen::RectOf(ticker->panel->Object()).value();
            const Rect whole{{0, 0}, Display::Size()};
            // Both rectangles are upright, so two opposite corners inside mean that all of it is
            // inside.
            EXPECT_TRUE(whole.Contains(news.min) && whole.Contains(news.max)) << screen;
            EXPECT_TRUE(player.Sees(line)) << screen;
            for (const std::vector<Ref<UiRect>>& shown : {ScreenCover::Shown(), ToastFreeArea::Shown()}) {
                for (const Ref<UiRect>& cover : shown) {
                    const std::optional<Rect> area = Screen::RectOf(cover->Object());
                    // The ticker's own panel may be among the covers and would overlap itself.
                    // Panels without a rectangle, or wholly off the screen, cover nothing.
                    if (cover.Get() != ticker->panel.Get() && area && area->Overlaps(whole)) {
                        EXPECT_FALSE(area->Overlaps(news)) << screen << " " << cover->Object().Name();
                    }
                }
            }
            player.Screenshot(Format("ticker-{0}x{1}{2}", width, height, open ? "-chat" : ""));
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Chat
