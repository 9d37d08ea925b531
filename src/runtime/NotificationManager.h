#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// Registers the device for push notifications, and keeps the token that the server needs to send them.
class NotificationManager : public Component {
public:
    /// What the server calls the service that issues the tokens.
    static constexpr const char* TokenProvider = "firebase";

    /// Raised only for a token that differs from the stored one.
    static inline Event<const std::string&> OnTokenUpdate;

    static std::optional<std::string> Token();
    static void SetToken(const std::optional<std::string>& token);

    void TokenUpdated(const std::optional<std::string>& token);

protected:
    void OnCreate() override;

private:
    Routine RequestAuthorization();
};

} // namespace Com::Brenmoor::Talvane
