/*
 * One handler serves both signals: it raises a process-wide flag and starts a countdown, which the
 * destructor cancels before it puts the earlier handlers back.
 */
#include "engine/StopSignals.h"

#include <atomic>
#include <unistd.h>

namespace Com::Brenmoor {

namespace {

constexpr unsigned GraceSeconds = 20;

std::atomic<bool> received = false;

void OnStopSignal(int) {
    // The exchange lets just the first signal set the alarm, so repeats cannot put off the SIGALRM
    // that ends a hung process.
    if (!received.exchange(true)) {
        alarm(GraceSeconds);
    }
}

} // namespace

StopSignals::StopSignals() {
    received = false;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

StopSignals::~StopSignals() {
    alarm(0);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool StopSignals::WasReceived() const {
    return received;
}

} // namespace Com::Brenmoor
