#pragma once

#include "platform/HttpTransfer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Com::Brenmoor {

/// The thread that runs the transfers, so that no handshake or download holds up a frame. Private to HttpClient.
class HttpWorker {
public:
    using Id = std::uint64_t;

    struct Result {
        Id id;
        HttpResponse response;
    };

    HttpWorker();
    ~HttpWorker();

    void Start(Id id, HttpRequest request, std::filesystem::path caFile);
    /// The transfer may have finished already, and its result may still appear.
    void Cancel(Id id);
    /// In the order in which they finished.
    std::vector<Result> TakeResults();

private:
    struct Job {
        Id id;
        HttpRequest request;
        std::filesystem::path caFile;
    };

    void Run(const std::stop_token& stop);
    void TakeOrders();
    void Begin(Job job);
    void Drop(Id id);
    void CollectFinished();
    void Publish(Id id, HttpResponse response);

    void* multi;
    /// Touched only by the worker's thread.
    std::map<Id, HttpTransfer> running;

    std::mutex mutex;
    std::vector<Job> toStart;
    std::vector<Id> toCancel;
    std::vector<Result> results;

    std::jthread thread;
};

} // namespace Com::Brenmoor
