/*
 * Pairs replies with the callbacks waiting for them, by a request id that wraps round after 65535.
 * Replies, pushes, timeouts, lost connections and failed sends all pass through `EndRequest`,
 * which counts the message, looks for an account in it, hands it to the data handlers and then
 * calls the waiting callback. Updates expire overdue requests, and a disconnect ends those that
 * are left.
 */
#include "net/client/GameClient.h"

#include "base/Logger.h"
#include "base/TimeSource.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <limits>

namespace Com::Brenmoor {

std::uint16_t GameClient::NextRequestID() {
    requestID = requestID == std::numeric_limits<std::uint16_t>::max() ? 1 : requestID + 1;
    return requestID;
}

void GameClient::Send(std::uint8_t opCode, MessageDictionary data, RequestResponse response) {
    Operation operation{.opCode = opCode, .message = std::move(data)};
    if (response) {
        operation.requestId = NextRequestID();
        PendingRequest pending{TimeSource::Current().Elapsed(), opCode, std::move(response)};
        // The entry goes in before the frame goes out, because a send that throws is ended below
        // by looking it up. An id that is still waiting when the numbers come round again stops
        // the call here, before anything is counted or sent.
        if (!pendingRequests.emplace(operation.requestId, std::move(pending)).second) {
            throw std::runtime_error("Request " + std::to_string(operation.requestId) + " is still pending");
        }
    }
    ++requestsSent;
    sendRate.Inc(1);
    try {
        BaseGameClient::Send(operation);
    } catch (const std::exception&) {
        operation.error = RequestError::ConnectionError;
        EndRequest(operation);
    }
}

void GameClient::OnRequest(DateTime, const Operation& operation) {
    EndRequest(operation);
}

void GameClient::EndRequest(const Operation& operation) {
    CountResponse(operation.error);
    // Taken out before any handler runs: one that disconnects ends whatever is still pending, and
    // this request must not end twice. A push, or a reply that comes after its timeout, finds no
    // entry and reaches just the handlers.
    const auto pending = pendingRequests.extract(operation.requestId);
    TakeAccount(operation.opCode, operation.message);
    HandOut(HandleData, operation.opCode, operation.message, operation.error);
    if (pending) {
        pending.mapped().callback(operation.opCode, operation.message, operation.error);
    }
}

void GameClient::ReportHandlerFailure(std::uint8_t opCode, const std::exception& failure) {
    Logger::GetLogger<GameClient>().Error("A handler of opcode " + std::to_string(opCode) +
                                          " failed: " + Logger::Describe(failure));
}

void GameClient::CountResponse(const OptionalError& error) {
    // Pushes and failures raised on this side count too, so this can exceed `requestsSent`.
    ++requestsRecieved;
    receiveRate.Inc(1);
    if (error) {
        ++errorResponses;
        if (error->code == RequestError::RequestTimeout.code) {
            ++timeoutReponses;
        }
    }
}

void GameClient::TakeAccount(std::uint8_t opCode, const MessageDictionary& message) {
    // Without a connection the message is a request's own, which says nothing about who is logged in.
    if (!IsConnected() || !message.ContainsKey("account_id")) {
        return;
    }
    const bool wasLoggedIn = IsConnectedAndLoggedIn();
    // Both are read into locals first, so that a token that cannot be read leaves the previous
    // account and token as they were.
    std::optional<std::string> account;
    std::optional<std::string> token;
    try {
        account = message.Nullable<std::string>("account_id");
        token = message.Optional<std::string>("authToken");
    } catch (const std::exception& error) {
        // The reply still goes on to the data handlers and its requester, which then find no login: the sign-in
        // gives the connection up and tries again instead of waiting for ever.
        Logger::GetLogger<GameClient>().Error("The account named by opcode " + std::to_string(opCode) +
                                              " cannot be read: " + Logger::Describe(error));
        return;
    }
    accountID = std::move(account);
    authToken = std::move(token);
    if (!wasLoggedIn && IsConnectedAndLoggedIn()) {
        // Like the data handlers: one that fails ends alone, and the reply still reaches the rest and its requester.
        HandleLogin.RaiseEach([opCode](const std::exception& failure) { ReportHandlerFailure(opCode, failure); },
                              opCode);
    }
}

void GameClient::OnConnect() {
    HandleConnect();
}

void GameClient::OnDisconnect() {
    // Cleared first, so that the callbacks that fail below already find no account; the token
    // stays.
    accountID.reset();
    // The next connection counts its bytes from 0.
    lastBytesIn = 0;
    lastBytesOut = 0;
    FailRequestsSentBefore(TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::max()),
                           RequestError::ConnectionError);
    HandleDisconnect();
}

void GameClient::OnUpdate() {
    SampleByteRates();
    // At 25 s on the clock this ends what was sent before 15 s; a request sent at exactly 15 s
    // waits for a later update.
    FailRequestsSentBefore(TimeSource::Current().Elapsed() - TimeSpan::FromSeconds(RequestTimeoutSec),
                           RequestError::RequestTimeout);
}

void GameClient::FailRequestsSentBefore(TimeSpan limit, const RequestError& error) {
    // Gathered first, because a callback may send or disconnect and so change the map during the
    // walk. Requests that those callbacks send are not in this list.
    std::vector<Operation> failures;
    for (const auto& [id, pending] : pendingRequests) {
        if (pending.sentAt < limit) {
            failures.push_back({.requestId = id, .opCode = pending.cmd, .error = error});
        }
    }
    for (const Operation& failure : failures) {
        // An earlier callback may have disconnected, which has ended the rest already.
        if (!pendingRequests.contains(failure.requestId)) {
            continue;
        }
        try {
            EndRequest(failure);
        } catch (const std::exception& callbackError) {
            Logger::GetLogger<GameClient>().Error(callbackError);
        }
    }
}

void GameClient::SampleByteRates() {
    lastTime += Time::UnscaledDelta();
    if (lastTime < 1) {
        return;
    }
    // Carries the fraction over: 1.25 leaves 0.25, so the next sample is due 0.75 s later.
    lastTime = std::fmod(lastTime, 1.0f);
    const std::uint64_t bytesIn = GetBandwidth().RXBytes;
    const std::uint64_t bytesOut = GetBandwidth().TXBytes;
    bytesInSec = bytesIn - std::exchange(lastBytesIn, bytesIn);
    bytesOutSec = bytesOut - std::exchange(lastBytesOut, bytesOut);
}

} // namespace Com::Brenmoor
