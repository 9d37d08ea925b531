#pragma once

#include "base/HandlerList.h"
#include "engine/StopSignals.h"

namespace Com::Brenmoor {

/// Whether a frame is turned into pixels. Everything else, layout and batching included, happens either way.
enum class Rasterise { No, Yes };

/// The frame loop. Make one, open the Display if there is to be a window, fill the scene, and call Run; destroying it
/// tears everything down in order.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs frames at the target rate, sleeping between them, until Application::Quit, the closing of the window,
    /// SIGINT or SIGTERM.
    void Run();

    /// One frame: input, work from other threads, updates, routines, late updates, layout, drawing, destruction.
    void RunFrame(Rasterise rasterise);

private:
    StopSignals stopSignals;
    ScopedSubscription savesOnFocusLoss;
};

} // namespace Com::Brenmoor
