#pragma once

#include "Base/Task.h"
#include "Base/Time.h"
#include "Pelto/Reactive/Reactive.h"
#include "Pelto/UI/Wizards/WizardQueue.h"

#include <functional>
#include <memory>

namespace Orvak::Pelto {
class PeltoCore;
namespace Profile {
class CloudProfile;
}
namespace Settings {
class CloudSettings;
}
namespace UI {
class WizardController;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Rida {

namespace Model {
class RidaServiceData;
}

/// The partner's micro-tasks: a few yes-or-no questions about pictures, which win back the tickets that a relax round
/// missed. It fetches a task, runs it as a wizard, reports the answers, and tells the caller whether it was rewarded.
class RidaService final {
public:
    enum class TaskState { NoTask, TaskLoaded, TaskStarted, TaskSuccess, TaskFailure };

    /// What the pages tell the player.
    struct RidaMetadata {
        int missedTickets = 0;
    };

    /// Hears once per task whether it ended in success.
    using RidaRewardCallback = std::function<void(bool hasReward)>;

    static constexpr std::string_view RidaEnvironment = "production";

    RidaService(PeltoCore& core, Profile::CloudProfile& cloudProfile, Settings::CloudSettings& cloudSettings,
        UI::WizardController& wizardController);
    ~RidaService();

    /// Yields whether a task was loaded and its wizard opened.
    Task<bool> RequestRidaTask(RidaMetadata metadata, RidaRewardCallback callback);
    /// The start page has been shown.
    void TaskHasStarted(DateTime time);
    /// Reports the task as complete, or as cancelled at that question; the state then follows the partner's verdict.
    Task<> TaskHasFinished(DateTime time, bool fullyCompleted, std::string questionId);

    [[nodiscard]] IReadableData<TaskState> CurrentTaskState() const { return _currentTaskState; }
    /// Whether the settings offer tasks where the player is and in the device's language.
    [[nodiscard]] bool AllowRida() const { return _allowRida; }
    [[nodiscard]] const std::shared_ptr<Model::RidaServiceData>& CurrentTask() const { return _currentTask; }

private:
    [[nodiscard]] bool MayRequestTask() const;
    Task<bool> LoadTask(RidaMetadata metadata, RidaRewardCallback callback);
    [[nodiscard]] std::vector<UI::WizardPagePointer> BuildPages(const RidaMetadata& metadata);
    void ClearTask();
    void StateChanged(TaskState state);
    void CancelRidaTask(const UI::WizardPagePointer& page);
    void ExitConfirmed(const UI::WizardPagePointer& page);

    PeltoCore& _core;
    Profile::CloudProfile& _cloudProfile;
    UI::WizardController& _wizardController;
    Variable<TaskState> _currentTaskState{TaskState::NoTask};
    std::shared_ptr<Model::RidaServiceData> _currentTask;
    RidaRewardCallback _rewardCallback;
    bool _allowRida = false;
    int _taskFetchTimeout = 10; ///< Seconds.
    int _imageFetchTimeout = 5; ///< Seconds.
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::Rida
