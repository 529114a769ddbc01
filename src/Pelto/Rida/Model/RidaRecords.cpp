/*
 * Turns the service's JSON into plain records, and a finished report back into JSON. Reading
 * copies the strings without judging them, so the code that takes the records must check kinds and
 * statuses. When writing, a report asks each answer and error for its own map.
 */
#include "Pelto/Rida/Model/RidaRecords.h"

namespace Orvak::Pelto::Rida::Model {

RidaTaskJob RidaTaskJob::FromJson(const Dynamic& json) {
    return {
        .expiresAtUnix = json.At("expiresAtUnix").AsInt64(),
        .jobId = json.At("jobId").AsString(),
        .mediaType = json.At("mediaType").AsString(),
        .mediaUrl = json.At("mediaUrl").AsString(),
        .question = json.At("question").AsString(),
        .status = json.At("status").AsString(),
        .type = json.At("type").AsString(),
    };
}

RidaTaskData RidaTaskData::FromJson(const Dynamic& json) {
    RidaTaskData task{.status = json.At("status").AsString(), .taskId = json.At("taskId").AsString()};
    // An exception from one job leaves this function, so no partial task is returned.
    for (const Dynamic& job : json.At("jobs").Items()) task.jobs.push_back(RidaTaskJob::FromJson(job));
    return task;
}

FinishRidaResult FinishRidaResult::FromJson(const Dynamic& json) {
    return {.status = json.At("status").AsString()};
}

DynamicMap RidaFinishAnswer::ToJson() const {
    return {{"jobId", jobId}, {"startedAtUnixMs", startedAtUnixMs}, {"finishedAtUnixMs", finishedAtUnixMs}};
}

DynamicMap RidaFinishBooleanAnswer::ToJson() const {
    // The base writes the id and times; a key added there reaches both kinds of answer.
    return RidaFinishAnswer::ToJson().Set("answer", answer);
}

DynamicMap RidaFinishNumberAnswer::ToJson() const {
    return RidaFinishAnswer::ToJson().Set("answer", answer);
}

DynamicMap RidaFinishError::ToJson() const {
    return {{"jobId", jobId}, {"error", error}};
}

DynamicMap RidaFinishData::ToJson() const {
    DynamicList answerList;
    // The call is virtual, so each answer writes its own type of value. The pointers must not be
    // null.
    for (const auto& answer : answers) answerList.push_back(answer->ToJson());
    DynamicList errorList;
    for (const RidaFinishError& failure : errors) errorList.push_back(failure.ToJson());
    return {
        {"environment", environment},
        {"taskId", taskId},
        {"userId", userId},
        {"status", status},
        {"requestedAtUnixMs", requestedAtUnixMs},
        {"startedAtUnixMs", startedAtUnixMs},
        {"finishedAtUnixMs", finishedAtUnixMs},
        {"answers", std::move(answerList)},
        {"errors", std::move(errorList)},
    };
}

DynamicMap RidaCancelFinishData::ToJson() const {
    // The qualified name matters: a plain ToJson() would call this override again without end.
    return RidaFinishData::ToJson().Set("cancelledQuestionId", cancelledQuestionId);
}

} // namespace Orvak::Pelto::Rida::Model
