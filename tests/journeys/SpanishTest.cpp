/*
 * Drives the whole game through a simulated player in Spanish and fails wherever a label still
 * shows English. The heart of it is one scan, EnglishOnScreen, which compares every text found on
 * the screen with the English and Spanish translation packs, first as whole texts and then word by
 * word. Each journey sets up the sandbox's account or servers, starts the game, turns it to
 * Spanish through the settings window or by a stored setting, opens some windows and scans after
 * each one. Account and server state that a window depends on has to be in place before that
 * window opens, often before the game starts. Further journeys check number and date formats under
 * a Spanish desktop locale, and one checks that the scan does report English.
 */
#include "base/Culture.h"
#include "base/Pattern.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "battle/screen/GameWindow.h"
#include "client/web/ApiClient.h"
#include "engine/render/Display.h"
#include "engine/text/Markup.h"
#include "model/Exp.h"
#include "model/codex/ItemIds.h"
#include "model/corporations/Corporation.h"
#include "model/regions/RegionOverview.h"
#include "model/social/MailBoxItem.h"
#include "model/station/Station.h"
#include "net/client/GameClient.h"
#include "runtime/GameSettings.h"
#include "runtime/URIHandler.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/wire/RecordWriters.h"
#include "startup/home/GameMenu.h"
#include "startup/home/NewsTickerDisplay.h"
#include "startup/settings/ConnectionViews.h"
#include "startup/settings/SettingsWindow.h"
#include "startup/signin/LoadingView.h"
#include "startup/signin/SessionViews.h"
#include "support/journeys/DesktopCulture.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/RegionJourney.h"
#include "support/journeys/Screen.h"
#include "support/journeys/WindowOpeners.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationPack.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "views/region/RegionView.h"
#include "views/region/overlays/OverlayManager.h"
#include "windows/economy/drones/DroneBayWindow.h"
#include "windows/economy/drones/DroneMissionWindow.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/market/MarketResourceView.h"
#include "windows/economy/market/MarketWindow.h"
#include "windows/economy/purchases/CreditRequiredPopup.h"
#include "windows/economy/purchases/PurchasesWindow.h"
#include "windows/economy/research/ResearchScrollItem.h"
#include "windows/economy/research/ResearchUnlockView.h"
#include "windows/economy/research/ResearchWindow.h"
#include "windows/economy/store/StoreGroupPanel.h"
#include "windows/economy/store/StoreGroupWindow.h"
#include "windows/economy/store/StoreItemPanel.h"
#include "windows/economy/store/StoreWindow.h"
#include "windows/economy/workshop/ForgingView.h"
#include "windows/economy/workshop/WorkshopWindow.h"
#include "windows/social/chat/ChatItem.h"
#include "windows/social/chat/ChatList.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/corporations/CorporationInfoWindow.h"
#include "windows/social/mail/BattleReportMailItem.h"
#include "windows/social/mail/FleetBattleReportWindow.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/mail/MailboxList.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/users/ReportPlayerPopup.h"
#include "windows/social/users/UserProfilePopup.h"

#include <gmock/gmock.h>

#include <set>

namespace Com::Brenmoor::Talvane {
namespace {

/// The player switches to Spanish in the settings, as a player does, and then finds nothing left in English that the
/// Spanish pack has a word for.
class Spanish : public JourneyTest {
protected:
    // Starts from the home screen and leaves the settings window open, so a caller that wants the
    // home screen again has to go back once itself. The last wait is for a label that exists only
    // after the switch, so that nothing scans a screen that is still half English.
    void SwitchToSpanish() {
        player.Tap(player.WaitFor<Startup::GameMenu>()->settingsButton);
        player.WaitFor<Startup::SettingsWindow>();
        player.Tap("Español");
        player.WaitForText("Idioma");
    }

public:
    /// The English pack's texts whose Spanish differs, as whole labels or as lines of them, and the words of the
    /// English pack that the Spanish one never uses, wherever they stand. A variable of a text matches anything. A
    /// text that the Spanish pack uses too is Spanish, and what players wrote is theirs, in whatever language, as are
    /// the names of the world's players, corporations and outposts.
    static std::vector<std::string> EnglishOnScreen(const Sandbox::World& world) {
        // Both packs are compared in their raw form, with variables still written as {V:...}.
        // Words then cuts each text at those variables, so that Matches can compare it with a
        // label whose variables are already filled in.
        const TranslationPack& spanish = *Translation::GetPack("ES");
        std::vector<std::vector<std::string>> untranslated;
        for (const auto& [tag, text] : Translation::GetPack("EN")->Translations()) {
            if (spanish.Get(tag) != text) {
                untranslated.push_back(Words(text));
            }
        }
        // "Info" is English for one tag and Spanish for another.
        std::vector<std::vector<std::string>> spanishTexts;
        // Every Spanish text goes in, including those equal to their English counterpart, because
        // any of them may excuse a label that also matches an English text.
        for (const auto& [tag, text] : spanish.Translations()) {
            spanishTexts.push_back(Words(text));
        }
        const auto matchesAny = [](std::string_view piece, const auto& texts) {
            return std::ranges::any_of(texts, [&](const auto& words) { return Matches(piece, words); });
        };
        // The word list depends on the packs alone, so it is built once for the whole run. The
        // names depend on the world that the test has set up, so they are gathered anew at each
        // call.
        static const std::set<std::string> englishWords = EnglishOnlyWords();
        const std::vector<std::string> names = NamesOf(world);
        std::vector<std::string> found;
        for (const ShownText& shown : Screen::Texts()) {
            const Ref<BaseTextDisplay> label = shown.object->Get<BaseTextDisplay>();
            // A text object without a BaseTextDisplay gets past this check and is scanned like any
            // other.
            if (label && label->IsLiteral()) {
                continue;
            }
            // A field shows what the player typed, or a name that they gave.
            if (shown.object->GetInParents<TextInputElement>()) {
                continue;
            }
            // A label may put several pack texts on lines of their own, and one pack text may
            // itself span lines. So each line is tried alone and then the whole label. The same
            // text can thus be reported twice, which does no harm, as the tests ask only whether
            // there are findings or whether one of them fits.
            std::vector<std::string> pieces = Strings::Split(shown.text, '\n');
            pieces.push_back(shown.text);
            for (const std::string& piece : pieces) {
                const std::string trimmed = Strings::Trim(piece);
                // A piece that fits both an English and a Spanish text counts as Spanish. That
                // leaves only pieces that nothing in the Spanish pack could have produced.
                if (matchesAny(trimmed, untranslated) && !matchesAny(trimmed, spanishTexts)) {
                    found.push_back(shown.object->Path() + ": " + trimmed);
                }
            }
            // This comes after the comparison with whole texts, so a label under a player's or
            // corporation's name is still checked for untranslated pack texts. Only the check of
            // single words is skipped, since a name may hold any word.
            if (IsPlayersOwn(*shown.object)) {
                continue;
            }
            // The second net catches English that is no pack text, such as a sentence written
            // directly in the code, which the comparison above can't know.
            for (const std::string& word : LowerCaseWords(WithoutNames(*shown.object, shown.text, names))) {
                if (englishWords.contains(word)) {
                    found.push_back(shown.object->Path() + ": \"" + word + "\" in " + shown.text);
                }
            }
        }
        return found;
    }

