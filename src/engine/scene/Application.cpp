/*
 * Raises the focus and pause events only when a value differs from the stored one, and stores it
 * first; Restart resets all four flags without raising anything.
 */
#include "engine/scene/Application.h"

#include "engine/scene/RunGuarded.h"

#include <utility>

namespace Com::Brenmoor {

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) {
        RunGuarded("a focus handler", [value] { OnFocusChanged(value); });
    }
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) {
        RunGuarded("a pause handler", [value] { OnPauseChanged(value); });
    }
}

void Application::Restart() {
    focused = true;
    paused = false;
    quitRequested = false;
    quitting = false;
}

} // namespace Com::Brenmoor
