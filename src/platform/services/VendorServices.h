#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Com::Brenmoor {

class EventService;
class GameServices;
class MetricsService;
class PushService;
class ServicesCore;
class ShareSheet;
class StoreService;
class UsageService;

/// Thrown by an operation that has no other way to say that its service does not exist on this device.
class ServiceUnavailable : public std::runtime_error {
public:
    explicit ServiceUnavailable(const std::string& service)
        : std::runtime_error(service + " is not available on this device") {}
};

/// The services that a device's vendor and other outside parties provide; none is ever null. A desktop has none of
/// them, so each starts as one that reports itself unavailable. The demo and the tests put scripted ones in their
/// place before the client starts.
struct VendorServices {
    std::shared_ptr<ServicesCore> core;
    std::shared_ptr<StoreService> store;
    std::shared_ptr<GameServices> gameServices;
    std::shared_ptr<MetricsService> metrics;
    std::shared_ptr<EventService> events;
    std::shared_ptr<UsageService> usage;
    std::shared_ptr<PushService> push;
    std::shared_ptr<ShareSheet> shareSheet;

    static VendorServices& Current();
    static VendorServices Unavailable();
};

} // namespace Com::Brenmoor
