/*
 * Tests the window stack as a whole: which windows replace each other, who receives a tap, what
 * the back button closes next, and how buttons and the generic popup behave. ProbeWindow and
 * ProbePanel record clicks and their open state, and the fixture builds them from the same kit as
 * real windows. Input goes through taps and keys at screen positions, so layers, surfaces and
 * colliders all take part. References turn false once their window is destroyed, which the tests
 * use to see what was closed; a Step after closing lets that happen.
 */
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "model/Inventory.h"
#include "model/codex/ItemIds.h"
#include "support/ui/InterfaceTest.h"
#include "ui/input/InputCamera.h"
#include "ui/kit/Kit.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/PauseWindow.h"
#include "ui/windows/UIContainer.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowController.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

// Counts the clicks on its button and can run a function at the moment it is hidden.
struct ProbeWindow : Window {
    Ref<GenericButton> button;
    int clicks = 0;
    std::function<void()> onHidden;

    void OnDisable() override {
        // The base class finishes first, so onHidden runs in the midst of the closing but after
        // the window's own part of it.
        Window::OnDisable();
        if (onHidden) {
            onHidden();
        }
    }
};

/// A drawer or a card: open until the back button closes it.
struct ProbePanel : Component {
    bool isOpen = false;

    void Open() {
        isOpen = true;
        // The controller gets the function that closes the panel. IfAlive keeps it from touching a
        // panel that has been destroyed in the meantime.
        WindowController::SetPanelOpen(*this, true, IfAlive(this, [this] { isOpen = false; }));
    }
};

class WindowStack : public InterfaceTest {
protected:
    // Builds a window without opening it, so that a test can choose the moment or open it from a
    // callback.
    static Ref<ProbeWindow> Create(WindowLayer layer, Surface surface = Surface::World,
                                   FrameSize size = FrameSize::Small) {
        // Captures by value, since the function belongs to a node and runs when that node is
        // instantiated.
        const Node probe = Widget("Probe", [=](const Site& site) {
            ProbeWindow& window = site.object.Add<ProbeWindow>();
            const Node content = Stack({TextButton("Go").At(Anchor::BottomLeft).Bind(window.button)});
            // The surface concerns only the content; the frame around it is made in the same way
            // for both.
            return Frame(window, layer, size, "Probe", surface == Surface::Canvas ? OnCanvas(content) : content);
        });
        const Ref<ProbeWindow> window = Instantiate(probe).Get<ProbeWindow>();
        window->isResource = true;
        window->button->OnClick.Add([window] { ++window->clicks; });
        return window;
    }

    Ref<ProbeWindow> Open(WindowLayer layer, Surface surface = Surface::World, FrameSize size = FrameSize::Small) {
        const Ref<ProbeWindow> window = Create(layer, surface, size);
        WindowController::Open(*window);
        // After this frame, windows that the new one replaced are gone and taps find the new one
        // in place.
        Step();
        return window;
    }

    // The panel has no content, as only its place in the closing order matters.
    static Ref<ProbePanel> CreatePanel() {
        return Instantiate(Widget("Panel",
                                  [](const Site& site) {
                                      site.object.Add<ProbePanel>();
                                      return Spacer();
                                  }))
            .Get<ProbePanel>();
    }

    static std::vector<Ref<GenericButton>> PopupButtons() {
        // Finds the buttons beside the prefab, in the order of their definition. Ask again after
        // each opening, because their number depends on the popup shown.
        return GenericPopup::instance->buttonPrefab->Object().Parent()->GetAllInChildren<GenericButton>();
    }
};

} // namespace

TEST_F(WindowStack, AWindowReplacesItsOwnLayerAndThoseAboveButNotTheOverlay) {
    const auto back = Open(WindowLayer::Back);
    const auto middle = Open(WindowLayer::Middle);
    const auto front = Open(WindowLayer::Front);
    const auto overlay = Open(WindowLayer::Overlay);

    // Takes the place of the old middle window and closes the front one above it, while the back
    // one and the overlay remain.
    const auto otherMiddle = Open(WindowLayer::Middle);
    EXPECT_TRUE(back && overlay);
    EXPECT_FALSE(middle || front);

    int updates = 0;
    const ScopedSubscription counting = WindowController::HandleWindowUpdate.Add([&] { ++updates; });
    // Opening a window that is open already must change nothing, so no update may be announced.
    WindowController::Open(*back);
    EXPECT_EQ(updates, 0);
    const auto otherFront = Open(WindowLayer::Front);
    // Closing a window closes those above it too, but not the one behind.
    otherMiddle->Close();
    Step();
    EXPECT_FALSE(otherFront);
    EXPECT_TRUE(back);

    Open(WindowLayer::Overlay);
    // The second overlay has replaced the first, and CloseAll spares it. That is why the stack is
    // not clear at the end.
    WindowController::CloseAll();
    Step();
    EXPECT_FALSE(back || overlay);
    EXPECT_FALSE(WindowController::IsAllClear());
}

