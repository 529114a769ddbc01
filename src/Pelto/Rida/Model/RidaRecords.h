#pragma once

#include "Base/Dynamic.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvak::Pelto::Rida::Model {

// What the partner's service sends: a task, and the verdict on a report.

/// One question as it comes. Its "status" is read but means nothing here.
struct RidaTaskJob {
    std::int64_t expiresAtUnix = 0; ///< Milliseconds.
    std::string jobId;
    std::string mediaType;
    std::string mediaUrl;
    std::string question;
    std::string status;
    std::string type;

    static RidaTaskJob FromJson(const Dynamic& json);
};

struct RidaTaskData {
    std::string status; ///< "started" or "banned".
    std::string taskId;
    std::vector<RidaTaskJob> jobs;

    /// Throws unless the reply has a status, a task id and its jobs.
    static RidaTaskData FromJson(const Dynamic& json);
};

struct FinishRidaResult {
    std::string status;

    static FinishRidaResult FromJson(const Dynamic& json);
};

// What is reported of a task. Times are in milliseconds.

struct RidaFinishAnswer {
    virtual ~RidaFinishAnswer() = default;

    std::string jobId;
    std::int64_t startedAtUnixMs = 0;
    std::int64_t finishedAtUnixMs = 0;

    [[nodiscard]] virtual DynamicMap ToJson() const;
};

struct RidaFinishBooleanAnswer final : RidaFinishAnswer {
    bool answer = false;

    [[nodiscard]] DynamicMap ToJson() const override;
};

struct RidaFinishNumberAnswer final : RidaFinishAnswer {
    int answer = 0;

    [[nodiscard]] DynamicMap ToJson() const override;
};

struct RidaFinishError {
    std::string jobId;
    std::string error;

    [[nodiscard]] DynamicMap ToJson() const;
};

struct RidaFinishData {
    virtual ~RidaFinishData() = default;

    std::string environment;
    std::string taskId;
    std::string userId;
    std::string status;
    std::int64_t requestedAtUnixMs = 0;
    std::int64_t startedAtUnixMs = 0;
    std::int64_t finishedAtUnixMs = 0;
    std::vector<std::shared_ptr<const RidaFinishAnswer>> answers;
    std::vector<RidaFinishError> errors;

    [[nodiscard]] virtual DynamicMap ToJson() const;
};

/// A task that the player left at a question.
struct RidaCancelFinishData final : RidaFinishData {
    std::string cancelledQuestionId;

    [[nodiscard]] DynamicMap ToJson() const override;
};

} // namespace Orvak::Pelto::Rida::Model
