#pragma once

#include <csignal>

namespace Com::Brenmoor {

/// Turns SIGINT and SIGTERM into a request to stop, for as long as it lives. Repeats change nothing, since one stop
/// often arrives twice: for the process and for its group. A program that hangs instead of stopping is ended soon
/// after.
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
