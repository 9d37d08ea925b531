#pragma once

#include <csignal>

namespace Com::Brenmoor {

/// Turns SIGINT and SIGTERM into a request to stop, for as long as it lives. The same signal a second time ends the
/// process at once, so a program that hangs can still be stopped.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    bool WasReceived() const;

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

} // namespace Com::Brenmoor
