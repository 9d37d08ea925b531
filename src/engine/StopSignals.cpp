#include "engine/StopSignals.h"

#include <atomic>

namespace Com::Brenmoor {

namespace {

std::atomic<bool> received = false;

} // namespace

StopSignals::StopSignals() {
    received = false;
    struct sigaction action {};
    action.sa_handler = [](int) { received = true; };
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool StopSignals::WasReceived() const {
    return received;
}

} // namespace Com::Brenmoor