    /// Names, and what every language shows as it stands: the platform's name, and the mark of a build for
    /// developers.
    static std::vector<std::string> NamesOf(const Sandbox::World& world) {
        // These would otherwise be read as words, and one that the Spanish pack happens not to use
        // would be reported on every screen that shows it.
        std::vector<std::string> names{"Google Play", "DEVELOPMENT"};
        for (const Sandbox::Account& account : world.accounts) {
            names.push_back(account.Id());
        }
        // The corporation's id is taken as the name that labels show, and its buildings add the
        // names of its outposts.
        for (const Corporation& corporation : world.corporations) {
            names.push_back(corporation._id);
            for (const RegionBuilding& building : corporation.buildings) {
                names.push_back(building.name);
            }
        }
        // The longest first, so that a name is not cut by a shorter one inside it.
        std::ranges::sort(names, std::greater{}, &std::string::size);
        return names;
    }

    /// A label that names a player or a corporation, or shows what a player typed.
    static bool IsPlayersOwn(const SceneObject& object) {
        // The display that marks a name may sit on a parent of the text object, so the parents are
        // searched and not only the object itself.
        return object.GetInParents<UsernameDisplay>() || object.GetInParents<AllianceNameDisplay>() ||
               object.GetInParents<TextInputElement>();
    }

    /// What the label says without the names in it. The ticker types its line a letter at a time, so its words are
    /// read from the whole line.
    static std::string WithoutNames(const SceneObject& object, const std::string& shown,
                                    const std::vector<std::string>& names) {
        // The match is as short as possible, so two names in one label go separately and the words
        // between them stay. In a line such as "A attacked B", with both names in bold colour, "
        // attacked " is still checked.
        static const Pattern nameTag(R"(<b><color=#(?:00DD00|DD0000|DB9E0B)>.*?</color></b>)");
        std::string text = shown;
        // For the ticker, the line is translated here from its source. A scan in the middle of the
        // typing would otherwise see a cut word, such as "lleg" of "llegada", and judge it as a
        // word of its own.
        if (const Ref<Startup::NewsTickerDisplay> ticker = object.GetInParents<Startup::NewsTickerDisplay>()) {
            text = Translation::TranslateString(ticker->CurrentLine());
        } else if (const Ref<BaseTextDisplay> label = object.Get<BaseTextDisplay>()) {
            text = label->Text();
        }
        // The coloured names have to go first, because the markup is what tells them apart. Once
        // StripMarkup has run, a name would look like any other words.
        text = StripMarkup(nameTag.RemoveFrom(text));
        for (const std::string& name : names) {
            // The search goes on just behind the place it looked at, where a removed name has left
            // a single space. An empty name would be found at every position, and on an empty text
            // it would add spaces without end, so it is left out.
            for (auto at = text.find(name); !name.empty() && at != std::string::npos; at = text.find(name, at + 1)) {
                // Whole words only: a player called Quill leaves the "on" of Quillon.
                const std::size_t end = at + name.size();
                if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end]))) {
                    text.replace(at, name.size(), " ");
                }
            }
        }
        return text;
    }

    // In UTF-8 every byte of a character outside ASCII is 0x80 or more, so "Español" stays one
    // word instead of breaking at the ñ. The cast is needed because std::isalpha is undefined for
    // negative values, which a plain char can hold.
    static bool IsLetter(char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    }

    /// The words of the English pack that the Spanish pack never uses, but for those that both languages share.
    static std::set<std::string> EnglishOnlyWords() {
        // The pieces are joined with a space where a variable stood. The variable's own name is
        // thus not counted as a word, and the words on both sides of it don't run together.
        const auto wordsOf = [](const TranslationPack& pack) {
            std::set<std::string> words;
            for (const auto& [tag, text] : pack.Translations()) {
                for (std::string& word : LowerCaseWords(StripMarkup(Strings::Join(Words(text), " ")))) {
                    words.insert(std::move(word));
                }
            }
            return words;
        };
        std::set<std::string> english = wordsOf(*Translation::GetPack("EN"));
        // A word that appears even once in any Spanish text is dropped, whatever it means there.
        // The list therefore misses some English, but a correct Spanish pack text can't be
        // reported for its words.
        for (const std::string& word : wordsOf(*Translation::GetPack("ES"))) {
            english.erase(word);
        }
        return english;
    }

    /// The runs of two letters or more, in lower case. A letter outside ASCII counts as a letter.
    static std::vector<std::string> LowerCaseWords(std::string_view text) {
        std::vector<std::string> words;
        std::string word;
        const auto endWord = [&] {
            // Short leftovers are dropped, so "it's" gives "it" and not the "s". The size counts
            // bytes, which means that a lone "y" is dropped while a lone "ó", with two bytes, is
            // kept.
            if (word.size() > 1) {
                words.push_back(Utf8::ToLower(word));
            }
            word.clear();
        };
        for (const char c : text) {
            if (IsLetter(c)) {
                word += c;
            } else {
                endWord();
            }
        }
        // The text may end in a letter, and then the last word is still waiting to be added.
        endWord();
        return words;
    }

    /// The text between its variables.
    static std::vector<std::string> Words(std::string_view text) {
        // There is always one piece more than there are variables, and a piece may be empty.
        // "Attack {V:n} ships" gives "Attack " and " ships", while "{V:a}%" gives an empty piece
        // and "%". Matches relies on this to tell a text without variables, which has a single
        // piece, from one that begins or ends with a variable.
        std::vector<std::string> words{""};
        while (!text.empty()) {
            // An opening mark without a closing brace is not a variable and is kept as ordinary
            // text, one character at a time.
            if (text.starts_with("{V:") && text.find('}') != std::string_view::npos) {
                text.remove_prefix(text.find('}') + 1);
                words.emplace_back();
            } else {
                words.back() += text.front();
                text.remove_prefix(1);
            }
        }
        return words;
    }

