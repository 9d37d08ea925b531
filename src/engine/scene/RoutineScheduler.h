#pragma once

#include "engine/scene/Routine.h"

namespace Com::Brenmoor {

class Component;

/// Keeps the started routines and resumes each when its wait is over.
class RoutineScheduler {
public:
    /// Runs the first step at once.
    static RoutineHandle Start(Routine routine, Component& owner);

    static void ResumeAfterUpdates();
    static void ResumeAtEndOfFrame();

    /// Frees the routines that are over. It must not be called while one is running.
    static void Sweep();

    static bool IsOver(const RoutineRun& run);

private:
    static void ResumeDue(bool endOfFrame);
    static void Step(RoutineRun& run);
};

} // namespace Com::Brenmoor
