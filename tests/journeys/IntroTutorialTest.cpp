/*
 * Walks a new player through windows of the home screen and checks that each one introduces itself
 * at the first visit, in English and in Spanish. Every test calls Arrive, which makes the
 * introductions unseen again, starts the game and fills in the menu that the tests tap. From there
 * a test opens a window, waits with Reads until the message is typed out, and dismisses it with
 * TapOn. What has been seen is kept in the preferences, so the order of visits within a test
 * matters.
 */
#include "engine/render/Display.h"
#include "engine/text/TextRenderer.h"
#include "platform/Preferences.h"
#include "runtime/GameSettings.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/economy/market/MarketWindow.h"
#include "windows/economy/store/StoreWindow.h"
#include "windows/social/corporations/CorporationCreateWindow.h"
#include "windows/social/missions/LoginNoticeWindow.h"
#include "windows/social/news/NewsWindow.h"
#include "windows/social/users/BountyPlayerPopup.h"
#include "windows/social/users/UserProfilePopup.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// A new player meets the windows of the home screen's menu for the first time; every other tutorial was seen.
class IntroTutorial : public JourneyTest {
protected:
    void Arrive() {
        Remember("Ann", Sandbox::AccountKind::NewPlayer);
        // Removing the stored key makes an introduction count as unseen. This has to happen before
        // the home screen starts, and a test for a further introduction needs its id in this list.
        for (const char* id : {"StoreMain", "MarketInfo", "CorpCreate", "NewsMain", "EventListMain", "PlaceBounty"}) {
            Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + id);
        }
        StartAtHome();
        menu = player.WaitFor<Startup::GameMenu>();
    }

    /// Waits for the advisor to have typed out the line as far as these words.
    void Reads(std::string_view words) {
        // The words may be on screen before the rest of the message is. The second wait compares
        // the characters revealed with the length of the whole text, so that a following tap meets
        // a finished message.
        player.WaitForText(words);
        const TutorialStaticMessage& panel = *HelpPrompts::Instance->staticMessage;
        player.WaitUntil("the advisor to finish typing", [&panel] {
            return panel.RevealedCharacters() >= panel.messageText->TextMesh().CharacterCount();
        });
    }
    // Taps a fixed point and no particular control, because a message can be dismissed by a tap
    // away from its own text.
    void TapOn() { player.TapAt({200, 200}); }

    // Empty until Arrive has run.
    Ref<Startup::GameMenu> menu;
};

} // namespace

// Visits the store, then the market twice, then the corporation and news windows. The second
// visits are what prove that an introduction does not come back.
TEST_F(IntroTutorial, EachWindowIntroducesItselfOnceAndThenListens) {
    Arrive();
    player.Tap(menu->shopButton);
    const Ref<Windows::Store::StoreWindow> store = player.WaitFor<Windows::Store::StoreWindow>();
    Reads("Traders from all over Veyra sell here.");
    TapOn();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "one message, one tap";

    player.Tap(store->marketButton);
    const Ref<Windows::MarketWindow> market = player.WaitFor<Windows::MarketWindow>();
    Reads(
        "Titan Mining offer a market service for exchanging resources.\nUsing the Market you can exchange Ore, Pyrite "
        "and Helium3 for Chips.");
    EXPECT_FALSE(player.CanTap(market->pyriteButton->Object())) << "the prompt holds the window's own taps back";
    player.Screenshot("tutorial-intro-market");
    TapOn();
    // Checked after the tap, when the introduction has been both shown and dismissed.
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("MarketInfo"));
    // Closing the market leads back to the store, from which it is opened a second time.
    player.Tap(market->closeButton);

    // Seen once, it stays quiet.
    player.Tap(player.WaitFor<Windows::Store::StoreWindow>()->marketButton);
    player.WaitFor<Windows::MarketWindow>();
    // That nothing appears cannot be waited for, so the test allows a second in which a repeated
    // introduction would show up.
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    player.Back();
    player.WaitUntilGone<Windows::MarketWindow>();

    // Without a corporation, the corporation button leads to founding one.
    player.Tap(menu->corporationButton);
    player.WaitFor<Windows::Corporations::CorporationCreateWindow>();
    Reads("Corporations are at the core of all activities in the Veyra system.");
    // Both sentences belong to the same message, which is why one tap after the two reads is
    // enough to end it.
    Reads("Teaming up with others allows you to take on much bigger fights than you could alone.");
    player.Screenshot("tutorial-intro-corp");
    TapOn();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    player.Back();

    // A page of a window introduces itself when its tab is first chosen.
    player.Tap(menu->newsButton);
    const Ref<Windows::News::NewsWindow> news = player.WaitFor<Windows::News::NewsWindow>();
    Reads("Catch up on what is happening in Veyra");
    TapOn();
    // The events page has an introduction of its own, separate from the one that the window showed
    // on opening.
    player.Tap(news->eventsButton);
    Reads("Corporation and Solo events are held every week.");
    TapOn();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    player.Tap(news->newsButton);
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "the news page was introduced already";
}