protected:
    /// Waits for the popup, finds it and all around it free of English, and dismisses it.
    void ReadPopup(std::string_view spanish) {
        // The popup's button must read "Aceptar". Waiting until it has closed matters to callers
        // that open the next popup at once, since they would otherwise tap or read the old one.
        player.WaitForText(spanish);
        EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "beside " << spanish;
        player.Tap("Aceptar");
        player.WaitUntil("the popup to close", [] { return !GenericPopup::IsOpen(); });
    }

    /// A letter that the station server pushes as it arrives.
    void PushMail(Sandbox::Account& to, const std::string& from, std::optional<Inventory> items = {}) {
        // The letter is stored in the account before it is pushed, because the push takes its
        // content from the last letter of that mailbox. The client thus gets the same letter
        // whether it comes by the push or by opening the mailbox later.
        const std::string mailboxId = to.AddMail(
            from, {.dateAdded = DateTime::UtcNow(), .sender_id = from, .message = "Hola", .items = std::move(items)});
        sandbox.station.Push(Opcode::SendMail, {{"newMail", from},
                                                {"mailboxId", mailboxId},
                                                {"mailItem", Sandbox::ToMessage(to.mail.At(mailboxId).back())}});
    }

    /// The chat's welcome, opened on the new player channel, and whether it offers a translation.
    struct Welcome {
        std::string text;
        // Whether the icon that offers a translation is switched on for that line.
        bool hasGlobe;
    };
    // Takes the first line sent by "_system". If there is none, the test is marked as failed but
    // goes on with an empty text and no globe, so a caller's check on the globe alone would still
    // hold.
    static Welcome ReadWelcome(const Windows::Chat::ChatPanel& panel) {
        for (const Ref<Windows::Chat::ChatItem>& line : panel.chatList->ChatItems()) {
            if (line->Message().sender_id == "_system") {
                return {line->body->Text(), line->translationIcon->IsActiveSelf()};
            }
        }
        ADD_FAILURE() << "No welcome";
        return {};
    }

    // Tells whether a shown text could come from a pack text that Words has cut. The first piece
    // must open it, the last must close it, and those between must follow in order, with anything
    // at all, even nothing, where the variables stand.
    static bool Matches(std::string_view shown, const std::vector<std::string>& words) {
        // A text that is mostly variables, such as "{V:a}%", says nothing about the language.
        const auto letters = std::ranges::count_if(Strings::Join(words, ""), [](char c) { return std::isalpha(c); });
        // The letters of all pieces are added up, and only ASCII ones count here. "OK" has two and
        // so matches nothing, in English or in Spanish, which leaves such short labels to the
        // check of single words.
        if (letters < 3) {
            return false;
        }
        // Without a variable there is nothing to fill in, so the label has to be exactly the text.
        if (words.size() == 1) {
            return shown == words.front();
        }
        // The length check keeps the first and last piece from sharing characters. For "ab{V:x}bc"
        // the label "abc" begins and ends correctly, but its 3 characters are fewer than the 4
        // that the pieces need.
        if (!shown.starts_with(words.front()) || !shown.ends_with(words.back()) ||
            shown.size() < words.front().size() + words.back().size()) {
            return false;
        }
        // For "{V:a} of {V:b} ships" the pieces are "", " of " and " ships". In "3 of 5 ships" the
        // search starts at 0, finds " of " at 1 and moves on to 5. Taking the earliest place for
        // each piece leaves the most room for those that follow, so no possible match is missed.
        std::size_t at = words.front().size();
        for (std::size_t word = 1; word + 1 < words.size(); ++word) {
            at = shown.find(words[word], at);
            if (at == std::string_view::npos) {
                return false;
            }
            at += words[word].size();
        }
        // The middle pieces may not reach into the last one. In the example the label has 12
        // characters and the last piece 6, so it begins at 6, and 5 lies before that.
        return at <= shown.size() - words.back().size();
    }
};

} // namespace

