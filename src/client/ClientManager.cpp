#include "client/ClientManager.h"

#include "client/StaticClients.h"
#include "client/managers/PlayerStatusManager.h"
#include "engine/scene/RunGuarded.h"
#include "model/Clock.h"
#include "model/TrackableResourceFlow.h"
#include "model/codex/CodexDefinition.h"
#include "model/social/PlayerStatus.h"
#include "platform/Configuration.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/analytics/Tracking.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// A step of the session's own that fails over a message is logged like a failing handler, and ends alone.
template <class Step>
void TakeGuarded(std::uint8_t opCode, const Step& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        GameClient::ReportHandlerFailure(opCode, failure);
    }
}

} // namespace

void ClientManager::OnCreate() {
    client = Get<GameClient>();
    portSelector.emplace(Configuration::Current().stationPorts);
}

void ClientManager::OnEnable() {
    WhileEnabled(client->HandleData, &ClientManager::Client_HandleData);
    WhileEnabled(client->HandleLogin, &ClientManager::Client_HandleLogin);
    WhileEnabled(client->HandleConnect, &ClientManager::Client_HandleConnect);
    WhileEnabled(client->HandleDisconnect, &ClientManager::Client_HandleDisconnect);
}

void ClientManager::OnUpdate() {
    Clock::NTPOffset = (ServerTime() - DateTime::UtcNow()).TotalSeconds();
}

void ClientManager::Connect() {
    client->Connect(PlatformBuildSettings::StationServerHost(), portSelector.value().ConnectionPort());
}

void ClientManager::SendRaw(Opcode opcode, MessageDictionary data, GameClient::RequestResponse response) {
    client->Send(static_cast<std::uint8_t>(opcode), std::move(data), std::move(response));
}

void ClientManager::Forget() {
    lastAccount.reset();
    ForgetSocialCaches();
    ForgetStationCaches();
    ForgetCorporationCaches();
    ForgetReplayCaches();
    ForgetEventCaches();
}

// The port selector learns of each outcome before the subscribers do, since one of them may connect again at once.

void ClientManager::Client_HandleConnect() {
    portSelector->SetAccepted(portSelector->ConnectionPort());
    HandleConnect();
}

void ClientManager::Client_HandleDisconnect() {
    portSelector->SetFailed();
    for (const Ref<SecondaryClient>& secondary : {StaticClients::Battle, StaticClients::Region}) {
        if (secondary) {
            secondary->SetConnectionRequest(false, true);
        }
    }
    HandleDisconnect();
}

void ClientManager::Client_HandleLogin(std::uint8_t opCode) {
    const std::optional<std::string> previous = std::exchange(lastAccount, Username());
    // Each subscriber is handed the login on its own, as the data is: one that fails must not keep the station, the
    // reply's records or the login's own callback from the rest.
    const auto report = [opCode](const std::exception& failure) { GameClient::ReportHandlerFailure(opCode, failure); };
    if (previous && previous != lastAccount) {
        ForgetReferralStatus();
        ForgetScrapPreviews();
        HandleAccountChanged.RaiseEach(report);
    }
    HandleLogin.RaiseEach(report);
}

void ClientManager::Client_HandleData(std::uint8_t opCode, const MessageDictionary& message,
                                      const OptionalError& error) {
    const auto opcode = static_cast<Opcode>(opCode);
    // The codex comes first: the records in the same message are read against it. One that fails to read leaves the
    // old codex in use, and the station and the other records of the message are still taken.
    if (message.ContainsKey("codex")) {
        RunGuarded("the codex",
                   [&message] { CodexDefinition::instance = message.Required<Shared<CodexDefinition>>("codex"); });
    }
    // Neither of these may keep the message from the managers either.
    TakeGuarded(opCode, [&message] {
        if (const auto flow = message.Optional<TrackableResourceFlow>("trackR")) {
            Tracking::Track(*flow);
        }
    });
    if (opcode == Opcode::PlayerStatusPush && !error) {
        TakeGuarded(opCode, [&message] { PlayerStatusManager::SetStatus(PlayerStatus::Read(message)); });
    }
    GameClient::HandOut(HandleData, opcode, message, error);
}

} // namespace Com::Brenmoor::Talvane
