#pragma once

#include "Base/Time.h"
#include "Pelto/Rida/Model/RidaRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::Pelto::Rida::Model {

/// One question of a task. Its page stamps when it was shown and answered, or why it was skipped.
class RidaJob {
public:
    virtual ~RidaJob() = default;

    std::string Identifier;
    std::string MediaUrl;
    std::string Description;
    DateTime ExpiresIn{}; ///< It may not be answered after this.
    std::optional<DateTime> JobStarted;
    std::optional<DateTime> JobFinished;
    std::string Error; ///< Empty unless the question was skipped.
};

/// A yes or no about a picture.
class RidaBooleanJob final : public RidaJob {
public:
    std::optional<bool> Answer;
};

/// A whole number about a picture, in `Unit`.
class RidaNumberJob final : public RidaJob {
public:
    std::string Unit;
    std::optional<int> Answer;
};

using RidaJobPointer = std::shared_ptr<RidaJob>;

/// The task that the player is taking, and what has become of its questions.
class RidaServiceData final {
public:
    enum class TaskType { Number, Boolean };

    /// None, after a report, when the reply holds no questions or one of a kind that is not offered.
    static std::optional<RidaServiceData> CreateAndParseJobs(
        const std::string& userId, const Dynamic& reply, DateTime requestTime);

    /// The report of the task as complete, or as cancelled at that question.
    [[nodiscard]] std::unique_ptr<RidaFinishData> CollateResults(
        bool fullyCompleted, const std::string& cancelledQuestionId) const;

    std::string UserId;
    std::string TaskId;
    DateTime TaskRequested{};
    DateTime TaskStarted{};
    DateTime TaskFinished{};
    std::vector<RidaJobPointer> Jobs;
};

} // namespace Orvak::Pelto::Rida::Model
