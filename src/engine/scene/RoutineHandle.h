#pragma once

#include <memory>

namespace Com::Brenmoor {

class Routine;
struct RoutineRun;

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    /// True once the routine has finished or been stopped, and for a handle that names none.
    bool IsDone() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

} // namespace Com::Brenmoor