TEST_F(WindowStack, AWindowThatIsHiddenByTheBackButtonMayOpenItsSuccessor) {
    const auto successor = Create(WindowLayer::Middle);
    // The successor opens on the same layer while the controller is still closing its predecessor.
    Open(WindowLayer::Middle)->onHidden = [successor] { WindowController::Open(*successor); };

    PressKey(Key::Escape);
    // The successor must not be swept away with the window that opened it, and the controller must
    // know of it, so that the next press closes it.
    EXPECT_TRUE(successor->IsActiveAndEnabled());
    EXPECT_FALSE(WindowController::IsAllClear());
    PressKey(Key::Escape);
    EXPECT_FALSE(successor);
}

TEST_F(WindowStack, AWindowShieldsTheOneBehindWhateverTheirSurfaces) {
    // World and canvas are drawn and hit in different ways, so both orders are tried.
    for (const auto& [lower, upper] : {std::pair(Surface::World, Surface::Canvas), {Surface::Canvas, Surface::World}}) {
        const auto back = Open(WindowLayer::Back, lower, FrameSize::Large);
        const auto middle = Open(WindowLayer::Middle, upper);
        Tap(back->button);
        Tap(middle->button);
        EXPECT_EQ(back->clicks, 0);
        EXPECT_EQ(middle->clicks, 1);

        Tap(middle->closeButton);
        Tap(back->button);
        EXPECT_FALSE(middle);
        // The same tap now counts, which proves that it was aimed well before and only the window
        // in front kept it out.
        EXPECT_EQ(back->clicks, 1);
    }
}

TEST_F(WindowStack, NoTapReachesTheWorldWhileAWindowIsOpen) {
    SceneObject& world = SceneObject::Create("WorldCamera");
    world.Add<Camera>();
    int worldClicks = 0;
    // Counts the taps that no window took.
    world.Add<InputCamera>().OnClick.Add([&] { ++worldClicks; });

    for (const Surface surface : {Surface::Canvas, Surface::World}) {
        const auto window = Open(WindowLayer::Back, surface);
        // Covers points near the edges of the screen and in its middle as well as the button and
        // the title, so the area around the frame has to be shielded too.
        for (const Vector2& point : {Vector2(5, 5), Vector2(640, 360), Vector2(640, 715),
                                     CenterOf(window->button->Object()), CenterOf(window->titleText->Object())}) {
            Tap(point);
        }
        EXPECT_EQ(worldClicks, 0);

        window->Close();
        // With the window gone, a tap does reach the world; without this check, a world that never
        // hears a tap would pass.
        Tap({640, 360});
        EXPECT_EQ(worldClicks, 1);
        worldClicks = 0;
    }

    // The generic popup must shield the world in the same way, beside its frame and on its text.
    GenericPopup::OpenGenericError("The gate is closed.");
    Step();
    Tap({5, 5});
    Tap(CenterOf(GenericPopup::instance->messageText->Object()));
    EXPECT_EQ(worldClicks, 0);
}

TEST_F(WindowStack, EscapeClosesOneWindowAtATimeAndOnlyThenPauses) {
    const Ref<PauseWindow> pause = Scene::FindAll<PauseWindow>().at(0);
    // Kept as its own reference, since the container is what is shown and hidden while the
    // PauseWindow itself stays.
    const Ref<SceneObject> pausePanel = pause->container;
    const auto back = Open(WindowLayer::Back);
    const auto middle = Open(WindowLayer::Middle);
    const auto overlay = Open(WindowLayer::Overlay);
    PressKey(Key::Escape);
    // An overlay does not close by this key and also protects everything behind it.
    EXPECT_TRUE(back && middle && overlay);

    overlay->Close();
    PressKey(Key::Escape);
    EXPECT_TRUE(back && !middle);
    PressKey(Key::Escape);
    // The press that closes the last window must not open the pause panel as well.
    EXPECT_FALSE(back || pausePanel->IsActiveSelf());
    PressKey(Key::Escape);
    EXPECT_TRUE(pausePanel->IsActiveSelf());
    Screenshot("pause");

    Tap(pause->fullscreenButton);
    // Gives the change of mode a frame to take effect before the display and the buttons are read.
    Step();
    EXPECT_TRUE(Display::IsFullScreen());
    EXPECT_FALSE(pause->fullscreenButton->IsActiveAndEnabled());
    Tap(pause->windowButton);
    Step();
    // Leaving full screen gives a window of half the desktop's width and height.
    EXPECT_EQ(Display::Size(), Vector2(Display::DesktopSize() / 2));
    EXPECT_TRUE(pause->fullscreenButton->IsActiveAndEnabled());
    PressKey(Key::Escape);
    EXPECT_FALSE(pausePanel->IsActiveSelf());
}

