/*
 * Runs a whole family of introduction tutorials through the same checks, driven by one table of
 * ids, message counts and opening words. A table entry also knows how to add its tutorial to a
 * page, which starts inactive so that activating it stands for opening the window. From then on
 * the tests step frames and tap, and read the result from the shared prompt panel and from the
 * stored viewed state. Further tests close a window halfway and open one beneath a prompt, a popup
 * or an overlay, where the tutorial has to wait and then start without being asked again.
 */
#include "platform/Preferences.h"
#include "support/tutorials/ExampleTutorial.h"
#include "support/tutorials/TutorialIds.h"
#include "support/ui/GameViewTest.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/kit/Kit.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowController.h"

#include <functional>

namespace Com::Brenmoor::Talvane {
namespace {

/// One member of the family, with what the player must read: how many messages, and the words the first one opens
/// with in English.
struct Member {
    // The concrete type is hidden behind this function, so that tutorials of different classes can
    // stand in one table and be added in a plain loop.
    std::function<IntroductionTutorial&(SceneObject&)> add;
    std::string_view id;
    int messages;
    std::string_view opening;
};

// The type is given explicitly and ends up in the lambda alone, which returns the new component as
// its base class.
template <class T>
Member Of(std::string_view id, int messages, std::string_view opening) {
    return {[](SceneObject& page) -> IntroductionTutorial& { return page.Add<T>(); }, id, messages, opening};
}

// The table is built on the first call and shared by the tests after that. Some tests pick an
// entry by its index, so inserting a line near the top shifts what they get; they assert the id to
// make that visible.
const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        Of<Mail_InfoTutorial>("MailMain", 1, "Messages and fleet reports arrive here."),
        Of<Mail_FeedTutorial>("MailFeed", 1, "This is your personal feed.\nYou can find"),
        Of<Mail_RewardsTutorial>("MailRewards", 1, "Rewards are great, sometimes VX Security"),
        Of<Market_InfoTutorial>("MarketInfo", 1, "Titan Mining offer a market service"),
        Of<DroneBayTutorial>("DroneBayMain", 1, "Drones work while you are away."),
        Of<Bounty_InfoTutorial>("BountyMain", 2, "Hunt targets are posted by VX Security each day."),
        Of<Bounty_PlaceTutorial>("PlaceBounty", 1,
                                 "VX Security has recently allowed commanders to place <color=#FF0000>Bounties</color> "
                                 "on other fleets.\nThese Bounties"),
        Of<ControlCenter_InfoTutorial>("ControlCenter", 2, "The Control Center is the hub of your Station"),
        Of<Research_InfoTutorial>("ResearchMain", 3, "Research is the core of all technology"),
        Of<Workshop_CraftTutorial>("WorkshopMain", 1, "The workshop turns resources into weapons"),
        Of<Workship_ForgeTutorial>("ForgeMain", 1, "Using the Forge you can increase the quality"),
        Of<Inventory_InfoTutorial>("InventoryMain", 1, "Everything you own is stored here."),
        Of<Inventory_SubsystemTutorial>("InventorySubs", 1, "Here are your current Subsystems."),
        Of<ScrapItem_InfoTutorial>("ScrapItemMain", 1, "If you ever have old weapons or fittings"),
        Of<ScrapShip_InfoTutorial>("ScrapShipMain", 1, "If you ever run out of hangar space"),
        Of<StoreTutorial>("StoreMain", 1, "Traders from all over Veyra sell here."),
        Of<Purchases_InfoTutorial>("PurchasesMain", 1, "Here you can purchase Credits"),
        Of<Buildings_InfoTutorial>("BuildingInfo", 1, "Buildings and Outposts are massive structures"),
        Of<BuildingModule_InfoTutorial>("BuildingModule", 1, "There are multiple modules available"),
        Of<CreateBuilding_InfoTutorial>("CreateBuilding", 1, "Corporations can build Auxiliary Buildings"),
        Of<CorpCreate_InfoTutorial>("CorpCreate", 1, "Corporations are at the core of all activities"),
        Of<Corporation_InfoTutorial>("CorpInfo", 1, "Welcome to your Corporation.\nHere you can see an overview"),
        Of<Corporation_MembersTutorial>("CorpMembers", 1, "Here you can find a list of your Corporation's members"),
        Of<CorpMember_InfoTutorial>("CorpMember", 1, "Corporation Members can be assigned ranks."),
        Of<Corporation_DiplomacyTutorial>("CorpDiplomacy", 1, "Welcome to your Corporation.\nHere you can see"),
        Of<Corporation_FeedTutorial>("CorpFeed", 1, "The Corporation Feed shows all activity"),
        Of<Corporation_OutpostsTutorial>("CorpOutposts", 1, "Any Outposts captured by your Corporation"),
        Of<Corporation_ProjectsTutorial>("CorpProjects", 1, "Your Corporation can issue projects"),
        Of<CorpProfile_InfoTutorial>("CorpProfileInfo", 1, "The Corporation Profile screen shows you"),
        Of<CorpProfile_MembersTutorial>("CorpProfileMembers", 1, "Here you can see a list of all Commanders"),
        Of<CorpProfile_DiplomacyTutorial>("CorpProfileDiplo", 1, "Diplomacy plays an important role"),
        Of<Missions_InfoTutorial>("MissionInfo", 1, "Missions give rewards, harder missions"),
        Of<News_InfoTutorial>("NewsMain", 1, "Catch up on what is happening in Veyra"),
        Of<News_EventsTutorial>("EventListMain", 1, "Corporation and Solo events are held every week."),
        Of<News_RoadmapTutorial>("RoadmapMain", 1, "The Roadmap shows features being worked on."),
        Of<News_StatsTutorial>("StatsMain", 1, "Your career is on record here."),
        Of<Scores_InfoTutorial>("ScoresMain", 1, "There are Leaderboards and Leagues"),
        Of<PvPChallenge_InfoTutorial>("PvpMain", 1, "When you need to show someone how powerful"),
        Of<EmailLink_InfoTutorial>("EmailLink", 1, "Linking your account with an Email and Password"),
    };
    return members;
}

