/*
 * Drains SDL's event queue and hands each event on by its type. Mouse, touch, key and text events
 * are converted and pushed to InputState, where they wait for its next BeginFrame. Focus, pause,
 * low memory and quit reach Application at once, while Pump is still running. Event types without
 * a case are dropped.
 */
#include "engine/input/SystemEvents.h"

#include "engine/input/InputState.h"
#include "engine/scene/Application.h"
#include "engine/scene/RunGuarded.h"

#include <SDL.h>

namespace Com::Brenmoor {

namespace {

// Scancodes stand for places on the keyboard, so W, A, S and D keep their position on any layout.
// Both Enter keys become one Key, and a scancode that is not listed pushes nothing.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9},
};

constexpr std::pair<Uint8, MouseButton> Buttons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

/// Turns the window system's positions, which count from the top, into screen pixels.
struct ScreenSpace {
    // With 2 pixels per point and a height of 1200 pixels, a y of 100 points becomes 1200 - 200 =
    // 1000.
    Vector2 FromPoints(int x, int y) const { return {x * pixelsPerPoint, size.y - y * pixelsPerPoint}; }
    // SDL gives finger positions as fractions of the window, so the density plays no part: a y of
    // 0.25 at a height of 1200 becomes 900.
    Vector2 FromFractions(float x, float y) const { return Vector2(x, 1 - y) * size; }

    Vector2 size;
    float pixelsPerPoint;
};

// SDL reports a held key as more SDL_KEYDOWN events, and these are passed on as further presses.
void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : Keys) {
        if (scancode == event.keysym.scancode) {
            InputState::Push(KeyEvent{key, event.state == SDL_PRESSED});
        }
    }
}

void HandleButton(const SDL_MouseButtonEvent& event, const ScreenSpace& screen) {
    for (const auto& [number, button] : Buttons) {
        // SDL can make mouse events out of touches. They are skipped, because InputState already
        // moves the mouse by the touches themselves and would otherwise count each tap twice.
        if (number == event.button && event.which != SDL_TOUCH_MOUSEID) {
            InputState::Push(MouseButtonEvent{screen.FromPoints(event.x, event.y), event.state == SDL_PRESSED, button});
        }
    }
}

// Touches that SDL makes out of the mouse are left out as well, since the mouse sends its own
// events.
void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const ScreenSpace& screen) {
    // A touch pad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT && event.touchId != SDL_MOUSE_TOUCHID) {
        InputState::Push(TouchEvent{event.fingerId, screen.FromFractions(event.x, event.y), phase});
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A field that is being typed in stays so: the player who turns to another program comes back to it, and a
        // draft is sent only when the player ends it.
        return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
        return Application::SetPaused(true);
    // Maximizing ends the pause as restoring does, so a window that comes back at full size does
    // not stay paused.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return Application::SetPaused(false);
    }
}

void Handle(const SDL_Event& event, const ScreenSpace& screen) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Motion made from a touch is dropped for the same reason as in HandleButton.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            InputState::Push(MouseMoveEvent{screen.FromPoints(event.motion.x, event.motion.y)});
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button, screen);
    case SDL_MOUSEWHEEL:
        // The precise values keep parts of a notch, which InputState adds up over the frame.
        return InputState::Push(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
        return HandleFinger(event.tfinger, TouchPhase::Began, screen);
    case SDL_FINGERMOTION:
        return HandleFinger(event.tfinger, TouchPhase::Moved, screen);
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger, TouchPhase::Ended, screen);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return HandleKey(event.key);
    // The text sits in a buffer inside the event, which the next poll overwrites; TextEvent keeps
    // its own copy.
    case SDL_TEXTINPUT:
        return InputState::Push(TextEvent{event.text.text});
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
    case SDL_APP_LOWMEMORY:
        RunGuarded("a low-memory handler", [] { Application::OnLowMemory(); });
        return;
    case SDL_QUIT:
        return Application::Quit();
    }
}

} // namespace

void SystemEvents::Pump(Vector2 screenSize, float pixelsPerPoint) {
    SDL_Event event;
    // SDL is asked before every poll, so the loop also ends if handling an event has shut its
    // event subsystem down.
    while (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event)) {
        Handle(event, {screenSize, pixelsPerPoint});
    }
}

} // namespace Com::Brenmoor