TEST_F(WindowStack, EscapeClosesTheWindowsThenThePanelsLastOpenedFirstAndOnlyThenPauses) {
    const Ref<SceneObject> pausePanel = Scene::FindAll<PauseWindow>().at(0)->container;
    const Ref<ProbePanel> drawer = CreatePanel();
    const Ref<ProbePanel> card = CreatePanel();
    // The drawer is reported open twice with the card in between; its place in the order remains
    // the first one, below the card.
    drawer->Open();
    card->Open();
    drawer->Open();
    const auto window = Open(WindowLayer::Back);

    PressKey(Key::Escape);
    EXPECT_FALSE(window);
    EXPECT_TRUE(drawer->isOpen && card->isOpen);
    PressKey(Key::Escape);
    EXPECT_FALSE(card->isOpen) << "telling again that the drawer is open does not put it on top";
    EXPECT_TRUE(drawer->isOpen);
    EXPECT_FALSE(pausePanel->IsActiveSelf());

    // The drawer is hidden, not closed: isOpen remains true, but the key passes over it.
    drawer->Object().SetActive(false);
    Step();
    PressKey(Key::Escape);
    EXPECT_TRUE(pausePanel->IsActiveSelf()) << "a hidden panel is not in the way";
    PressKey(Key::Escape);
    EXPECT_FALSE(pausePanel->IsActiveSelf());

    // Shown again, it is back in the order without another call of Open, so it closes before the
    // pause panel can appear.
    drawer->Object().SetActive(true);
    Step();
    PressKey(Key::Escape);
    EXPECT_FALSE(drawer->isOpen);
    EXPECT_FALSE(pausePanel->IsActiveSelf());
    PressKey(Key::Escape);
    EXPECT_TRUE(pausePanel->IsActiveSelf());
}

TEST_F(WindowStack, TheFrameLeavesItsContentTheRoomBelowTheHeader) {
    UIContainer& frame = *Open(WindowLayer::Back)->GetInChildren<UIContainer>();
    frame.width = 10;
    frame.height = 8;

    // The frame keeps 0.262 of the width and 0.72 of the height for itself. The height is lost at
    // the top alone: the content runs from -4 to 3.28, so its centre lies at -0.36, half of 0.72.
    EXPECT_NEAR(frame.ContentWidth(), 9.738, 1e-4);
    EXPECT_NEAR(frame.ContentHeight(), 7.28, 1e-4);
    EXPECT_NEAR(frame.ContentArea().Center().y, -0.36, 1e-4);
}

TEST_F(WindowStack, AHeldButtonRepeatsEverFasterAndADisabledOneDoesNotClick) {
    const auto window = Open(WindowLayer::Back);
    int repeats = 0;
    window->button->OnHeldDown.Add([&] { ++repeats; });
    Press(CenterOf(window->button->Object()));
    // Short frames let repeats come one by one. The first 0.35 seconds bring none, as a hold
    // starts with a pause.
    Advance(0.35, 0.01);
    EXPECT_EQ(repeats, 0);
    Advance(0.6, 0.01);
    EXPECT_EQ(repeats, 3);
    Release();
    Advance(1);
    EXPECT_EQ(repeats, 3);

    window->button->SetDisabled();
    Tap(window->button);
    EXPECT_EQ(window->clicks, 0);

    repeats = 0;
    const Vector2 center = CenterOf(window->button->Object());
    Press(center);
    // A small movement that stays on the button, unlike the one of 400 below.
    MovePointer(center + Vector2(20, 0));
    Advance(0.5, 0.01);
    EXPECT_EQ(repeats, 1) << "a disabled button still repeats, and moving on it does not end the hold";
    MovePointer(center + Vector2(0, 400));
    Advance(1, 0.01);
    EXPECT_EQ(repeats, 1) << "leaving the button ends the hold";
    Release();
}

