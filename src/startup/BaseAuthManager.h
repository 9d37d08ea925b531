#pragma once

#include "engine/scene/Component.h"
#include "net/messaging/RequestError.h"

namespace Com::Brenmoor::Talvane {

/// The player's account with the platform's game services, as a way into the game's own account.
class IAuthManager {
public:
    using LinkResult = std::function<void(bool success, const std::optional<std::string>& error)>;
    using LoginResult = std::function<void(const OptionalError& error)>;

    virtual ~IAuthManager() = default;

    /// Starts the platform's sign-in.
    virtual void Auth() = 0;
    /// Signs in if need be, and then links the platform's account to the game's.
    virtual void AuthAndLink(LinkResult onResult) = 0;
    /// Signs in if need be, and then opens a session with the account that the platform's is linked to.
    virtual void AuthAndLogin(LoginResult onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<std::string> Username() const = 0;
};

/// What is the same on every platform: all who ask while a sign-in is under way are answered by it, in order.
class BaseAuthManager : public Component, public IAuthManager {
public:
    /// Empty until the scene has one.
    static inline Ref<BaseAuthManager> Instance;

    void AuthAndLink(LinkResult onResult) final;
    void AuthAndLogin(LoginResult onResult) final;

protected:
    /// Call it when the sign-in has ended, well or badly.
    void FireResult();

    virtual void DoApiLogin(LoginResult result) = 0;
    virtual void DoApiLink(LinkResult result) = 0;

private:
    void AfterAuth(std::function<void()> handler);

    std::vector<std::function<void()>> waiting;
};

} // namespace Com::Brenmoor::Talvane