class IntroTutorials : public GameViewTest {
protected:
    // Viewed tutorials don't play again, so what an earlier test stored must go before a new one
    // starts.
    IntroTutorials() { ForgetTutorials(); }

    /// An empty page holding the tutorial. It starts inactive, as a window's template is stored.
    IntroductionTutorial& Place(const Member& member) {
        // Every call makes a page of its own. The tutorial is added after the page is switched
        // off, so it can't start before the test activates it.
        SceneObject& page = Kit::Instantiate(Kit::CanvasScreen(0, {Kit::Body("Page").At(Kit::Anchor::Center)}));
        page.SetActive(false);
        return member.add(page);
    }

    static TutorialStaticMessage& Panel() { return *HelpPrompts::Instance->staticMessage; }
    // The tap lands near a corner, away from the text at the centre, since any spot on the blocker
    // moves a conversation on.
    void TapBlocker() { Tap(Vector2(40, 40)); }
};

} // namespace

TEST_F(IntroTutorials, EachPlaysItsConversationByItselfAndEndsOnTheTapAfterItsLastMessage) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    // One session serves the whole table, so each round has to leave the screen clear for the
    // next.
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.id);
        IntroductionTutorial& tutorial = Place(member);
        EXPECT_EQ(tutorial.ID(), member.id);
        tutorial.Object().SetActive(true);
        // Activation alone begins nothing; the tutorial starts on the frame that follows.
        Step();
        ASSERT_TRUE(tutorial.IsViewing()) << "it plays by itself";
        ASSERT_TRUE(Panel().IsVisible());
        // Comparing the opening words is enough to tell the texts apart, and the actual text is
        // printed when they differ.
        EXPECT_TRUE(Panel().messageText->Text().starts_with(member.opening)) << Panel().messageText->Text();

        // Counting starts at 1 because the first message is already showing. A conversation of
        // three gets two taps here and its closing tap below, and one of a single message skips
        // the loop.
        for (int tap = 1; tap < member.messages; ++tap) {
            TapBlocker();
            EXPECT_EQ(Panel().CurrentSpeaker, TutorialStaticMessage::Speaker::Advisor);
            ASSERT_TRUE(tutorial.IsViewing()) << "tap " << tap;
        }
        // With the last message still on the screen the tutorial isn't stored as viewed yet. The
        // next tap does that.
        EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial(member.id));
        TapBlocker();
        EXPECT_FALSE(tutorial.IsViewing());
        EXPECT_FALSE(HelpPrompts::IsShowingHelp());
        EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial(member.id));
        // The page is destroyed and a frame passes, so that the finished tutorial is gone before
        // the next one is placed.
        tutorial.Object().Destroy();
        Step();
    }
}