TEST_F(Spanish, HomeSettingsFleetsAndChatShowNoEnglish) {
    const Sandbox::Account& ann = StartAtHome();
    // So that the settings show the button that logs out.
    ApiClient::LinkWithEmail("ann@example.org", "secret", [](const JsonData&, const OptionalError&) {});
    SwitchToSpanish();
    // Proves that the linked account has brought up the log-out button, so that the scan below
    // includes its label.
    player.WaitForText("Cerrar sesión");
    player.Screenshot("settings-es");
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the settings";
    player.Back();
    player.WaitForText("EVENTO ACTIVO");
    player.Screenshot("home-es");
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "at home";

    player.Tap(ModuleLabel("Astillero", ann, ModuleType::ShipYard));
    const Ref<Windows::Fleets::FleetWindow> fleets = player.WaitFor<Windows::Fleets::FleetWindow>();
    // The window is found as soon as it exists, so a short wait gives its labels time to fill
    // before they are read.
    player.Wait(0.2);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the fleet window";
    player.Tap(fleets->skillsButton);
    player.WaitForText("Puntos: ");
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the fleet skills";
    player.Back();

    player.Tap(player.WaitFor<Windows::Chat::ChatPanel>()->toggleButton);
    player.Wait(1.5);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the chat";
}

TEST_F(Spanish, EveryWindowShowsNoEnglish) {
    Sandbox::Account& ann = StartAtHome();
    SwitchToSpanish();
    player.Back();
    player.Wait(2);
    // Walks through every opener with the same world and account. The checks don't stop the test,
    // so one run lists the English of all windows and not just of the first that has some.
    for (const WindowOpener& opener : WindowOpeners(sandbox, ann)) {
        opener.open();
        // What doesn't stay open is scanned at once, as it might be gone after the wait.
        if (opener.stays) {
            player.Wait(0.5);
        }
        EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty())
            << "in " << opener.window << " (" << opener.name << ")";
        // Without this the next scan would also read the previous window and put its English under
        // the wrong name.
        WindowController::CloseAll();
        player.Wait(0.5);
    }
}

TEST_F(Spanish, NumbersFollowTheDesktopsLocale) {
    // Set before the game starts and held until the test ends, so all figures are formatted under
    // this locale.
    const DesktopCulture spanishDesktop("es_ES.UTF-8");
    // The amount has to reach the thousands, or no grouping would show. 486200 must appear as
    // "486.200", with the point that Spanish uses where English has a comma.
    Remember().station.inventory.Set("credits", 486200);
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    player.WaitForText("486.200");
    player.Screenshot("home-es-numbers");

    // The weapons' speeds and recharges have a decimal.
    GameWindowController::OpenHardpointInfo(ItemIds::Compose("pulsecannon", 1, ItemQuality::Normal), true);
    // The point groups thousands in Spanish, so the decimal has to be a comma.
    player.WaitForText("Recarga: 1,5 s");
    player.Screenshot("hardpoint-es-numbers");
}

TEST_F(Spanish, TheRegionShowsNoEnglish) {
    // The fleet is sent out before the start, so that the home screen comes up with it already in
    // the region and offers the way there.
    sandbox.regions.Launch(Remember(), 0, RegionOverview::DeltaID);
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    player.Tap("Flota");
    player.WaitFor<Regions::RegionView>();
    player.Wait(1);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty());
}

TEST_F(Spanish, TheBattleShowsNoEnglish) {
    // The argument is evaluated first, so the game is at home before the clash begins. The player
    // then learns of it in the running game.
    sandbox.battles.StartClash(&StartAtHome());
    SwitchToSpanish();
    player.Back();
    player.Tap("Batalla");
    player.WaitFor<Battles::GameWindow>();
    player.Wait(1);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty());
}

TEST_F(Spanish, MailReportsAndProfilesShowNoEnglish) {
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
    const Ref<Windows::Mail::MailWindow> mail = player.WaitFor<Windows::Mail::MailWindow>();
    // The same list shows the battle reports now and the letters of a conversation further down,
    // so the reference stays in use through the whole test while the window is open.
    Windows::Mail::MailList& list = *mail->playerMailView->conversationMailList->mailList;
    player.WaitUntil("the battle report", [&] { return !list.BattleReports().empty(); });
    player.Wait(0.5);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the battle reports";
    // The list hands out its items by their base type. The cast to a reference throws if the last
    // item is not a battle report, instead of tapping something else.
    player.Tap(dynamic_cast<Windows::Mail::BattleReportMailItem&>(*list.BattleReports().back()).viewButton);
    player.WaitFor<Windows::FleetBattleReportWindow>();
    player.Wait(0.5);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the battle report";
    player.Back();

    player.Tap(mail->rewardMailButton);
    player.Wait(1);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the rewards";
    player.Tap(mail->feedButton);
    player.Wait(0.5);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the feed";

    player.Tap(mail->playerMailButton);
    // The conversation is found by its sender's id, so the test doesn't depend on the order of the
    // rows.
    const std::string officer = Correspondent(*sandbox.world.FindAccount("Ann"));
    for (const Ref<Windows::Mail::MailboxListItem>& row : mail->playerMailView->mailboxList->Rows()) {
        if (row->info.sender_id == officer) {
            player.Tap(row->input);
        }
    }
    player.WaitUntil("the conversation", [&] { return !list.Mails().empty(); });
    player.Wait(0.5);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in a conversation";
    player.Tap(dynamic_cast<Windows::Mail::MailListItem&>(*list.Mails().front()).senderText);
    const Ref<Windows::Users::UserProfilePopup> profile = player.WaitFor<Windows::Users::UserProfilePopup>();
    // The popup opens before the player's data is there, and the profile view is switched on
    // later. A scan before that would see an almost empty popup and prove little.
    player.WaitUntil("the profile", [&] { return profile->profileView->Object().IsActiveSelf(); });
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the profile";
    player.Tap(profile->replayMenuButton);
    player.Wait(1);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the profile's replays";
    // The report button belongs to the profile view, so the test has to leave the replays first.
    player.Tap(profile->infoMenuButton);
    player.Tap(profile->profileView->reportButton);
    player.WaitFor<Windows::Users::ReportPlayerPopup>();
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the report";
    player.Back();
}

