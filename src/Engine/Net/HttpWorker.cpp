/*
 * Runs libcurl transfers side by side on a thread of its own. `Start` queues a job and wakes the
 * loop, which admits queued jobs, lets libcurl advance them and completes those that are done.
 * Only the queue needs the mutex, since just the worker's thread touches the running jobs.
 */
#include "Engine/Net/HttpWorker.h"

namespace Orvak::Engine {

HttpWorker::HttpWorker() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("The HTTP library cannot start.");
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HttpWorker::~HttpWorker() {
    _thread.request_stop();
    // Ends a poll that could otherwise hold up the join for ten seconds.
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpWorker::Start(std::unique_ptr<HttpTransfer> transfer, Completion completion) {
    const std::lock_guard lock(_mutex);
    _newJobs.push_back({std::move(transfer), std::move(completion)});
    curl_multi_wakeup(_multi);
}

void HttpWorker::Run(const std::stop_token& stop) {
    constexpr int LongestSleepMilliseconds = 10'000;
    while (!stop.stop_requested()) {
        AdmitNewJobs();
        int count = 0;
        curl_multi_perform(_multi, &count);
        // Removing a handle invalidates its message, so `Finish` gets copies of both values.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        curl_multi_poll(_multi, nullptr, 0, LongestSleepMilliseconds, nullptr);
    }
    // Admits jobs queued since the last pass, so that their completions are called too.
    AdmitNewJobs();
    while (!_running.empty()) Finish(_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
}

void HttpWorker::AdmitNewJobs() {
    const std::lock_guard lock(_mutex);
    for (Job& job : std::exchange(_newJobs, {})) {
        CURL* easy = job.transfer->Easy();
        curl_multi_add_handle(_multi, easy);
        _running.emplace(easy, std::move(job));
    }
}

void HttpWorker::Finish(CURL* easy, CURLcode outcome) {
    // The job owns the handle, so it must outlive the handle's removal below.
    const Job job = std::move(_running.extract(easy).mapped());
    curl_multi_remove_handle(_multi, easy);
    job.completion(job.transfer->TakeResponse(outcome));
}

} // namespace Orvak::Engine
