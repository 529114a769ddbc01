/*
 * Converts a task between the exchanged records and the objects that the question pages work on.
 * CreateAndParseJobs builds one job object per question, or reports the trouble and yields
 * nothing. CollateResults later reads answers, errors and times back out of those same job objects
 * to build the report.
 */
#include "Pelto/Rida/Model/RidaServiceData.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Rida/RidaService.h"

namespace Orvak::Pelto::Rida::Model {
namespace {

/// Only yes-or-no questions about a picture are offered.
RidaJobPointer ParseJob(const RidaTaskJob& job) {
    // One unsuitable question costs the whole task, because the exception ends the loop in
    // CreateAndParseJobs. With three questions, one of them of type "number", no task results.
    if (job.mediaType != "image" || job.type != "boolean") throw std::runtime_error("Invalid image rida media type");
    auto parsed = std::make_shared<RidaBooleanJob>();
    parsed->Identifier = job.jobId;
    parsed->MediaUrl = job.mediaUrl;
    parsed->Description = job.question;
    // The value arrives in milliseconds despite its name. The division drops the fraction, so 5999
    // becomes 5 seconds and the limit falls slightly early, not late.
    parsed->ExpiresIn = FromUnixSeconds(job.expiresAtUnix / 1000);
    return parsed;
}

// A time that was not stamped is sent as the default DateTime converted, so its key still appears
// in the report.
std::int64_t UnixMs(std::optional<DateTime> time) {
    return TimeUtility::ToUnixTimeMs(time.value_or(DateTime{}));
}

} // namespace

std::optional<RidaServiceData> RidaServiceData::CreateAndParseJobs(
    const std::string& userId, const Dynamic& reply, DateTime requestTime) {
    try {
        const RidaTaskData data = RidaTaskData::FromJson(reply);
        RidaServiceData task{.UserId = userId, .TaskId = data.taskId, .TaskRequested = requestTime};
        for (const RidaTaskJob& job : data.jobs) task.Jobs.push_back(ParseJob(job));
        if (task.Jobs.empty()) {
            PeltoAnalytics::ReportUnexpectedState("No Rida jobs for task");
            return std::nullopt;
        }
        return task;
    } catch (const std::exception& failure) {
        PeltoAnalytics::ReportUnexpectedState(std::string("Failed to load Rida data: ") + failure.what());
        return std::nullopt;
    }
}

std::unique_ptr<RidaFinishData> RidaServiceData::CollateResults(
    bool fullyCompleted, const std::string& cancelledQuestionId) const {
    // Held by its base type, yet a cancelled report still writes its question id, since ToJson is
    // virtual.
    std::unique_ptr<RidaFinishData> report;
    if (fullyCompleted) {
        report = std::make_unique<RidaFinishData>();
        report->status = "complete";
    } else {
        auto cancelled = std::make_unique<RidaCancelFinishData>();
        cancelled->status = "cancelled";
        cancelled->cancelledQuestionId = cancelledQuestionId;
        report = std::move(cancelled);
    }
    report->environment = RidaService::RidaEnvironment;
    report->taskId = TaskId;
    report->userId = UserId;
    report->requestedAtUnixMs = TimeUtility::ToUnixTimeMs(TaskRequested);
    report->startedAtUnixMs = TimeUtility::ToUnixTimeMs(TaskStarted);
    report->finishedAtUnixMs = TimeUtility::ToUnixTimeMs(TaskFinished);
    // Only yes-or-no answers travel; how a number would is not agreed with the partner.
    for (const RidaJobPointer& job : Jobs) {
        const auto* question = dynamic_cast<const RidaBooleanJob*>(job.get());
        if (!question) continue;
        // This asks whether an answer exists, not whether it is yes: a "no" is reported too. A
        // question with neither answer nor error appears in neither list.
        if (question->Answer) {
            auto answer = std::make_shared<RidaFinishBooleanAnswer>();
            answer->jobId = question->Identifier;
            answer->startedAtUnixMs = UnixMs(question->JobStarted);
            answer->finishedAtUnixMs = UnixMs(question->JobFinished);
            answer->answer = *question->Answer;
            report->answers.push_back(std::move(answer));
        }
        if (!question->Error.empty()) report->errors.push_back({question->Identifier, question->Error});
    }
    return report;
}

} // namespace Orvak::Pelto::Rida::Model
