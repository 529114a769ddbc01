#include "Pelto/Rida/Model/RidaServiceData.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Rida/RidaService.h"

namespace Orvak::Pelto::Rida::Model {
namespace {

/// Only yes-or-no questions about a picture are offered.
RidaJobPointer ParseJob(const Dynamic& job) {
    if (job.At("mediaType").AsString() != "image" || job.At("type").AsString() != "boolean") {
        throw std::runtime_error("Invalid image rida media type");
    }
    auto parsed = std::make_shared<RidaBooleanJob>();
    parsed->Identifier = job.At("jobId").AsString();
    parsed->MediaUrl = job.At("mediaUrl").AsString();
    parsed->Description = job.At("question").AsString();
    parsed->ExpiresIn = FromUnixSeconds(job.At("expiresAtUnix").AsInt64() / 1000);
    return parsed;
}

std::int64_t UnixMs(std::optional<DateTime> time) {
    return TimeUtility::ToUnixTimeMs(time.value_or(DateTime{}));
}

} // namespace

std::optional<RidaServiceData> RidaServiceData::CreateAndParseJobs(
    const std::string& userId, const Dynamic& reply, DateTime requestTime) {
    try {
        RidaServiceData task{.UserId = userId, .TaskRequested = requestTime};
        for (const Dynamic& job : reply.At("jobs").Items()) task.Jobs.push_back(ParseJob(job));
        if (task.Jobs.empty()) {
            PeltoAnalytics::ReportUnexpectedState("No Rida jobs for task");
            return std::nullopt;
        }
        task.TaskId = reply.At("taskId").AsString();
        return task;
    } catch (const std::exception& failure) {
        PeltoAnalytics::ReportUnexpectedState(std::string("Failed to load Rida data: ") + failure.what());
        return std::nullopt;
    }
}

Dynamic RidaServiceData::CollateResults(bool fullyCompleted, const std::string& cancelledQuestionId) const {
    DynamicList answers;
    DynamicList errors;
    for (const RidaJobPointer& job : Jobs) {
        const auto* question = dynamic_cast<const RidaBooleanJob*>(job.get());
        if (!question) continue;
        if (question->Answer) {
            answers.push_back(DynamicMap{
                {"jobId", question->Identifier},
                {"startedAtUnixMs", UnixMs(question->JobStarted)},
                {"finishedAtUnixMs", UnixMs(question->JobFinished)},
                {"answer", *question->Answer},
            });
        }
        if (!question->Error.empty())
            errors.push_back(DynamicMap{{"jobId", question->Identifier}, {"error", question->Error}});
    }
    DynamicMap body{
        {"environment", RidaService::RidaEnvironment},
        {"taskId", TaskId},
        {"userId", UserId},
        {"status", fullyCompleted ? "complete" : "cancelled"},
        {"requestedAtUnixMs", TimeUtility::ToUnixTimeMs(TaskRequested)},
        {"startedAtUnixMs", TimeUtility::ToUnixTimeMs(TaskStarted)},
        {"finishedAtUnixMs", TimeUtility::ToUnixTimeMs(TaskFinished)},
        {"answers", std::move(answers)},
        {"errors", std::move(errors)},
    };
    if (!fullyCompleted) body.Set("cancelledQuestionId", cancelledQuestionId);
    return body;
}

} // namespace Orvak::Pelto::Rida::Model
