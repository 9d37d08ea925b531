#pragma once

#include <functional>
#include <string>

namespace Com::Brenmoor {

/// Registers the device for push notifications.
class PushService {
public:
    virtual ~PushService() = default;

    /// Calls `onToken` on the main thread whenever a token is issued or renewed. Throws if it cannot register.
    virtual void Register(std::function<void(const std::string& token)> onToken) = 0;
};

} // namespace Com::Brenmoor
