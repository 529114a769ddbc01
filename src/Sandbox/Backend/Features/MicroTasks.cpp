#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"

#include <algorithm>
#include <limits>

namespace Orvak::Sandbox {
namespace {

/// A player with "banned" set here gets no more tasks.
std::string MicroTasksPath(const std::string& userId) {
    return PlayerPath(userId) + "/microTasks";
}

std::string TaskPath(const std::string& userId, const std::string& taskId) {
    return MicroTasksPath(userId) + "/tasks/" + taskId;
}

/// The partner answers in plain JSON, without the maker's envelope.
Reply Answer(std::string_view status, DynamicMap fields = {}) {
    return Reply::Json(DynamicMap{{"status", status}}.Merge(fields));
}

/// Players take and report only their own tasks, in the one environment that there is.
void CheckAsker(const Request& request, const std::string& userId, const std::string& environment) {
    if (userId != request.userId) Refuse(403, "This is another player's task");
    if (environment != "production") Refuse(400, "Unknown environment");
}

Reply RequestTask(Backend& backend, const Request& request) {
    const std::string& userId = request.Parameter("userId");
    CheckAsker(request, userId, request.Parameter("environment"));
    if (request.Parameter("gameId") != backend.game.gameId) Refuse(400, "Unknown game");
    Tree& ledger = backend.state.ledger;
    if (ledger.Get(MicroTasksPath(userId) + "/banned").BoolOr()) return Answer("banned");

    const Dynamic& seed = Seed("MicroTasks");
    const std::string taskId = backend.state.NewId("task");
    const std::int64_t expiresAt = Backend::Now() + seed.At("minutesToAnswer").AsInt64() * 60'000;
    DynamicList jobs;
    DynamicList jobIds;
    for (const Dynamic& job : seed.At("jobs").Items()) {
        const std::string jobId = taskId + "-" + std::to_string(jobs.size() + 1);
        jobIds.push_back(jobId);
        jobs.push_back(DynamicMap{
            {"expiresAtUnix", expiresAt},
            {"jobId", jobId},
            {"mediaType", "image"},
            {"mediaUrl", backend.PictureUrl(job.At("picture").AsString())},
            {"question", job.At("question")},
            {"status", "open"},
            {"type", "boolean"},
        });
    }
    ledger.Set(TaskPath(userId, taskId),
        DynamicMap{{"jobIds", jobIds}, {"requestedAt", Backend::Now()}, {"expiresAt", expiresAt}});
    return Answer("started", {{"taskId", taskId}, {"jobs", jobs}});
}

/// Complete only with one answer to each of the task's questions, each in time, and nothing skipped.
bool IsComplete(const Request& request, const Dynamic& task) {
    if (request.String("status") != "complete" || !request.Member("errors").Items().empty()) return false;
    const DynamicList& answers = request.Member("answers").Items();
    const DynamicList& jobIds = task.At("jobIds").Items();
    if (answers.size() != jobIds.size()) return false;
    // Tasks handed out before expiry was recorded keep no time limit.
    const std::int64_t expiresAt = task["expiresAt"].Int64Or(std::numeric_limits<std::int64_t>::max());
    const auto isInTime = [&](const Dynamic& answer) { return answer["finishedAtUnixMs"].Int64Or() <= expiresAt; };
    return std::ranges::all_of(answers, isInTime) && std::ranges::all_of(jobIds, [&](const Dynamic& jobId) {
        return std::ranges::count_if(answers,
                   [&](const Dynamic& answer) { return answer["jobId"] == jobId && answer["answer"].IsBool(); }) == 1;
    });
}

/// The first verdict on a task stands, so that a repeat gets the same one.
Reply CompleteTask(Backend& backend, const Request& request) {
    const std::string& userId = request.Id("userId");
    CheckAsker(request, userId, request.String("environment"));
    const std::string& taskId = request.Id("taskId");
    const Dynamic task = backend.state.ledger.Get(TaskPath(userId, taskId));
    if (task.IsNull()) Refuse(404, "No such task");

    const Dynamic verdict = backend.Once("microTasks", taskId, [&]() -> Dynamic {
        if (request.String("status") == "cancelled") return "cancelled";
        return IsComplete(request, task) ? "completed" : "incomplete";
    });
    backend.state.ledger.Set(TaskPath(userId, taskId) + "/verdict", verdict);
    return Answer(verdict.AsString());
}

} // namespace

void AddMicroTasks(Backend& backend) {
    backend.Route("GET", "/rida/task", RequestTask);
    backend.Route("POST", "/rida/complete", CompleteTask);
}

} // namespace Orvak::Sandbox
