/*
 * Pushes real SDL events through SystemEvents::Pump and checks what arrives in the input state and
 * in the application's notifications. Pump gets a screen of 1280 by 720 pixels at 2 pixels a
 * point, and the step after it makes the translated input readable.
 */
#include "engine/input/SystemEvents.h"

#include "engine/input/SoftKeyboard.h"
#include "engine/scene/Application.h"
#include "support/engine/EngineTest.h"

#include <SDL.h>

namespace Com::Brenmoor {
namespace {

class WindowEvents : public EngineTest {
protected:
    WindowEvents() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~WindowEvents() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    void Deliver(SDL_Event event) {
        // SDL_PushEvent returns 1 only if the event was queued; 0 means a filter dropped it.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        SystemEvents::Pump({1280, 720}, 2);
        Step();
    }
};

TEST_F(WindowEvents, PointsFromTheTopBecomePixelsFromTheBottom) {
    Deliver(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 5, .y = 10}});
    EXPECT_TRUE(InputState::WentDown(MouseButton::Left));
    // 5 points across are 10 pixels. 10 points from the top are 20 pixels, and 720 - 20 = 700 from
    // the bottom.
    EXPECT_EQ(InputState::MousePosition(), Vector2(10, 700));

    Deliver({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_3}}});
    EXPECT_TRUE(InputState::WentDown(Key::Digit3));
}

TEST_F(WindowEvents, FocusPauseMemoryAndQuitReachTheApplication) {
    // Declared before the subscriptions because their callbacks write to it and must not outlive
    // it.
    std::string heard;
    const ScopedSubscription subscriptions[] = {
        Application::OnFocusChanged.Add([&](bool focused) { heard += focused ? "focus " : "blur "; }),
        Application::OnPauseChanged.Add([&](bool paused) { heard += paused ? "pause " : "resume "; }),
        Application::OnLowMemory.Add([&] { heard += "memory"; }),
    };
    SoftKeyboard::Open("text");
    // The application counts as focused from the start, so the first gain is no change and goes
    // unreported.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                               SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Deliver({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    Deliver({.type = SDL_APP_LOWMEMORY});
    Deliver({.type = SDL_QUIT});

    EXPECT_EQ(heard, "blur pause resume focus memory");
    EXPECT_TRUE(SoftKeyboard::IsShown());
    EXPECT_EQ(SoftKeyboard::Text(), "text");
    EXPECT_TRUE(Application::IsQuitRequested());
}

} // namespace
} // namespace Com::Brenmoor
