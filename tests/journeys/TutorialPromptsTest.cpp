/*
 * Runs an example tutorial over the real home screen and checks how its prompts take taps, the
 * back button and a toast. PlaceOnHome needs the menu that StartAtHome brings, and setting
 * ForceViewRequested then starts the tutorial even for a veteran. The step counter shows how far
 * it has come: a spoken message, then a cursor, then a highlight, after which ends goes up. The
 * prompts belong to the shared HelpPrompts instance, so the tests read them there and not from the
 * tutorial.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "runtime/GameSettings.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "support/tutorials/ExampleTutorial.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/PauseWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

class TutorialPrompts : public JourneyTest {
protected:
    /// The example tutorial on the home screen's menu: the cursor goes to the shop, the frame over the inventory.
    ExampleTutorial& PlaceOnHome() {
        // Throws if no menu is in the scene, so StartAtHome has to come first.
        Startup::GameMenu& menu = *Scene::FindAll<Startup::GameMenu>().at(0);
        SceneObject& framed = menu.inventoryButton->Object();
        TutorialInterestLocation& marker = framed.Add<TutorialInterestLocation>();
        // Corners 0 and 2 lie diagonally opposite, so their differences give the button's width
        // and height. A button from x 10 to x 60 is 50 wide and gets a marker of 60.
        const std::array<Vector3, 4> corners = framed.Get<UiRect>()->WorldCorners();
        // With a margin, as a tutorial gives its markers.
        marker.width = (corners[2].x - corners[0].x) * 1.2F;
        marker.height = (corners[2].y - corners[0].y) * 1.2F;

        ExampleTutorial& tutorial = menu.Add<ExampleTutorial>();
        tutorial.autoPlay = true;
        tutorial.target = menu.shopButton->Object();
        tutorial.anchor = HelpPrompts::Instance->helpCanvas->Object();
        tutorial.marker = marker;
        return tutorial;
    }

    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }
};

} // namespace

TEST_F(TutorialPrompts, EachKindOfPromptLeadsTheWayOverTheHomeScreen) {
    StartAtHome();
    ExampleTutorial& tutorial = PlaceOnHome();
    // Gives autoPlay time to act, so that the absence of a prompt means something.
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "a veteran sees no tutorial";

    // As its restart button would.
    tutorial.ForceViewRequested = true;
    player.Wait(4);
    ASSERT_EQ(tutorial.step, 1);
    player.Screenshot("tutorial-welcome");
    player.Back();
    player.Wait(0.5);
    EXPECT_TRUE(Prompts().staticMessage->IsVisible()) << "the back button waits for the prompt";
    // The pause window is found in the scene even while it is closed, so its container is what
    // tells whether Back opened it.
    EXPECT_FALSE(Scene::FindAll<PauseWindow>().at(0)->container->IsActiveSelf());

    // The first step takes two taps: this one hands over to the second speaker, and the next moves
    // on to step 2.
    player.TapAt({200, 200});
    player.Wait(4);
    EXPECT_EQ(Prompts().staticMessage->CurrentSpeaker, TutorialStaticMessage::Speaker::RedSun);
    player.Screenshot("tutorial-welcome-redsun");

    player.TapAt({200, 200});
    ASSERT_EQ(tutorial.step, 2);
    player.Wait(1.5);
    player.Screenshot("tutorial-cursor");
    // The same spot that carried the message forward must not do so here, where only the cursor
    // itself counts.
    player.TapAt({200, 200});
    player.Wait(0.5);
    EXPECT_EQ(tutorial.step, 2) << "a tap beside the cursor does nothing";

    player.Tap(Prompts().cursor);
    ASSERT_EQ(tutorial.step, 3);
    player.Wait(1.5);
    player.Screenshot("tutorial-highlight");
    // The highlight, unlike the cursor, is finished by a tap anywhere.
    player.TapAt({200, 200});
    EXPECT_EQ(tutorial.ends, 1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    // Playing to the end also records the tutorial as viewed, under its name.
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("Example"));
}

TEST_F(TutorialPrompts, AToastThatArrivesDuringAPromptLiesUnderIt) {
    StartAtHome();
    ExampleTutorial& tutorial = PlaceOnHome();
    tutorial.ForceViewRequested = true;
    player.Wait(1);
    ASSERT_EQ(tutorial.step, 1);
    // The alert's callback holds a reference to this counter, which shows whether a tap got
    // through to the toast.
    int opened = 0;
    GameAlertManager::Add("mailicon", "A letter from Vega", [&opened] { ++opened; });
    player.Wait(1);
    Ref<BasicGameAlert> toast;
    // Other alerts may be showing too, so the toast is picked out by its text.
    for (const Ref<BasicGameAlert>& shown : GameAlertManager::instance->Showing()) {
        if (shown->message->Text() == "A letter from Vega") {
            toast = shown;
        }
    }
    ASSERT_TRUE(toast);
    player.Wait(2);
    player.Screenshot("prompt-over-toast");
    // Nearer the camera is smaller z.
    EXPECT_GT(toast->Object().Position().z, Prompts().staticMessage->container->Position().z);
    // Lying behind the prompt is not enough: the toast must not receive input there either.
    EXPECT_FALSE(player.CanTap(toast->Object()));

    // A tap there is the prompt's: it reads on, and the toast's mail waits.
    player.TapAt(player.PositionOf(toast->Object()));
    player.Wait(0.5);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Prompts().staticMessage->CurrentSpeaker, TutorialStaticMessage::Speaker::RedSun);
}

TEST_F(TutorialPrompts, TheConversationReadsInSpanishOnTheNarrowestScreen) {
    // The size is set before the home screen is built, so the menu and the prompts are laid out
    // for it from the start.
    Display::SetSize(1280, 1024);
    // Chosen in the settings on an earlier run, so that the home screen behind the prompt reads in Spanish too.
    GameSettings::SetLanguage("ES");
    StartAtHome();
    ExampleTutorial& tutorial = PlaceOnHome();
    tutorial.ForceViewRequested = true;
    player.Wait(4);
    // The hint is looked for under both speakers, here and after the next tap.
    EXPECT_TRUE(player.Sees("Toca para continuar"));
    player.TapAt({200, 200});
    player.Wait(4);
    EXPECT_TRUE(player.Sees("Toca para continuar"));
    player.Screenshot("tutorial-es-5x4");
    player.TapAt({200, 200});
    player.Wait(1.5);
    player.Screenshot("tutorial-cursor-es-5x4");
    player.Tap(Prompts().cursor);
    player.TapAt({200, 200});
    EXPECT_EQ(tutorial.ends, 1);
}

} // namespace Com::Brenmoor::Talvane
