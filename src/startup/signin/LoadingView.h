#pragma once

#include "net/messaging/RequestError.h"
#include "startup/signin/AuthView.h"

namespace Com::Brenmoor::Talvane::Startup {

/// Turns a stored session into a logged-in connection, in four steps that it shows as a list: the game's status, the
/// account, the connection and the login. Every showing starts from the first, and every failure leads to another view.
class LoadingView final : public AuthView {
public:
    enum class State { None, LoadingAccount, LoadingStatus, AwaitingConnect, AwaitingAuth };

    Ref<BaseTextDisplay> loadingMessage;

protected:
    void OnEnable() override { StatusStep(); }
    void OnUpdate() override;

private:
    /// False if the session has gone, and the player has been sent to register instead.
    bool Begin(State step);
    void StatusStep();
    void AccountStep();
    void ConnectionStep();
    void AuthStep();

    void OnStatusLoaded(const std::optional<StatusLoader::GameStatus>& status);
    void OnMeLoaded(const OptionalError& error);
    static void AuthResponse(const OptionalError& error);

    void SetLoadingMessage();

    State state = State::None;
};

} // namespace Com::Brenmoor::Talvane::Startup
