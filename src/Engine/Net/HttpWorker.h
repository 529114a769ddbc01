#pragma once

#include "Engine/Net/HttpTransfer.h"

#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Orvak::Engine {

/// The thread on which all transfers run side by side.
class HttpWorker final {
public:
    /// Called once, on the worker's thread.
    using Completion = std::function<void(HttpResponse)>;

    HttpWorker();
    /// Transfers that are still running complete as connection errors.
    ~HttpWorker();

    void Start(std::unique_ptr<HttpTransfer> transfer, Completion completion);

private:
    struct Job {
        std::unique_ptr<HttpTransfer> transfer;
        Completion completion;
    };

    void Run(const std::stop_token& stop);
    void AdmitNewJobs();
    void Finish(CURL* easy, CURLcode outcome);

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<Job> _newJobs;
    std::map<CURL*, Job> _running;
    std::jthread _thread;
};

} // namespace Orvak::Engine
