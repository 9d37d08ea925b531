/*
 * Tests the ways to open a window: by type, by internal link and by item. Only LiveWindow is
 * registered by the fixture, so a link to another window ends in an exception or a warning, whose
 * text tells which window was wanted. The item test registers the real item windows and looks at
 * what appears on the middle layer. Closed windows disappear with a later frame, so Step comes
 * before a check that a reference is empty.
 */
#include "ui/windows/GameWindowController.h"
#include "base/Strings.h"
#include "client/managers/PlayerStatusManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "runtime/URIHandler.h"
#include "support/ui/GameViewTest.h"
#include "ui/kit/Kit.h"
#include "ui/windows/GameEventWindow.h"
#include "ui/windows/WindowController.h"
#include "windows/economy/items/ItemTemplates.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using testing::HasSubstr;

// Records what the controller does to a window: the subject it had when enabled, and how often it
// heard of the station or of a passing second.
struct LiveWindow : GameEventWindow {
    std::string subject;
    std::string subjectWhenEnabled;
    int stationUpdates = 0;
    int ticks = 0;

    void OnEnable() override {
        GameEventWindow::OnEnable();
        // Copied at this moment to show that the filling function ran before the window was
        // enabled.
        subjectWhenEnabled = subject;
    }
    // This and the next override only count and do not call the base class.
    void OnStationUpdated() override { ++stationUpdates; }
    void SecondTick() override { ++ticks; }
};

Node LiveTemplate(LiveWindow& window) {
    return Frame(window, WindowLayer::Back, FrameSize::Small, "Live", Body("Content"));
}

class Navigation : public GameViewTest {
protected:
    // Lets the controller build a LiveWindow from this template when asked for the type.
    Navigation() { RegisterWindow(LiveTemplate); }

    /// None of the game's windows is registered here, so where a link leads shows in the complaint about it.
    std::string ComplaintAbout(const std::string& path) {
        // Remembered so that an earlier warning is not taken for the answer to this link.
        const std::size_t known = log.Lines(Logger::Tag::WARN).size();
        try {
            URIHandler::Handle("internal/" + path);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        const std::vector<std::string> warnings = log.Lines(Logger::Tag::WARN);
        // An empty result means that the link was passed over without a complaint.
        return warnings.size() > known ? warnings.back() : "";
    }
};

} // namespace

TEST_F(Navigation, EachOpeningMakesAFreshWindowThatReplacesTheLast) {
    const Ref<LiveWindow> first = GameWindowController::LoadAndOpenWindow<LiveWindow>();
    // Opens on the same layer as the first window, which therefore has to go.
    GameWindowController::FillAndOpenWindow<LiveWindow>([](LiveWindow& window) { window.subject = "Fleet 2"; });
    Step();

    EXPECT_FALSE(first);
    EXPECT_EQ(WindowController::Get(WindowLayer::Back).As<LiveWindow>()->subjectWhenEnabled, "Fleet 2");
    EXPECT_THROW(GameWindowController::LoadAndOpenWindow("NoSuchWindow"), std::invalid_argument);
}

TEST_F(Navigation, DisablingTheInterfaceClosesWindowsAndHidesTheMenu) {
    GameWindowController& controller = *GameWindowController::instance;
    // The test supplies the menu itself, since the controller hides and shows whatever object is
    // set here.
    controller.menu = SceneObject::Create("Menu");
    const Ref<LiveWindow> window = GameWindowController::LoadAndOpenWindow<LiveWindow>();

    controller.SetUIEnabled(false);
    // Checked before Step, because the next frame already shows the menu again.
    EXPECT_FALSE(controller.menu->IsActiveSelf());
    Step();
    EXPECT_FALSE(window);
    EXPECT_TRUE(controller.menu->IsActiveSelf()) << "no battle is being viewed";
}