TEST_F(Spanish, TheStationsModulesAndTheStoresShowNoEnglish) {
    using namespace Windows;
    Sandbox::Account& ann = Remember();
    // Set on the stored account before the start. With no research running the lab can offer to
    // unlock one, and 20 credits are too few for the corvette bought near the end, which is what
    // brings up the credit popup.
    ann.station.production.research.reset();
    ann.station.inventory.Set("credits", 20);
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    // Each step below ends in this check, and the text passed to it is what names the window in a
    // failure.
    const auto expectNoEnglish = [&](std::string_view where) {
        player.Wait(0.3);
        EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << where;
    };

    player.Tap(ModuleLabel("Laboratorio", ann, ModuleType::ResearchLab));
    const Ref<Researchs::ResearchWindow> lab = player.WaitFor<Researchs::ResearchWindow>();
    expectNoEnglish("in the research lab");
    player.Screenshot("research-es");
    const Ref<Researchs::ResearchScrollItem> titans =
        lab->topList->Find([](const auto& row) { return row.Definition()->_id == "titans"; });
    // Stops the test here, because the next line would go through an empty reference.
    ASSERT_TRUE(titans);
    player.Tap(titans->researchButton);
    player.WaitFor<Researchs::ResearchUnlockView>();
    expectNoEnglish("in the research's unlock view");
    player.Screenshot("research-unlock-es");
    // Closes only the unlock view. The lab has to be open still, as its upgrade button comes next.
    player.Back();
    player.Tap(lab->upgradeButton);
    expectNoEnglish("on the lab's upgrade page");
    player.Screenshot("research-upgrade-es");
    player.Back();

    player.Tap(ModuleLabel("Taller", ann, ModuleType::WorkShop));
    const Ref<Workshop::WorkshopWindow> workshop = player.WaitFor<Workshop::WorkshopWindow>();
    expectNoEnglish("in the workshop");
    player.Tap(workshop->forgingButton);
    player.Tap(player.WaitFor<Workshop::ForgingView>()->current.All().front());
    expectNoEnglish("in the forge");
    player.Back();

    player.Tap(ModuleLabel("Bahía de drones", ann, ModuleType::DroneBay));
    player.WaitFor<Drones::DroneBayWindow>();
    expectNoEnglish("in the drone bay");
    player.Screenshot("drone-bay-es");
    const auto rows = Scene::FindAll<Drones::DroneBayItem>();
    // A row without a production has a drone that is free, and its button leads to the missions.
    // For a busy drone the same button would do something else, so the test stops if no row is
    // idle.
    const auto idle = std::ranges::find_if(rows, [](const auto& row) { return !row->production(); });
    ASSERT_NE(idle, rows.end());
    player.Tap((*idle)->actionButton);
    player.WaitFor<Drones::DroneMissionWindow>();
    expectNoEnglish("in the drone missions");
    player.Screenshot("drone-missions-es");
    // The first step back closes the missions and the second the drone bay, which leaves the home
    // screen for the next tap.
    player.Back();
    player.Back();

    player.Tap("Tienda");
    const Ref<Store::StoreWindow> store = player.WaitFor<Store::StoreWindow>();
    expectNoEnglish("on the store's front page");
    player.Tap(store->marketButton);
    // The market window comes up before its prices, and the rows that show them exist only once
    // the prices have arrived.
    player.WaitUntil("the market's prices", [] { return static_cast<bool>(Player::Find<MarketResourceView>()); });
    expectNoEnglish("in the market");
    player.Tap(player.Find<MarketWindow>()->closeButton);
    player.WaitFor<Store::StoreWindow>();

    // The search can also return panels that are not on show, so only an active one is tapped. The
    // loop ends right after the tap, as the tap changes the very screen that the panels belong to.
    for (const Ref<Store::StoreGroupPanel>& panel : Scene::FindAll<Store::StoreGroupPanel>()) {
        if (panel->GroupID == "shipyard" && panel->IsActiveAndEnabled()) {
            player.Tap(panel->viewButton);
            break;
        }
    }
    player.WaitFor<Store::StoreGroupWindow>();
    expectNoEnglish("in the shipyard's store");
    for (const Ref<Store::StoreItemPanel>& offer : Scene::FindAll<Store::StoreItemPanel>()) {
        // The offer is picked by the id of what it gives, since its label depends on the language.
        if (offer->IsActiveAndEnabled() && offer->Item()->reward._id == "chullcorvette") {
            player.Tap(offer->purchaseButton);
            break;
        }
    }
    player.WaitFor<Purchases::CreditRequiredPopup>();
    expectNoEnglish("in the credit popup");
    player.Back();
    player.Tap(player.Find<Store::StoreGroupWindow>()->closeButton);
    player.Tap(player.WaitFor<Store::StoreWindow>()->iapButton);
    player.WaitFor<Purchases::PurchasesWindow>();
    expectNoEnglish("among the credit packs");
}

