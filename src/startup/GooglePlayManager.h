#pragma once

#include "startup/BaseAuthManager.h"

namespace Com::Brenmoor::Talvane {

/// Signs in through the device's game services, and exchanges their one-time codes with the account service. Where
/// there are no such services, every sign-in ends as a cancelled one does.
class GooglePlayManager final : public BaseAuthManager {
public:
    void Auth() override;
    bool IsLoggedIn() const override;
    std::optional<std::string> Username() const override;

protected:
    void OnCreate() override;
    void DoApiLogin(LoginResult result) override;
    void DoApiLink(LinkResult result) override;

private:
    /// Delivers an unused code in a later frame; an empty one if there is none to be had.
    static void GetToken(std::function<void(const std::string&)> onResult);

    /// The code that came with the sign-in has been spent.
    static inline bool requireNewAuthCode = false;
};

} // namespace Com::Brenmoor::Talvane
