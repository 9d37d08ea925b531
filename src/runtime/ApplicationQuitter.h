#pragma once

#include "engine/scene/Application.h"

namespace Com::Brenmoor::Talvane {

/// Quits the game on request, and knows when it is on its way out for any reason.
class ApplicationQuitter {
public:
    static void Init();
    static void Quit();
    /// The flag belongs to the run in which it was set: once the engine that was quitting is gone, a run that follows
    /// in the same process has not begun to quit, whether or not it calls Init.
    static bool IsQuitting() { return isQuitting && (Application::IsQuitRequested() || Application::IsQuitting()); }

private:
    static inline bool isQuitting = false;
};

} // namespace Com::Brenmoor::Talvane
