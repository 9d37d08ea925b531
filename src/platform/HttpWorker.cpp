/*
 * Runs all transfers on one thread with a libcurl multi handle. Other threads only append orders
 * under the mutex and wake the loop, which takes the orders, advances the transfers, publishes
 * what finished and waits again. The map of running transfers needs no lock because only the
 * loop's thread uses it.
 */
#include "platform/HttpWorker.h"

#include <algorithm>
#include <csignal>
#include <curl/curl.h>
#include <utility>

namespace Com::Brenmoor {
namespace {

/// The thread is woken for every order and every byte, so this only bounds an idle wait.
constexpr int IdleWaitMilliseconds = 60'000;

// The global setup must come before any other use of libcurl.
CURLM* StartLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// A TLS write to a closed connection raises SIGPIPE, and the other signals belong to the main thread.
void BlockSignalsOnThisThread() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

} // namespace

// The thread is the last member, so the handle, mutex and lists exist before Run uses them.
HttpWorker::HttpWorker() : multi(StartLibrary()), thread([this](const std::stop_token& stop) { Run(stop); }) {}

HttpWorker::~HttpWorker() {
    {
        // The thread closes `multi` as it leaves, which it must not do in the middle of being woken.
        const std::scoped_lock lock(mutex);
        // The stop request precedes the wake-up, so the loop sees it when its wait returns.
        thread.request_stop();
        curl_multi_wakeup(multi);
    }
    thread.join();
}

void HttpWorker::Start(Id id, HttpRequest request, std::filesystem::path caFile) {
    const std::scoped_lock lock(mutex);
    toStart.push_back({id, std::move(request), std::move(caFile)});
    // A wake-up is not lost if the thread is busy: the next poll then returns at once.
    curl_multi_wakeup(multi);
}

void HttpWorker::Cancel(Id id) {
    const std::scoped_lock lock(mutex);
    toCancel.push_back(id);
    curl_multi_wakeup(multi);
}

std::vector<HttpWorker::Result> HttpWorker::TakeResults() {
    const std::scoped_lock lock(mutex);
    return std::exchange(results, {});
}

void HttpWorker::Run(const std::stop_token& stop) {
    BlockSignalsOnThisThread();
    while (!stop.stop_requested()) {
        TakeOrders();
        int active = 0;
        curl_multi_perform(multi, &active);
        CollectFinished();
        curl_multi_poll(multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
    }
    // Waits for a destructor that is still waking the handle. Drop takes no lock itself, so
    // calling it here cannot deadlock.
    const std::scoped_lock lock(mutex);
    while (!running.empty()) {
        Drop(running.begin()->first);
    }
    curl_multi_cleanup(multi);
}

void HttpWorker::TakeOrders() {
    std::unique_lock lock(mutex);
    std::vector<Job> jobs = std::exchange(toStart, {});
    const std::vector<Id> cancelled = std::exchange(toCancel, {});
    // Begin may call Publish, which locks the same mutex, so it must be free by then.
    lock.unlock();

    for (Job& job : jobs) {
        Begin(std::move(job));
    }
    // Cancelling comes after starting, so a request ordered and cancelled in the same round is
    // removed rather than left running.
    for (const Id id : cancelled) {
        Drop(id);
    }
}

void HttpWorker::Begin(Job job) {
    const std::string url = job.request.url;
    try {
        // Map entries do not move, which keeps the pointers that libcurl holds into the transfer
        // valid.
        const auto entry = running.try_emplace(job.id, std::move(job.request), job.caFile).first;
        curl_multi_add_handle(multi, entry->second.Handle());
    } catch (const std::invalid_argument& error) {
        Publish(job.id, {.url = url, .error = error.what()});
    }
}

void HttpWorker::Drop(Id id) {
    if (const auto found = running.find(id); found != running.end()) {
        curl_multi_remove_handle(multi, found->second.Handle());
        running.erase(found);
    }
}

void HttpWorker::CollectFinished() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &waiting)) {
        auto& [id, transfer] =
            *std::ranges::find(running, message->easy_handle, [](const auto& entry) { return entry.second.Handle(); });
        // The result is read before Drop, because removing the handle invalidates the message.
        Publish(id, transfer.Finish(message->data.result));
        Drop(id);
    }
}

void HttpWorker::Publish(Id id, HttpResponse response) {
    const std::scoped_lock lock(mutex);
    results.push_back({id, std::move(response)});
}

} // namespace Com::Brenmoor