TEST_F(IntroTutorial, TheIntroductionsReadInSpanishOnTheNarrowestScreen) {
    // Size and language are both set before Arrive, so the game starts with them and nothing has
    // to be switched while a message is open.
    Display::SetSize(1280, 1024);
    // Chosen in the settings on an earlier run, so the home screen behind the window reads in Spanish too.
    GameSettings::SetLanguage("ES");
    Arrive();
    player.Tap(menu->shopButton);
    const Ref<Windows::Store::StoreWindow> store = player.WaitFor<Windows::Store::StoreWindow>();
    Reads("Aquí venden mercaderes de todo Veyra.");
    TapOn();
    player.Tap(store->marketButton);
    player.WaitFor<Windows::MarketWindow>();
    Reads("En el mercado puedes cambiar mineral, pirita y helio-3 por fichas.");
    // The hint below the message has to be translated as well, not only the message.
    EXPECT_TRUE(player.Sees("Toca para continuar"));
    player.Screenshot("tutorial-intro-market-es-5x4");
    TapOn();
    player.Back();
    player.WaitUntilGone<Windows::MarketWindow>();

    player.Tap(menu->corporationButton);
    player.WaitFor<Windows::Corporations::CorporationCreateWindow>();
    // As in English, the two sentences are read from one message and ended with one tap.
    Reads("Las corporaciones están en el centro de todo lo que ocurre en el sistema Veyra.");
    Reads("Aliarte con otros te permite librar batallas mucho mayores que las que podrías afrontar solo.");
    player.Screenshot("tutorial-intro-corp-es-5x4");
    TapOn();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
}

TEST_F(IntroTutorial, APlayersBountyIsIntroducedWithTheWordInRed) {
    Arrive();
    // A notice opens after the login in this test's path. It has to be closed and gone before the
    // chat is tapped.
    player.WaitFor<Windows::Missions::LoginNoticeWindow>();
    player.Back();
    player.WaitUntilGone<Windows::Missions::LoginNoticeWindow>();
    player.TapChatSpeaker(GalaxySpeaker(*sandbox.world.FindAccount("Ann")));
    const Ref<Windows::Users::UserProfilePopup> profile = player.WaitFor<Windows::Users::UserProfilePopup>();
    // The popup exists before its profile view is active. The bounty button belongs to that view,
    // so a tap before this wait could come too early.
    player.WaitUntil("the profile", [&] { return profile->profileView->Object().IsActiveInHierarchy(); });
    player.Tap(profile->profileView->bountyButton);
    player.WaitFor<Windows::Users::BountyPlayerPopup>();
    // Matches the words alone; how they are coloured is recorded by the screenshot that follows.
    Reads("VX Security has recently allowed commanders to place Bounties on other fleets.");
    player.Screenshot("tutorial-intro-bounty");
    TapOn();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("PlaceBounty"));
}

} // namespace Com::Brenmoor::Talvane