TEST_F(WindowStack, AButtonTakesNoTapForHalfASecondAfterItComesToSpend) {
    const auto window = Open(WindowLayer::Back);
    GenericButton& button = *window->button;
    // Each way must start the hold by itself. The first marks the button as spending, and the
    // other two rely on that mark, so it has to stay first.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"marked while shown", [&] { button.SetSpends(Inventory(ItemIds::Chips, 50)); }},
        {"enabled",
         [&] {
             button.SetDisabled();
             button.SetEnabled();
         }},
        {"shown",
         [&] {
             button.Object().SetActive(false);
             button.Object().SetActive(true);
         }},
    };
    for (const auto& [way, comeToSpend] : ways) {
        const int clicks = window->clicks;
        comeToSpend();
        // Taps at once and after 0.35 seconds are refused; the one at 0.35 + 0.15 = 0.5 is taken.
        // Refused taps therefore do not start the hold again.
        Tap(window->button);
        Advance(0.35);
        Tap(window->button);
        EXPECT_EQ(window->clicks, clicks) << way;
        Advance(0.15);
        Tap(window->button);
        EXPECT_EQ(window->clicks, clicks + 1) << way;
    }

    // Any holding counts, and a tap that spent starts the hold again, so that a double click pays once.
    int clicks = window->clicks;
    // One holding of zero beside one of 50: the button still counts as spending.
    button.SetSpends(Inventory{{ItemIds::Credits, 0}, {ItemIds::Ore, 50}});
    Advance(GenericButton::SpendingHoldSeconds);
    Tap(window->button);
    Advance(0.15);
    Tap(window->button);
    EXPECT_EQ(window->clicks, clicks + 1);
    // With the 0.15 above this makes 0.5 seconds since the tap that paid, so the next one is
    // taken.
    Advance(0.35);
    Tap(window->button);
    EXPECT_EQ(window->clicks, clicks + 2);

    clicks = window->clicks;
    // The only holding is zero, so nothing is spent, and showing the button again starts no hold.
    button.SetSpends(Inventory{{ItemIds::Ore, 0}});
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    Tap(window->button);
    Tap(window->button);
    EXPECT_EQ(window->clicks, clicks + 2) << "a button that spends nothing takes every tap";
}

TEST_F(WindowStack, APopupsButtonMayOpenThePopupAgain) {
    std::string answers;
    const auto onConfirm = [&] {
        // Opens the same popup from within its own button's callback. If the popup closed itself
        // after the callback, the new message would vanish with it.
        GenericPopup::OpenGenericError("The hangar is full.", [&] { answers += "accepted"; });
    };
    GenericPopup::OpenGenericConfirm("Scrap the Vigilant? Its fittings will be lost, and this cannot be undone.",
                                     onConfirm, [&] { answers += "rejected"; });
    Step();
    Screenshot("ui-confirm");

    // Index 1 is the button that confirms, 0 the one that rejects.
    Tap(PopupButtons().at(1));
    // One button instead of two shows that those of the question are gone.
    ASSERT_EQ(PopupButtons().size(), 1);
    EXPECT_EQ(GenericPopup::instance->messageText->Text(), "The hangar is full.");
    Tap(PopupButtons().at(0));
    // "rejected" must not appear: the question was answered once, and its other callback is not
    // called on closing.
    EXPECT_EQ(answers, "accepted");
    EXPECT_FALSE(GenericPopup::IsOpen());
}

TEST_F(WindowStack, EveryButtonOfACrowdedPopupCanBeTapped) {
    GenericPopup::PopupDefinition alert{.title = "Maintenance"};
    // Makes a message long enough to compete with the buttons for room.
    for (int sentence = 0; sentence < 60; ++sentence) {
        alert.message += "The gates of the outer rim will be closed for a while. ";
    }
    std::string answers;
    // The initials all differ, so the collected letters tell which button was hit. The label is
    // captured by value because it ends with each round.
    for (const std::string label : {"Later", "Read more", "Store", "Forum", "Accept"}) {
        alert.buttons.push_back({label, [&answers, label] { answers += label.front(); }});
    }

    // A tap closes the popup, so the same definition is opened anew for each button.
    for (std::size_t index = 0; index < alert.buttons.size(); ++index) {
        GenericPopup::Open(alert);
        Step();
        if (index == 0) {
            Screenshot("ui-popup-crowded");
        }
        Tap(PopupButtons().at(index));
    }
    EXPECT_EQ(answers, "LRSFA");
}

} // namespace Com::Brenmoor::Talvane
