/*
 * Keeps the main thread's record of requests in flight and matches it with results from the worker
 * thread. Send files a request under a fresh id and hands it over; Pump later collects results and
 * deadlines, and End fills the shared response before calling the completion.
 */
#include "platform/HttpClient.h"

#include "base/Logger.h"
#include "base/TimeSource.h"
#include "platform/Configuration.h"
#include "platform/HttpWorker.h"

namespace Com::Brenmoor {
namespace {

const ILogger& log = Logger::GetLogger<HttpClient>();

struct PendingRequest {
    std::string url;
    TimeSpan deadline;
    std::shared_ptr<std::optional<HttpResponse>> response;
    HttpClient::Completion onComplete;
};

std::map<HttpWorker::Id, PendingRequest> pending;
HttpWorker::Id lastId = 0;

HttpWorker& Worker() {
    static HttpWorker worker;
    return worker;
}

/// Does nothing for a request that has already ended or been cancelled.
void End(HttpWorker::Result result) {
    // The entry leaves the map before the completion runs, so a completion may send or cancel
    // requests without disturbing this one.
    const auto entry = pending.extract(result.id);
    if (!entry) {
        return;
    }
    const PendingRequest& request = entry.mapped();
    const HttpResponse& response = request.response->emplace(std::move(result.response));
    try {
        if (request.onComplete) {
            request.onComplete(response);
        }
    } catch (const std::exception& error) {
        log.Error(error);
    }
}

// Only gathers the overdue requests; ending them here would let completions change the map during
// the loop.
std::vector<HttpWorker::Result> CancelOverdue() {
    std::vector<HttpWorker::Result> overdue;
    const TimeSpan now = TimeSource::Current().Elapsed();
    for (const auto& [id, request] : pending) {
        if (now >= request.deadline) {
            Worker().Cancel(id);
            overdue.push_back({id, {.url = request.url, .error = "Request timeout"}});
        }
    }
    return overdue;
}

} // namespace

HttpCall HttpClient::Send(HttpRequest request, Completion onComplete) {
    const HttpCall call;
    pending[++lastId] = {request.url, TimeSource::Current().Elapsed() + request.timeout, call.response,
                         std::move(onComplete)};
    Worker().Start(lastId, std::move(request), Configuration::Current().caFile);
    return call;
}

void HttpClient::Pump() {
    if (pending.empty()) {
        return;
    }
    // Finished replies go first, so one that is already here wins over a deadline that passes in
    // the same frame.
    for (HttpWorker::Result& result : Worker().TakeResults()) {
        End(std::move(result));
    }
    for (HttpWorker::Result& result : CancelOverdue()) {
        End(std::move(result));
    }
}

std::size_t HttpClient::InFlight() {
    return pending.size();
}

std::vector<std::string> HttpClient::UrlsInFlight() {
    std::vector<std::string> urls;
    for (const auto& [id, request] : pending) {
        urls.push_back(request.url);
    }
    return urls;
}

void HttpClient::CancelAll() {
    // With the map emptied, a result that still arrives finds no entry and End ignores it.
    for (const auto& [id, request] : std::exchange(pending, {})) {
        Worker().Cancel(id);
    }
}

} // namespace Com::Brenmoor
