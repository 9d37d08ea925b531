#pragma once

#include "base/Event.h"

namespace Com::Brenmoor {

/// What the system tells the running program about itself. All events are raised on the main thread.
class Application {
public:
    static inline Event<bool> OnFocusChanged;
    /// True when the program goes to the background (its window is minimised), false when it returns.
    static inline Event<bool> OnPauseChanged;
    static inline Event<> OnLowMemory;
    /// Raised once, after the last frame and before the scene is destroyed.
    static inline Event<> OnQuitting;

    static bool IsFocused() { return focused; }
    static bool IsPaused() { return paused; }

    /// Ends the run when the current frame is complete.
    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }
    /// True once the run is over, while the scene is taken down: what is disabled then is not being closed by the
    /// player, and stores nothing that the next start should not see.
    static bool IsQuitting() { return quitting; }

    /// For the frame loop. Each raises its event when the state changes.
    static void SetFocused(bool value);
    static void SetPaused(bool value);
    static void SetQuitting() { quitting = true; }
    static void Restart();

private:
    static inline bool focused = true;
    static inline bool paused = false;
    static inline bool quitRequested = false;
    static inline bool quitting = false;
};

} // namespace Com::Brenmoor
