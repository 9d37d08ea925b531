#pragma once

#include "net/client/GameClient.h"

namespace Com::Brenmoor::Talvane {

/// A connection that exists only while it is wanted: to a region server or a battle server. It connects the
/// `GameClient` of its object, retries, signs in with the station session's credentials, and lingers for a while after
/// its release in case it is wanted again. It drops at once with the station connection, or when its host changes.
class SecondaryClient : public Component {
public:
    /// From the start of one attempt to the start of the next.
    static constexpr TimeSpan ConnectionRetryWait = TimeSpan::FromSeconds(10);
    static constexpr TimeSpan ConnectionDisconnectDelay = TimeSpan::FromMinutes(2);

    /// Empty while there is no server to connect to, which also withdraws a request for the connection.
    virtual std::optional<std::string> Hostname() const = 0;
    virtual int Port() const = 0;

    /// `disconnectImmediate` makes a release take effect in the next frame.
    void SetConnectionRequest(bool isRequested, bool disconnectImmediate = false);
    bool IsConnectionRequested() const { return isConnectionRequested; }
    void Connect();
    virtual void Disconnect();

    Ref<GameClient> Client() const { return Get<GameClient>(); }
    std::optional<std::string> Username() const { return Client()->AccountID(); }
    bool IsConnected() const { return Client()->IsConnected(); }
    /// One way, in milliseconds.
    float AvgPing() const { return static_cast<float>(Client()->AvgPing()); }

    void Send(std::uint8_t opCode, MessageDictionary data, GameClient::RequestResponse response = {}) const {
        Client()->Send(opCode, std::move(data), std::move(response));
    }

    template <IClientRequest T>
    void Send(const T& request, std::type_identity_t<GameClient::Callback<T>> callback = {}) const {
        Client()->Send(request, std::move(callback));
    }

protected:
    // An override of any of these calls it first.
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    virtual void GameClient_HandleLogin() {}
    virtual void GameClient_HandleDisconnect();
    virtual void GameClient_HandleData(std::uint8_t /*command*/, const MessageDictionary&, const OptionalError&) {}

private:
    void GameClient_HandleConnect();

    bool isConnectionRequested = false;
    DateTime lastConnectionRequest;
    DateTime lastConnectionAttempt;
    std::optional<std::string> connectedHostname;
};

} // namespace Com::Brenmoor::Talvane