TEST_F(Spanish, ADroneLevelUpReadsSpanish) {
    using namespace Windows;
    // The experience is set to 30 below the threshold of the next level: for a drone at level 4,
    // that is the threshold of level 5 less 30. The mission collected below has to bring at least
    // those 30, or the popup that the test waits for would not come.
    Sandbox::Account& ann = Remember();
    // The light drone is back, a few points short of its next level.
    ann.station.droneBay.expS = Exp::DroneLevelToExp(Exp::DroneExpToLevel(ann.station.droneBay.expS) + 1) - 30;
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    player.Tap(ModuleLabel("Bahía de drones", ann, ModuleType::DroneBay));
    player.WaitFor<Drones::DroneBayWindow>();
    for (const Ref<Drones::DroneBayItem>& row : Scene::FindAll<Drones::DroneBayItem>()) {
        if (row->droneType == QueueType::DroneSmall) {
            player.Tap(row->actionButton);
        }
    }
    player.WaitFor<ItemRewardsPopup>();
    player.Back();
    // Stepping back again while the rewards are still closing could hit them instead of the drone
    // bay. The level-up is awaited only after both are closed.
    player.WaitUntilGone<ItemRewardsPopup>();
    player.Back();
    player.WaitForText("El dron sube de nivel");
    player.Wait(0.5);
    player.Screenshot("drone-levelup-es");
    EXPECT_TRUE(player.Sees("¡Tus drones han subido de nivel!"));
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the drone level-up";
}

TEST_F(Spanish, EnglishWordsOutsideThePacksTextsAreFound) {
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    player.Wait(0.5);
    // The first is what the drone level-up once said, the second no pack's text at all.
    for (const char* english :
         {"Your Drones have leveled up!\nThey will now find more resources.", "Your drones came home."}) {
        // The title and the button come from the pack by their tags and so appear in Spanish. Only
        // the body is English, so any finding has to come from it.
        GenericPopup::Open("{T:Title_DroneLevelUp}", english, "{T:Button_OK}");
        player.WaitForText("El dron sube de nivel");
        // The quotation marks are part of what is looked for. Only the check of single words
        // writes its finding as a quoted word, so this proves that this check works, and not just
        // the comparison with whole texts.
        EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::Contains(testing::HasSubstr("\"your\""))) << english;
        // This button's tag reads "Vale" in Spanish and not "Aceptar", so ReadPopup could not
        // close it.
        player.Tap("Vale");
        player.WaitUntil("the popup to close", [] { return !GenericPopup::IsOpen(); });
    }
    // Names are the players' own, whatever the language.
    GenericPopup::Open("{T:Title_DroneLevelUp}", "{@Your Drones} {#Resources}", "{T:Button_OK}");
    player.WaitForText("El dron sube de nivel");
    // The body again holds "your", "drones" and "resources", now inside the marks for names,
    // {@...} and {#...}. The scan has to pass over them there, although it reported "your" in
    // plain text just before.
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty());
}

TEST_F(Spanish, SigningUpItsRefusalsAndItsStepsReadInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    // Chosen in the settings on an earlier run.
    GameSettings::SetLanguage("ES");
    // The name has to be taken before the game starts, so that the first attempt below is refused
    // by the server's own rule and not by a scripted answer.
    sandbox.accounts.Register("Taken");
    Start();
    const Ref<Startup::RegisterView> view = player.WaitFor<Startup::RegisterView>();
    // Each attempt ends with its popup dismissed, which leaves the form free for the next one.
    const auto refused = [&](const char* name, std::string_view spanish) {
        player.Fill(*view->usernameField, name);
        player.Tap(view->registerButton);
        ReadPopup(spanish);
    };
    refused("Taken", "Ese nombre ya está en uso");
    const std::string route = "/v1/account/register";
    // From here until Resume the route doesn't do its usual work, so "Bea" can be tried again and
    // again without being registered.
    sandbox.web.Fail(route);
    refused("Bea", "Error de conexión");
    ExpectError("HTTP status 503");
    // The answer carries an English error text along with its code, yet the popup must be Spanish.
    // The client therefore has to choose its message by the code and not show the server's words.
    sandbox.web.Answer(route, Sandbox::WebResponse::Json({{"code", ApiClient::InvalidSessionCode},
                                                          {"error", "Invalid Session"},
                                                          {"data", MessageDictionary{}}}));
    refused("Bea", "Sesión no válida");
    // A code that has no message of its own, and no error text either, must still give a readable
    // popup that shows the number.
    sandbox.web.Answer(route, Sandbox::WebResponse::Json({{"code", 777}, {"error", nullptr}}));
    refused("Bea", "Código de error 777");
    sandbox.web.Resume(route);

    // With no answer to this request the sign-in stands still at its last step, which gives the
    // test time to read the loading view. It has to be set before the button is tapped.
    sandbox.station.StaySilent(Opcode::Auth);
    player.Fill(*view->usernameField, "Bea");
    player.Tap(view->registerButton);
    const Ref<Startup::LoadingView> loading = player.WaitFor<Startup::LoadingView>();
    player.WaitForText("Iniciando sesión en el servidor..");
    // The steps already done are grey and the current one is white, so this checks the order of
    // the steps and their state as well as their wording.
    EXPECT_EQ(loading->loadingMessage->Text(), "<color=#555555>Cargando el estado del juego..</color>\n"
                                               "<color=#555555>Cargando la cuenta..</color>\n"
                                               "<color=#555555>Conectando con el servidor..</color>\n"
                                               "<color=#FFFFFF>Iniciando sesión en el servidor..</color>");
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "while loading";
    player.Screenshot("loading-es");
    // The home view can't come up until the server answers again.
    sandbox.station.Resume(Opcode::Auth);
    player.WaitUntil("the home view", WorldController::IsViewingHome);
}

