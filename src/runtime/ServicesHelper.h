#pragma once

#include "base/Event.h"

#include <functional>

namespace Com::Brenmoor::Talvane {

/// Starts the core that the store and analytics depend on, and lets them wait for it.
class ServicesHelper {
public:
    /// Keeps trying, two seconds apart, until the core has started.
    static void Init();
    /// One attempt. `onDone` may be called on any thread.
    static void InitServices(const std::function<void(bool succeeded)>& onDone);

    /// Runs `action` once on the main thread: when the services are ready, or after five minutes without them.
    static void AwaitServicesInit(std::function<void()> action);
    static bool ServicesReady() { return servicesReady; }

    /// Nothing raises it in this build; those who wait use AwaitServicesInit.
    static inline Event<> OnServicesInited;

private:
    static inline bool servicesReady = false;
};

} // namespace Com::Brenmoor::Talvane
