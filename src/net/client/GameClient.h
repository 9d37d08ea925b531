#pragma once

#include "base/Event.h"
#include "net/client/BaseGameClient.h"
#include "net/client/IClientRequest.h"
#include "net/client/RateTracker.h"

namespace Com::Brenmoor {

/// Requests and replies over the connection to one game server. A request with a callback ends exactly once: with its
/// reply, with error 400 when none comes in time, or with error 501 when the connection is lost or missing. Each end is
/// announced in the order `HandleLogin` (if it logs the client in), `HandleData`, callback; a handler of either event
/// that throws stops neither the other handlers nor the callback. Main thread only.
class GameClient : public BaseGameClient {
public:
    using RequestResponse =
        std::function<void(std::uint8_t opCode, const MessageDictionary& message, const OptionalError& error)>;
    template <class T>
    using Callback =
        std::function<void(const T& request, const MessageDictionary& message, const OptionalError& error)>;

    static constexpr double RequestTimeoutSec = 10;

    Event<> HandleConnect;
    /// The first message of a connection that names the account has arrived, with this opcode.
    Event<std::uint8_t> HandleLogin;
    /// Also ends an attempt that failed. The pending requests have ended by then.
    Event<> HandleDisconnect;
    /// Every reply, push and failed request.
    Event<std::uint8_t, const MessageDictionary&, const OptionalError&> HandleData;

    /// Without a connection the request ends inside this call, with its own data as the message.
    void Send(std::uint8_t opCode, MessageDictionary data, RequestResponse response = {});

    template <IClientRequest T>
    void Send(const T& request, std::type_identity_t<Callback<T>> callback = {}) {
        RequestResponse response;
        if (callback) {
            response = [request, callback = std::move(callback)](std::uint8_t, const MessageDictionary& message,
                                                                 const OptionalError& error) {
                callback(request, message, error);
            };
        }
        Send(static_cast<std::uint8_t>(request.Command), request.Create(), std::move(response));
    }

    /// Hands a message to each handler of a data event on its own: one that throws, over a record that it cannot read
    /// say, is logged with the opcode and ends alone, and the others still get the message.
    template <class OpCode>
    static void HandOut(const Event<OpCode, const MessageDictionary&, const OptionalError&>& event, OpCode opCode,
                        const MessageDictionary& message, const OptionalError& error) {
        const auto report = [opCode](const std::exception& failure) {
            ReportHandlerFailure(static_cast<std::uint8_t>(opCode), failure);
        };
        event.RaiseEach(report, opCode, message, error);
    }
    /// The error line of a handler that failed over a message.
    static void ReportHandlerFailure(std::uint8_t opCode, const std::exception& failure);

    /// Hands out the next id: 2 at first, 1 after 65535, and never 0.
    std::uint16_t NextRequestID();

    /// Empty until the server has named it, and again after a disconnect.
    const std::optional<std::string>& AccountID() const { return accountID; }
    /// Outlives the connection that brought it.
    const std::optional<std::string>& AuthToken() const { return authToken; }
    bool IsConnectedAndLoggedIn() const { return IsConnected() && accountID; }

    int RequestsSent() const { return requestsSent; }
    int RequestsRecieved() const { return requestsRecieved; }
    int ErrorResponses() const { return errorResponses; }
    int TimeoutReponses() const { return timeoutReponses; }
    double SendRateSec() const { return sendRate.Average(); }
    double ReceiveRateSec() const { return receiveRate.Average(); }
    std::uint64_t BytesInSec() const { return bytesInSec; }
    std::uint64_t BytesOutSec() const { return bytesOutSec; }

protected:
    void OnUpdate() override;
    void OnRequest(DateTime recievedAt, const Operation& operation) override;
    void OnConnect() override;
    void OnDisconnect() override;

private:
    struct PendingRequest {
        /// On the clock that cannot be set back.
        TimeSpan sentAt;
        std::uint8_t cmd;
        RequestResponse callback;
    };

    void EndRequest(const Operation& operation);
    void CountResponse(const OptionalError& error);
    void TakeAccount(std::uint8_t opCode, const MessageDictionary& message);
    void FailRequestsSentBefore(TimeSpan limit, const RequestError& error);
    void SampleByteRates();

    std::uint16_t requestID = 1;
    std::map<std::uint16_t, PendingRequest> pendingRequests;
    std::optional<std::string> accountID;
    std::optional<std::string> authToken;

    int requestsSent = 0;
    int requestsRecieved = 0;
    int errorResponses = 0;
    int timeoutReponses = 0;
    RateTracker sendRate;
    RateTracker receiveRate;
    float lastTime = 0;
    std::uint64_t lastBytesIn = 0;
    std::uint64_t lastBytesOut = 0;
    std::uint64_t bytesInSec = 0;
    std::uint64_t bytesOutSec = 0;
};

} // namespace Com::Brenmoor