TEST_F(Spanish, MailToastsAndATimedOutLetterReadInSpanish) {
    Display::SetSize(1280, 1024);
    GameSettings::SetLanguage("ES");
    Sandbox::Account& ann = StartAtHome();
    const std::string officer = Correspondent(ann);
    // Two letters are pushed because the toast depends on the content: one without items announces
    // new mail, and the one with ore below announces received items.
    PushMail(ann, officer);
    player.WaitForText("CORREO NUEVO");
    EXPECT_FALSE(player.Sees("NEW MAIL"));
    player.Screenshot("toast-mail-es");
    PushMail(ann, EnemyCorrespondent(ann), Inventory{{"ore", 500}});
    player.WaitForText("OBJETOS RECIBIDOS");
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "with the toasts";

    player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
    const Ref<Windows::Mail::MailWindow> mail = player.WaitFor<Windows::Mail::MailWindow>();
    Windows::Mail::PlayerMailView& page = *mail->playerMailView;
    player.Tap(mail->playerMailButton);
    player.WaitUntil("the conversations", [&] { return !page.mailboxList->Rows().empty(); });
    for (const Ref<Windows::Mail::MailboxListItem>& row : page.mailboxList->Rows()) {
        if (row->info.sender_id == officer) {
            player.Tap(row->input);
            break;
        }
    }
    // The letter goes to the conversation that the page is showing, so the test waits until that
    // is the officer's before it writes.
    player.WaitUntil("the conversation", [&] { return page.viewingSenderId == officer; });
    sandbox.station.StaySilent(Opcode::SendMail);
    player.Fill(*page.textInput, "¿Hola?");
    player.Tap(page.sendButton);
    // Silence alone is not an error. The popup comes only when the client gives up on the request,
    // so the wait runs one second past that limit.
    player.Wait(GameClient::RequestTimeoutSec + 1);
    ReadPopup("Tiempo de espera agotado");
}

TEST_F(Spanish, TheReplayAndPlatformPopupsReadInSpanish) {
    Sandbox::ScriptedGameServices& platform = sandbox.vendors.gameServices;
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    player.Wait(0.5);
    // This names a replay that doesn't exist, while the one further down exists but is damaged.
    // The two must lead to different messages.
    URIHandler::Handle("internal/battle/nonsense");
    ReadPopup("No se encontró la repetición");
    // The codex is lent only while the battle is recorded. The lambda's scope gives it back before
    // the game goes on, and only the id is kept.
    const std::string id = [&] {
        const Sandbox::World::CodexInUse lent(sandbox.world);
        return sandbox.battles.Record(Sandbox::BattlePlan::Melee(10), 3)._id;
    }();
    // Cutting off the end leaves a replay that is found under its id but can't be read to its end.
    sandbox.content.replays[id].resize(sandbox.content.replays[id].size() - 1);
    URIHandler::Handle("internal/battle/" + id);
    ReadPopup("No se pudo abrir la repetición");
    ExpectError("ReplayLoaderWindow");

    platform.acceptsSignIn = false;
    player.Tap(player.WaitFor<Startup::GameMenu>()->settingsButton);
    // ReadPopup closes the popup but not the settings, so the same button can be tapped again for
    // the second refusal.
    player.Tap(player.WaitFor<Startup::GooglePlayView>()->connectButton);
    ReadPopup("No se pudo conectar");
    // The sign-in itself now succeeds, so the second refusal can only come from the step after it,
    // the authorization code.
    platform.acceptsSignIn = true;
    platform.authCode = "";
    player.Tap(player.WaitFor<Startup::GooglePlayView>()->connectButton);
    ReadPopup("Código de autorización no válido");
}

TEST_F(Spanish, ThePlatformsSignInRefusalsReadInSpanish) {
    GameSettings::SetLanguage("ES");
    Sandbox::ScriptedGameServices& platform = sandbox.vendors.gameServices;
    Start();
    player.Tap("Iniciar sesión");
    player.WaitFor<Startup::LoginView>();
    platform.acceptsSignIn = false;
    player.Tap("Google Play");
    // The same two refusals as in the settings, but reached from the sign-in screen, where the
    // wording is different and has to be checked on its own.
    ReadPopup("No se pudo conectar con Google Play.\nInicio de sesión no válido");
    platform.acceptsSignIn = true;
    platform.authCode = "";
    player.Tap("Google Play");
    ReadPopup("El cliente no pudo obtener un código de autorización");
}