TEST_F(Navigation, ALiveWindowHearsOfTheStationOnlyWhileItIsOpen) {
    Sandbox::Account& account = SignIn();
    const Ref<LiveWindow> window = GameWindowController::LoadAndOpenWindow<LiveWindow>();
    window->isResource = false;
    const auto changeAndWait = [&] {
        // The inventory changes every time, so each round publishes a station that differs from
        // the last.
        ++account.station.inventory["ore"];
        Publish();
        PlayerStatusManager::OnStatusChanged();
        // One frame of 1.1 seconds lets a single second pass, so an open window ticks once.
        Step(1, 1.1);
    };

    changeAndWait();
    Tap(window->closeButton);
    changeAndWait();

    // The second round ran after the window was closed and must have added nothing to either
    // counter.
    EXPECT_EQ(window->stationUpdates, 1);
    EXPECT_EQ(window->ticks, 1);
}

TEST_F(Navigation, InternalLinksLeadToTheirWindowsWhenThePlayerIsFree) {
    // Nobody is signed in yet, so the link is dropped before any window is looked for.
    EXPECT_EQ(ComplaintAbout("store"), "") << "before signing in";
    const std::string ownCorporation = SignIn().station.CorporationID().value();
    Step();
    // Loaded without opening, so that its layer can still be changed from the template's.
    const Ref<LiveWindow> overlay = GameWindowController::LoadWindow<LiveWindow>();
    overlay->layer = WindowLayer::Overlay;
    WindowController::Open(*overlay);
    EXPECT_EQ(ComplaintAbout("store"), "") << "under an overlay";
    overlay->Close();

    // "store" takes no further part, so this path leads nowhere and causes no complaint, although
    // the player is now free.
    EXPECT_EQ(ComplaintAbout("store/more"), "");
    EXPECT_THAT(ComplaintAbout("store"), HasSubstr("Purchases"));
    EXPECT_THAT(ComplaintAbout("war-exchange"), HasSubstr("StoreGroupWindow"));
    EXPECT_THAT(ComplaintAbout("user/Vega#12"), HasSubstr("UserProfile"));
    EXPECT_THAT(ComplaintAbout("corp/Strangers"), HasSubstr("CorporationProfilePopup"));
    // The player's own corporation has another window than the one shown for strangers.
    EXPECT_THAT(ComplaintAbout("corp/" + ownCorporation), HasSubstr("CorporationInfoWindow"));
}

TEST_F(Navigation, AnItemOpensThePopupOfItsKind) {
    SignIn();
    Windows::Items::RegisterItemWindows();
    // Picks items by their properties instead of fixed ids, so the test survives changes to the
    // codex. It throws if a kind is missing. The std::function takes both lambdas and pointers to
    // member functions.
    const auto firstItem = [](const std::function<bool(const ItemDefinition&)>& isOfKind) {
        for (const auto& [id, item] : CodexDefinition::instance->items) {
            if (isOfKind(*item)) {
                return id;
            }
        }
        throw std::logic_error("The demo codex lacks an item of a kind");
    };
    const std::string subsystem =
        firstItem([](const ItemDefinition& item) { return item.type == ItemType::Subsystem; });
    const auto shown = [](const char* popup) {
        const Ref<IWindow> window = WindowController::Get(WindowLayer::Middle);
        // Tests the reference before using it; typeid on the object then gives its actual class,
        // not IWindow.
        return window && TypeName::Of(typeid(*window)).name == popup;
    };
    // The subsystem appears twice because its own popup is meant for interactive use only;
    // otherwise the general one opens.
    const struct {
        std::string itemId;
        bool interactive;
        const char* popup;
    } cases[] = {
        {firstItem(&ItemDefinition::IsHardpoint), true, "HardpointInfoPopup"},
        {firstItem(&ItemDefinition::IsFleetSlot), false, "FleetSlotInfoPopup"},
        {firstItem(&ItemDefinition::IsConsumable), true, "ItemConsumePopup"},
        {firstItem(&ItemDefinition::IsRigging), true, "RiggingInfoPopup"},
        {subsystem, true, "SubsystemItemInfoPopup"},
        {subsystem, false, "ItemInfoPopup"},
    };
    for (const auto& [itemId, interactive, popup] : cases) {
        GameWindowController::OpenSpecificItemInfo(itemId, interactive);
        // Each popup replaces the previous one on the middle layer, and the step completes the
        // change before the check.
        Step();
        EXPECT_TRUE(shown(popup)) << itemId;
    }
}

} // namespace Com::Brenmoor::Talvane
