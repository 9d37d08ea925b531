#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Signs the player in to the platform's game services.
class BaseAuthManager : public Component {
public:
    using LinkResult = std::function<void(bool success, const std::optional<std::string>& error)>;

    /// Empty until the scene has one.
    static inline Ref<BaseAuthManager> Instance;

    virtual bool IsLoggedIn() const = 0;

    /// Signs in if need be, and then links the platform's account to the game's.
    void AuthAndLink(LinkResult onResult);
};

} // namespace Com::Brenmoor::Talvane
