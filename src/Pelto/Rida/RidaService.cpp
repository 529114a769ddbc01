/*
 * Runs one partner task at a time, from request to reward. RequestRidaTask fetches and parses the
 * task, opens its pages as a wizard and keeps the caller's callback. The pages then report start
 * and finish, which move _currentTaskState, and the subscription to that state passes the outcome
 * to the callback. Leaving the wizard early goes through CancelRidaTask, which may first ask the
 * player to confirm. The current task is shared by pointer, so a report being sent keeps its own
 * task even when another one takes its place.
 */
#include "Pelto/Rida/RidaService.h"

#include "Base/Json.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Rida/Model/RidaServiceData.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Wizards/Rida/RidaPageControllers.h"
#include "Pelto/UI/Wizards/WizardController.h"

namespace Orvak::Pelto::Rida {
namespace {

using Model::RidaServiceData;

/// A value for the query of an address.
std::string QueryValue(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps isalnum defined for bytes above 127, where char may be negative. Encoding
        // goes byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

} // namespace

RidaService::RidaService(PeltoCore& core, Profile::CloudProfile& cloudProfile, Settings::CloudSettings& cloudSettings,
    UI::WizardController& wizardController)
    : _core(core), _cloudProfile(cloudProfile), _wizardController(wizardController) {
    CombineLatest(IObservable<Profile::PlayerLocationData>(cloudProfile.PlayerLocation()),
        IObservable<Settings::RidaConfigData>(cloudSettings.RidaConfigData()))
        .Subscribe([this](const Profile::PlayerLocationData& location, const Settings::RidaConfigData& settings) {
            // The device language is read when this callback runs; a change of language does not
            // trigger it.
            _allowRida = settings.HasRida && settings.IsAvailableForLocation(location) &&
                         settings.IsAvailableForDeviceLanguage(UtilityPlugin::DeviceLanguageCode());
            _taskFetchTimeout = settings.TaskFetchTimeout;
            _imageFetchTimeout = settings.ImageFetchTimeout;
        })
        .AddTo(_subscriptionGroup);
    // A Variable also announces equal assignments, as when ClearTask sets NoTask twice. Filtering
    // repeats keeps the same outcome, set twice in a row, from calling the reward callback twice.
    IObservable<TaskState>(_currentTaskState)
        .DistinctUntilChanged()
        .Subscribe([this](TaskState state) { StateChanged(state); })
        .AddTo(_subscriptionGroup);
    wizardController.CancelWizardTrigger()
        .Subscribe([this](const UI::WizardPagePointer& page) { CancelRidaTask(page); })
        .AddTo(_subscriptionGroup);
}

RidaService::~RidaService() = default;

bool RidaService::MayRequestTask() const {
    if (!_core.AuthControl().User().IsSignedIn()) return false;
    if (_core.UserPrefs().PlayerCannotCompleteJobs()) return false;
    // The player's abilities can open tasks where the settings do not, but they override neither a
    // missing sign-in nor the stored ban.
    return _allowRida || _cloudProfile.PlayerAbilities().Value().AllowRida();
}

Task<bool> RidaService::RequestRidaTask(RidaMetadata metadata, RidaRewardCallback callback) {
    // The old task is dropped before the checks, so even a refused request ends it.
    ClearTask();
    if (!MayRequestTask()) co_return false;
    _wizardController.BeginPreload();
    try {
        // Awaiting inside the try block brings a failure of LoadTask to the handlers below;
        // returning its task unawaited would carry the exception past them.
        co_return co_await LoadTask(metadata, std::move(callback));
    } catch (const TaskCancelled&) {
        // Cancellation passes on to whoever awaits, instead of being reported and turned into a
        // plain false.
        throw;
    } catch (const std::exception& failure) {
        PeltoAnalytics::ReportUnexpectedState(std::string("Failed to get Rida service: ") + failure.what());
    }
    ClearTask();
    _wizardController.CancelPreload();
    co_return false;
}

Task<bool> RidaService::LoadTask(RidaMetadata metadata, RidaRewardCallback callback) {
    const std::string userId = _core.AuthControl().User().UserId();
    const std::string language = UtilityPlugin::DeviceLanguageCode();
    // Taken before the request goes out, so the reported request time does not include the wait
    // for the reply.
    const DateTime requestTime = TimeUtility::TimeNow();
    const PeltoConfig& config = _core.PeltoConfig();
    const std::string uri = _core.PeltoPrivateConfig().ridaBaseUrl +
                            "/task?environment=" + std::string(RidaEnvironment) + "&language=" + QueryValue(language) +
                            "&gameId=" + QueryValue(config.GameId()) +
                            "&platformId=" + QueryValue(config.PlatformId()) + "&userId=" + QueryValue(userId);
    const auto result =
        co_await Backend::Send(_core, {.method = "GET", .uri = uri, .timeout = _taskFetchTimeout, .silent = true});
    const Dynamic reply = Json::Parse(result.downloadedText);

    const std::string& status = reply.At("status").AsString();
    if (status == "banned") {
        // MayRequestTask reads this flag, so later requests are refused without asking the
        // partner.
        _core.UserPrefs().SetPlayerCannotCompleteJobs(true);
    } else if (status == "started") {
        if (std::optional<RidaServiceData> task = RidaServiceData::CreateAndParseJobs(userId, reply, requestTime)) {
            // The task must be in place before BuildPages, which reads its jobs through
            // _currentTask.
            _currentTask = std::make_shared<RidaServiceData>(std::move(*task));
            _wizardController.OpenWizard(BuildPages(metadata));
            _rewardCallback = std::move(callback);
            _currentTaskState.SetValue(TaskState::TaskLoaded);
            co_return true;
        }
    }
    // Reached after a ban, an unknown status or a task that could not be parsed. The preload begun
    // in RequestRidaTask has to be ended here, as no exception leads to the cleanup there.
    _wizardController.CancelPreload();
    co_return false;
}

std::vector<UI::WizardPagePointer> RidaService::BuildPages(const RidaMetadata& metadata) {
    UI::WizardQueue& queue = _wizardController.WizardQueue();
    std::vector<UI::WizardPagePointer> pages{std::make_shared<UI::RidaStartPageController>(queue, *this, metadata)};
    const std::vector<Model::RidaJobPointer>& jobs = _currentTask->Jobs;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        // Labels count from one: index 2 of five jobs reads as question 3 of 5.
        const std::string label = Tr("rida.question",
            {{"questionNumber", std::to_string(index + 1)}, {"totalQuestions", std::to_string(jobs.size())}});
        std::shared_ptr<UI::RidaQuestionPageController> page;
        if (auto question = std::dynamic_pointer_cast<Model::RidaBooleanJob>(jobs[index])) {
            // The page gets the same job object that the task holds, so what is written to it
            // shows up in CollateResults without copying back.
            page = std::make_shared<UI::RidaImagePageController>(queue, question, label, _imageFetchTimeout);
        } else if (auto number = std::dynamic_pointer_cast<Model::RidaNumberJob>(jobs[index])) {
            page = std::make_shared<UI::RidaNumberEntryPageController>(queue, number, label, _imageFetchTimeout);
        }
        if (!page) continue;
        page->LoadSprite();
        pages.push_back(page);
    }
    pages.push_back(std::make_shared<UI::RidaFinishPageController>(queue, *this, metadata));
    return pages;
}

void RidaService::TaskHasStarted(DateTime time) {
    if (!_currentTask) return;
    // The time is set before the state, so a subscriber that hears TaskStarted can already read
    // it.
    _currentTask->TaskStarted = time;
    _currentTaskState.SetValue(TaskState::TaskStarted);
}

Task<> RidaService::TaskHasFinished(DateTime time, bool fullyCompleted, std::string questionId) {
    // A task is reported once: a page that is still closing cannot send it again.
    const std::shared_ptr<RidaServiceData> task = _currentTask;
    // A default DateTime in TaskFinished marks a task that has not been reported yet.
    if (!task || task->TaskFinished != DateTime{}) co_return;
    // Stamped before the first co_await, so a second call made while the report is being sent
    // returns at the check above.
    task->TaskFinished = time;

    // For a fully answered task, a verdict of "completed" gives success and another verdict gives
    // failure, while an exception in sending or parsing still gives success.
    TaskState outcome = TaskState::TaskFailure;
    try {
        const Dynamic report = task->CollateResults(fullyCompleted, questionId)->ToJson();
        const std::string uri = _core.PeltoPrivateConfig().ridaBaseUrl + "/complete";
        const auto result = co_await Backend::Send(_core, {.uri = uri, .body = report});
        const auto verdict = Model::FinishRidaResult::FromJson(Json::Parse(result.downloadedText));
        if (verdict.status == "completed") outcome = TaskState::TaskSuccess;
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& failure) {
        OLog::Error(std::string("Failed to finish Rida task: ") + failure.what());
        // The answers were all given, so the player keeps the reward; a cancelled task earns none, sent or not.
        outcome = fullyCompleted ? TaskState::TaskSuccess : TaskState::TaskFailure;
    }
    // The verdict of a task that has since been replaced is not the new one's.
    if (_currentTask == task) _currentTaskState.SetValue(outcome);
}

void RidaService::ClearTask() {
    // The state changes while _currentTask is still set, so a subscriber hearing NoTask can still
    // look at the task being dropped.
    _currentTaskState.SetValue(TaskState::NoTask);
    _currentTask.reset();
}

void RidaService::StateChanged(TaskState state) {
    // The start and load states carry no outcome, and calling an empty std::function would throw.
    if (!_rewardCallback || (state != TaskState::TaskSuccess && state != TaskState::TaskFailure)) return;
    // A copy is called because the callback may lead to _rewardCallback being replaced, which
    // would destroy the function while it runs.
    const RidaRewardCallback callback = _rewardCallback;
    callback(state == TaskState::TaskSuccess);
}

void RidaService::CancelRidaTask(const UI::WizardPagePointer& page) {
    const TaskState state = _currentTaskState.Value();
    // Once the outcome is known there is nothing left to lose, so the wizard closes without
    // asking.
    if (state == TaskState::TaskSuccess || state == TaskState::TaskFailure) return _wizardController.CloseWizard();
    // On the finish page a verdict may still be pending; closing does not clear the task, so its
    // outcome can still reach the callback.
    if (std::dynamic_pointer_cast<UI::RidaFinishPageController>(page)) return _wizardController.CloseWizard();
    UI::Popups::ShowAlert(_core.PopupsStack(), {
                                                   .Title = Tr("rida.exit_title"),
                                                   .Description = Tr("rida.exit_message"),
                                                   .PrimaryButtonTitle = Tr("rida.exit"),
                                                   .PrimaryAction = [this, page] { ExitConfirmed(page); },
                                                   .SecondaryButtonTitle = Tr("rida.continue"),
                                               });
}

void RidaService::ExitConfirmed(const UI::WizardPagePointer& page) {
    if (std::dynamic_pointer_cast<UI::RidaStartPageController>(page)) {
        // No question has been reached, so the task is dropped without a report to the partner and
        // without calling the reward callback.
        ClearTask();
    } else if (const auto question = std::dynamic_pointer_cast<UI::RidaQuestionPageController>(page)) {
        // The report names the question where the player stopped. It is not awaited, so the wizard
        // closes without waiting for the verdict.
        TaskHasFinished(TimeUtility::TimeNow(), false, question->JobId());
    } else {
        OLog::Error("Invalid rida page type");
    }
    // Closing happens for an unexpected page too, so the player is not held in the wizard.
    _wizardController.CloseWizard();
}

} // namespace Orvak::Pelto::Rida
