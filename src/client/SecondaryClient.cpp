/*
 * Runs an on-demand connection from the frame update: callers only record a request, and OnUpdate
 * compares it with the client's state, then connects, retries or disconnects. Once the client is
 * connected, its connect event sends the sign-in. A refused sign-in disconnects again, so the
 * retry wait applies to it too. The host remembered by Connect lets a later change of Hostname
 * drop the old connection.
 */
#include "client/SecondaryClient.h"

#include "base/Format.h"
#include "client/ClientManager.h"
#include "client/requests/AccountRequests.h"
#include "client/web/ApiClient.h"
#include "model/DeviceInfo.h"
#include "runtime/StrippingLogger.h"
#include "runtime/analytics/Tracking.h"

namespace Com::Brenmoor::Talvane {
namespace {

const StrippingLogger log = StrippingLogger::Create<SecondaryClient>();

} // namespace

void SecondaryClient::OnEnable() {
    GameClient& client = *Client();
    WhileEnabled(ClientManager::HandleDisconnect, &SecondaryClient::Disconnect);
    WhileEnabled(client.HandleData, &SecondaryClient::GameClient_HandleData);
    WhileEnabled(client.HandleConnect, &SecondaryClient::GameClient_HandleConnect);
    WhileEnabled(client.HandleDisconnect, &SecondaryClient::GameClient_HandleDisconnect);
    WhileEnabled(client.HandleLogin, &SecondaryClient::GameClient_HandleLogin);
}

void SecondaryClient::OnDisable() {
    Disconnect();
}

void SecondaryClient::SetConnectionRequest(bool isRequested, bool disconnectImmediate) {
    LOG_INFO(log, Format("SetConnectionRequest isRequsted:{0}", isRequested));
    isConnectionRequested = isRequested;
    // The earliest time makes the linger look long over, so the next OnUpdate disconnects.
    // Otherwise a release at 12:00:00 can hold the connection until just after 12:02:00.
    lastConnectionRequest = !isRequested && disconnectImmediate ? DateTime::MinValue() : DateTime::UtcNow();
}

void SecondaryClient::Connect() {
    LOG_INFO(log, "Connect");
    connectedHostname = Hostname();
    lastConnectionAttempt = DateTime::UtcNow();
    Client()->Connect(connectedHostname.value_or(""), Port());
}

void SecondaryClient::Disconnect() {
    LOG_INFO(log, "Disconnect");
    // The client may have gone first when their object is being destroyed.
    if (const Ref<GameClient> client = Client()) {
        client->Disconnect();
    }
}

void SecondaryClient::OnUpdate() {
    if (!Hostname()) {
        isConnectionRequested = false;
    }
    const DateTime now = DateTime::UtcNow();
    // Without a valid session a standing request counts as released, so a connected client is
    // dropped once two minutes have passed since the last SetConnectionRequest.
    if (isConnectionRequested && ApiClient::HasValidSession()) {
        if (Client()->IsDisconnected() && now - lastConnectionAttempt > ConnectionRetryWait) {
            Connect();
        }
    } else if (IsConnected() && now - lastConnectionRequest > ConnectionDisconnectDelay) {
        Disconnect();
    }
    // A host that has gone also differs from the remembered one, so losing it ends the connection
    // without the linger.
    if (IsConnected() && connectedHostname != Hostname()) {
        Disconnect();
    }
}

void SecondaryClient::GameClient_HandleConnect() {
    const AuthRequest request{
        .session_id = ApiClient::SessionKey(),
        .authToken = ClientManager::AuthToken(),
        .device = Tracking::GetDeviceInfo().ToMessage(),
    };
    Send(request, IfAlive(this, [this](const AuthRequest&, const MessageDictionary&, const OptionalError& error) {
             if (error) {
                 Disconnect();
             }
         }));
}

void SecondaryClient::GameClient_HandleDisconnect() {
    connectedHostname.reset();
}

} // namespace Com::Brenmoor::Talvane
