/*
 * Takes a stored session through four steps: game status, account, connection and login. The first
 * two advance when their replies arrive, while OnUpdate polls the connection to start the login
 * and to notice a loss. Every step enters through Begin, which checks the session, records the
 * state and redraws the progress text. Failures leave for another page of the AuthWindow; success
 * needs no call here, since that window closes its pages once the player is logged in.
 */
#include "startup/signin/LoadingView.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "client/ClientManager.h"
#include "client/requests/AccountRequests.h"
#include "client/web/ApiClient.h"
#include "model/DeviceInfo.h"
#include "model/codex/CodexDefinition.h"
#include "runtime/analytics/Tracking.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

struct ProgressLine {
    LoadingView::State step;
    std::string_view text;
};

// The order here is the order on screen; the state alone decides which line is highlighted.
constexpr std::array<ProgressLine, 4> ProgressLines{{
    {LoadingView::State::LoadingStatus, TranslationConsts::AuthFlow_StepStatus},
    {LoadingView::State::LoadingAccount, TranslationConsts::AuthFlow_StepAccount},
    {LoadingView::State::AwaitingConnect, TranslationConsts::AuthFlow_StepConnect},
    {LoadingView::State::AwaitingAuth, TranslationConsts::AuthFlow_StepLogin},
}};

/// Spares the server from sending a codex that is already here.
std::optional<std::string> HeldCodexHash() {
    return CodexDefinition::instance ? std::optional(CodexDefinition::instance->Hash) : std::nullopt;
}

} // namespace

void LoadingView::OnUpdate() {
    // During the first two steps no connection is expected, so being disconnected then must not
    // count as a failure.
    const bool needsConnection = state == State::AwaitingConnect || state == State::AwaitingAuth;
    if (state == State::AwaitingConnect && ClientManager::IsConnected()) {
        AuthStep();
    } else if (needsConnection && ClientManager::IsDisconnected()) {
        // A session that is still valid can be tried again; one that AuthResponse has invalidated
        // leads back to the sign-in page.
        if (ApiClient::HasValidSession()) {
            authWindow->Retry();
        } else {
            authWindow->ShowRegister();
        }
    }
}

// On false the page has already been changed and the state is untouched, so the caller must simply
// stop.
bool LoadingView::Begin(State step) {
    if (!ApiClient::HasValidSession()) {
        authWindow->ShowRegister();
        return false;
    }
    // Set before the text is built and before the caller sends its request, because both the text
    // and the reply handlers depend on it.
    state = step;
    SetLoadingMessage();
    return true;
}

void LoadingView::StatusStep() {
    if (Begin(State::LoadingStatus)) {
        StatusLoader::LoadStatus(IfEnabled(this, &LoadingView::OnStatusLoaded));
    }
}

void LoadingView::AccountStep() {
    if (Begin(State::LoadingAccount)) {
        // The account data itself is ignored; the call serves to learn whether the session is
        // accepted.
        ApiClient::Me(IfEnabled(this, [this](const JsonData&, const OptionalError& error) { OnMeLoaded(error); }));
    }
}

void LoadingView::ConnectionStep() {
    if (Begin(State::AwaitingConnect)) {
        ClientManager::Connect();
    }
}

void LoadingView::AuthStep() {
    // Besides checking the session again, this leaves AwaitingConnect, so that OnUpdate does not
    // send a second request in the next frame.
    if (!Begin(State::AwaitingAuth)) {
        return;
    }
    const AuthRequest request{
        .session_id = ApiClient::SessionKey(),
        .device = Tracking::GetDeviceInfo().ToMessage(),
        .meta = MessageDictionary("codexHash", HeldCodexHash()),
    };
    ClientManager::Send(
        request, [](const AuthRequest&, const MessageDictionary&, const OptionalError& error) { AuthResponse(error); });
}

void LoadingView::OnStatusLoaded(const std::optional<StatusLoader::GameStatus>& status) {
    // Drops late replies. If two status requests are pending, the first reply moves on to the
    // account step and the second ends here instead of starting that step twice.
    if (state != State::LoadingStatus) {
        return;
    }
    if (!status) {
        authWindow->Retry();
    } else if (!status->online) {
        // Tested before the version, so an outdated game also gets the offline message while the
        // service is down.
        authWindow->Offline(status->offlineMessage);
    } else if (status->IsValidVersion()) {
        AccountStep();
    } else {
        authWindow->NewVersion();
    }
}

void LoadingView::OnMeLoaded(const OptionalError& error) {
    if (state != State::LoadingAccount) {
        return;
    }
    if (error) {
        authWindow->Retry();
    } else {
        ConnectionStep();
    }
}

void LoadingView::AuthResponse(const OptionalError& error) {
    // Only this error discards the session. After any other, the connection is closed but the
    // session stays, and OnUpdate offers a retry.
    if (error && error->code == RequestError::InvalidLogin.code) {
        ApiClient::InvalidateSession();
    }
    // A reply that names no account has failed too. The view moves on when it sees the connection gone.
    if (error || !ClientManager::IsConnectedAndLoggedIn()) {
        ClientManager::Disconnect();
    }
}

void LoadingView::SetLoadingMessage() {
    std::vector<std::string> lines;
    for (const auto& [step, text] : ProgressLines) {
        // All lines are always written. During the account step the second is white and the other
        // three are grey, the finished one included.
        lines.push_back(Format("<color=#{0}>{1}</color>", step == state ? "FFFFFF" : "555555", text));
    }
    loadingMessage->SetText(Strings::Join(lines, "\n"));
}

} // namespace Com::Brenmoor::Talvane::Startup