TEST_F(Spanish, TheNewPlayerChatsWelcomeFollowsALanguageSwitchAndOffersNoTranslation) {
    // The score is set before the start, so that the chat opens on the channel for new players,
    // where the welcome is shown.
    Remember().station.score = 0;
    StartAtHome();
    const Ref<Windows::Chat::ChatPanel> panel = player.WaitFor<Windows::Chat::ChatPanel>();
    player.Tap(panel->toggleButton);
    player.Wait(1.5);
    const Welcome english = ReadWelcome(*panel);
    EXPECT_THAT(english.text, testing::StartsWith("Welcome to VX:Quillon new player chat."));
    EXPECT_FALSE(english.hasGlobe);
    // The chat is closed for the switch and opened again after it, so the second reading shows
    // whether the welcome was made anew in the new language.
    player.Tap(panel->toggleButton);
    player.Wait(1.5);

    SwitchToSpanish();
    player.Back();
    player.Tap(panel->toggleButton);
    player.Wait(1.5);
    const Welcome spanish = ReadWelcome(*panel);
    EXPECT_THAT(spanish.text, testing::StartsWith("Te damos la bienvenida al chat de nuevos jugadores de VX:Quillon."));
    EXPECT_FALSE(spanish.hasGlobe);
    EXPECT_THAT(EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "in the chat";
    player.Screenshot("chat-welcome-es");
}

/// Every date and figure that the mail and the corporation's battles show, on a Spanish desktop: the day before the
/// month, and thousands grouped by points.
TEST_F(Spanish, DatesAndFiguresFollowTheDesktopsLocaleInEveryList) {
    const DesktopCulture spanishDesktop("es_ES.UTF-8");
    StartAtHome();
    SwitchToSpanish();
    player.Back();
    // A month can be no more than 12, so a first part above it is a day, and one at or below it with a second part
    // above 12 is a month written first.
    static const Pattern monthFirst(R"(\b(0?[1-9]|1[0-2])/(1[3-9]|2\d|3[01])/\d{4})");
    // Finds "486,200", where a comma groups thousands, but not "1,5", where it is the Spanish
    // decimal comma, as that has too few digits behind it.
    static const Pattern commaGrouped(R"(\d,\d{3}\b)");
    const auto expectLocal = [&](const std::string& screen) {
        player.Wait(1.5);
        player.Screenshot(screen);
        std::size_t dates = 0;
        for (const ShownText& shown : Screen::Texts()) {
            // Counts labels that hold a date, not single dates. A date such as 3/4 can't be told
            // apart in either order and passes, so it takes days above 12 for the check on the
            // order to bite.
            dates += Pattern(R"(\d{1,2}/\d{1,2}/\d{4})").IsFoundIn(shown.text) ? 1 : 0;
            EXPECT_FALSE(monthFirst.IsFoundIn(shown.text)) << screen << ": " << shown.text;
            EXPECT_FALSE(commaGrouped.IsFoundIn(shown.text)) << screen << ": " << shown.text;
        }
        // The checks above look only for wrong formats, so an empty list would pass them all. At
        // least one date has to be on the screen for the result to mean something.
        EXPECT_GT(dates, 0U) << screen;
    };
    GameWindowController::OpenMail();
    expectLocal("dates-es");
    GameWindowController::OpenCorporationInfo();
    player.Tap(player.WaitFor<Windows::Corporations::CorporationInfoWindow>()->battleButton);
    expectLocal("dates-es-corp-battles");
}

/// The region's captions, on a Spanish desktop.
class SpanishRegion : public Regions::RegionJourney {
protected:
    // As a member it is set up before the test's body starts the game and stays until the body has
    // ended.
    const DesktopCulture spanishDesktop{"es_ES.UTF-8"};
};

TEST_F(SpanishRegion, TheCaptionsOfRocksWrecksAndTheFlagshipReadInSpanish) {
    using Resource = RegionEntityResourceComponent::RegionEntityResourceType;
    Display::SetSize(1280, 1024);
    GameSettings::SetLanguage("ES");
    // The region starts empty so that the entity spawned in each round is the one that the tap
    // hits and the caption describes.
    StartInEmptyRegion();
    RegionEntity flagship = Sandbox::ComputerFleet("_Valliant", ShipHull::Valliant_1, 1400, {18, 0});
    // The id carries a leading underscore that the expected caption, "Vortec Inc.", doesn't show.
    flagship.CoreComponent.corporationId = "_Vortec Inc";
    flagship.BattleComponent->flags = RegionEntityBattleComponent::BattleFlags::NamedTarget;
    struct Case {
        RegionEntity entity;
        std::string caption;
    };
    // The amounts check the grouping as well as the words: 24000 must read "24.000", while 300 has
    // nothing to group.
    const Case cases[] = {
        {Sandbox::ResourceField(Resource::Ore, 24000, {15, 3}), "ASTEROIDE\nMineral: 24.000"},
        {Sandbox::ResourceField(Resource::Pyrite, 1500, {15, 3}), "ASTEROIDE\nPirita: 1.500"},
        {Sandbox::ResourceField(Resource::Helium3, 8000, {15, 3}), "Nube de H3\nHelio-3: 8.000"},
        {Sandbox::ResourceField(Resource::Oxilium, 300, {15, 3}), "ASTEROIDE\nOxilio: 300"},
        {Sandbox::Wreck(RegionVisualType::Debris_Ship_1, {15, 3}), "RESTOS\nRecuperación: Investigación"},
        {flagship, "es la nave insignia de Vortec Inc."},
    };
    for (const Case& shown : cases) {
        const Ref<Regions::RegionEntityVisual> visual = Spawn(shown.entity);
        TapEntity(visual);
        player.Wait(1.5);
        EXPECT_TRUE(player.Sees(shown.caption)) << shown.caption;
        // The scan is a public static method of the other fixture, which is what lets this one use
        // it without deriving from it.
        EXPECT_THAT(Spanish::EnglishOnScreen(sandbox.world), testing::IsEmpty()) << "beside " << shown.caption;
        if (shown.caption.starts_with("ASTEROIDE\nMineral")) {
            player.Screenshot("region-asteroid-es");
        }
        // Most of the entities stand on the same spot, so each has to be gone before the next is
        // spawned, or the tap could hit the old one.
        region->Remove(visual->EntityId());
        player.Wait(1);
    }
}
} // namespace Com::Brenmoor::Talvane