TEST_F(IntroTutorials, OnlyTheWorkshopsPagesSayNothingToWhoeverPlacesThem) {
    for (const Member& member : Members()) {
        // The page stays inactive and nobody signs in, because this text can be read from a
        // tutorial that never runs.
        IntroductionTutorial& tutorial = Place(member);
        // The two exceptions are recognised by id, and they must return an empty text where the
        // others offer a new conversation.
        const bool workshop = member.id == "WorkshopMain" || member.id == "ForgeMain";
        EXPECT_EQ(tutorial.EditorHelpInfo(), workshop ? "" : "New Conversation") << member.id;
    }
}

TEST_F(IntroTutorials, ClosingTheWindowInTheMiddleCountsItAsViewed) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    // Index 8 counts from zero and is the entry with three messages, which leaves a middle to
    // close the window in. The assertion stops the test if the table is reordered.
    const Member& research = Members().at(8);
    ASSERT_EQ(research.id, "ResearchMain");
    IntroductionTutorial& tutorial = Place(research);
    tutorial.Object().SetActive(true);
    Step();
    // One tap leads to the second of the three messages, so the conversation is neither at its
    // start nor at its end.
    TapBlocker();
    ASSERT_TRUE(tutorial.IsViewing());
    // Switching the page off is what closing a window does to its tutorial. No frame is stepped
    // before the checks, so the prompt must go and the viewed state be stored at once.
    tutorial.Object().SetActive(false);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("ResearchMain"));

    tutorial.Object().SetActive(true);
    Step(3);
    EXPECT_FALSE(tutorial.IsViewing()) << "it does not show again";
    EXPECT_FALSE(Panel().IsVisible());
}

TEST_F(IntroTutorials, AWindowOpenedUnderSomethingElseShowsItsOwnOnTheFirstClearFrame) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    // An entry with one message is enough here, since the test is about when it starts and not
    // about what it says.
    const Member& market = Members().at(3);
    ASSERT_EQ(market.id, "MarketInfo");

    // Under another tutorial's prompt.
    SceneObject& other = Kit::Instantiate(Kit::CanvasScreen(0, {Kit::Body("Other")}));
    ExampleTutorial& example = other.Add<ExampleTutorial>();
    example.autoPlay = true;
    // The example points at its own page. Its other references stay unset, because it is ended
    // before it gets past its first prompt.
    example.target = other;
    Step();
    ASSERT_TRUE(example.IsViewing());
    IntroductionTutorial& tutorial = Place(market);
    tutorial.Object().SetActive(true);
    // Several frames pass, to show that the tutorial keeps waiting and not merely starts late.
    Step(3);
    EXPECT_FALSE(tutorial.IsViewing());
    example.End();
    Step();
    EXPECT_TRUE(tutorial.IsViewing()) << "on the first frame after the prompt";
    tutorial.End();

    // Under a popup.
    Preferences::SetInt("Tutorial_MarketInfo", 0);
    // The stored value has just been set back to 0, so the tutorial may play again. Its page is
    // closed first and reopened when the popup is already up.
    tutorial.Object().SetActive(false);
    GenericPopup::OpenGenericError("Busy");
    Step();
    // The popup has had a frame to appear. In the opposite order the tutorial could start first,
    // and nothing would be tested.
    tutorial.Object().SetActive(true);
    Step(3);
    EXPECT_FALSE(tutorial.IsViewing());
    GenericPopup::Close();
    Step();
    EXPECT_TRUE(tutorial.IsViewing()) << "on the first frame after the popup";
    tutorial.End();

    // Under a window of the Overlay layer.
    Preferences::SetInt("Tutorial_MarketInfo", 0);
    tutorial.Object().SetActive(false);
    SceneObject& cover = Kit::Instantiate(Kit::CanvasScreen(0, {Kit::Body("Cover")}));
    Window& overlay = cover.Add<Window>();
    // The layer is set before the window is opened, because it is what makes this window count as
    // an overlay.
    overlay.layer = WindowLayer::Overlay;
    WindowController::Open(overlay);
    Step();
    // Without this check the test would pass for the wrong reason if the overlay were not
    // registered before the page opens.
    ASSERT_FALSE(WindowController::IsOverlayClear());
    tutorial.Object().SetActive(true);
    Step(3);
    EXPECT_FALSE(tutorial.IsViewing());
    // Closing the cover is the only change here; the page below was not touched, so the tutorial
    // must notice by itself that the screen is clear.
    WindowController::Close(overlay);
    Step();
    EXPECT_TRUE(tutorial.IsViewing()) << "on the first frame after the overlay";
}

} // namespace Com::Brenmoor::Talvane
