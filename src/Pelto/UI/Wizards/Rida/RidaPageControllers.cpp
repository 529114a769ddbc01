/*
 * Runs the pages of a task, from the start page through the picture questions to the result. Each
 * controller publishes values for its page to bind to and moves the wizard on through MoveToNext
 * or CancelWizard. A question's picture may arrive before or after its page shows, so a failure is
 * remembered and acted on at whichever of the two comes later. Answers, times and errors are
 * written into the shared job, while the start and finish pages report to the service.
 */
#include "Pelto/UI/Wizards/Rida/RidaPageControllers.h"

#include "Base/Text.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Service/WebUtility.h"
#include "Pelto/UI/Wizards/WizardQueue.h"

#include <charconv>

namespace Orvak::Pelto::UI {
namespace {

using TaskState = Rida::RidaService::TaskState;

std::string TicketCount(const Rida::RidaService::RidaMetadata& metadata) {
    return Text::Thousands(metadata.missedTickets);
}

/// Downloads for a page that may be gone by the time the picture comes.
Task<> LoadSpriteInto(std::weak_ptr<WizardPageControllerBase> page, std::string url, int timeout) {
    const auto loaded = co_await RidaQuestionPageController::LoadSpriteAsync(std::move(url), timeout);
    const auto question = std::static_pointer_cast<RidaQuestionPageController>(page.lock());
    if (!question) co_return;
    if (loaded.sprite) {
        question->SetSprite(loaded.sprite, loaded.error);
    } else {
        question->SetPageState(RidaPageControllerBase::RidaPageState::SpriteFailure, loaded.error);
    }
}

} // namespace

RidaStartPageController::RidaStartPageController(
    UI::WizardQueue& queue, Rida::RidaService& service, const Rida::RidaService::RidaMetadata& metadata)
    : RidaPageControllerBase(queue, 0),
      _service(service),
      _pageTitle(Tr("rida.start_page_title", {{"ticketCount", TicketCount(metadata)}})),
      _pageMessage(Tr("rida.start_page_message")) {
    _headerController.CloseButtonTrigger().Subscribe([this] { CancelWizard(); }).AddTo(_subscriptionGroup);
}

void RidaStartPageController::PageHasShown() {
    _service.TaskHasStarted(TimeUtility::TimeNow());
}

// The description is read through the member _job, as the parameter has been moved from by then.
// This depends on _job being declared before _jobDescription.
RidaQuestionPageController::RidaQuestionPageController(
    UI::WizardQueue& queue, std::shared_ptr<Rida::Model::RidaJob> job, std::string label, int imageFetchTimeout)
    : RidaPageControllerBase(queue, 0),
      _job(std::move(job)),
      _imageFetchTimeout(imageFetchTimeout),
      _jobLabel(std::move(label)),
      _jobDescription(_job->Description) {
    _headerController.CloseButtonTrigger().Subscribe([this] { CancelWizard(); }).AddTo(_subscriptionGroup);
}

Task<RidaQuestionPageController::LoadedSprite> RidaQuestionPageController::LoadSpriteAsync(
    std::string url, int timeout) {
    const WebUtility::RemoteTexture texture = co_await WebUtility::GetRemoteTexture(std::move(url), timeout);
    co_return LoadedSprite{.sprite = texture.texture, .error = texture.error};
}

// The task is not awaited; its outcome comes back through SetSprite or SetPageState. The page must
// already be owned by a shared_ptr, since otherwise weak_from_this is empty and the result is
// dropped.
void RidaQuestionPageController::LoadSprite() {
    LoadSpriteInto(weak_from_this(), _job->MediaUrl, _imageFetchTimeout);
}

IReadableData<bool> RidaQuestionPageController::HasLoadedImage() const {
    return _jobSprite.Map([](const Engine::Sprite& sprite) { return static_cast<bool>(sprite); });
}

// _hasShown has to be set before the check, because SkipJob does nothing without it. The start
// time comes first, so that a job skipped here has one too.
void RidaQuestionPageController::PageHasShown() {
    _job->JobStarted = TimeUtility::TimeNow();
    _hasShown = true;
    CheckJobOnShow();
    if (_pageState == RidaPageState::SpriteFailure) SkipJob(_cachedError);
}

void RidaQuestionPageController::SetSprite(Engine::Sprite sprite, std::string error) {
    _jobSprite.SetValue(std::move(sprite));
    SetPageState(RidaPageState::SpriteSuccess, std::move(error));
}

// A failure skips the job at once only while the page is showing. If it comes earlier, the state
// and the error are kept and PageHasShown does the skipping.
void RidaQuestionPageController::SetPageState(RidaPageState state, std::string error) {
    _pageState = state;
    _cachedError = std::move(error);
    if (state == RidaPageState::SpriteFailure && IsShowing()) SkipJob(_cachedError);
}

void RidaQuestionPageController::SkipJob(std::string error) {
    if (!_hasShown) return;
    _job->Error = std::move(error);
    FinishJob();
}

// _hasLeft is set only by FinishJob, so the comparison with the queue's current page covers a page
// that stopped being current without finishing its job.
bool RidaQuestionPageController::IsShowing() const {
    return _hasShown && !_hasLeft && WizardQueue().CurrentPageController().get() == this;
}

// The exchange sets the flag and tests its old value in one step, so MoveToNext runs at most once
// for a page. The flag is up before the move, so IsShowing is already false for anything the move
// sets off.
void RidaQuestionPageController::FinishJob() {
    _job->JobFinished = TimeUtility::TimeNow();
    if (std::exchange(_hasLeft, true)) return;
    MoveToNext();
}

// ExpiresIn is compared as a point in time, not a duration. A job that expires exactly now is
// still asked.
void RidaImagePageController::CheckJobOnShow() {
    const DateTime now = TimeUtility::TimeNow();
    if (_job->ExpiresIn >= now) return;
    SkipJob(fmt::format(
        "SkipJob, expired! _ridaJob.ExpiresIn {0} < utcNow {1}", FormatIso(_job->ExpiresIn), FormatIso(now)));
}

// The cast holds because the constructor accepts only a RidaBooleanJob. A second tap is ignored,
// as the first one has set _hasLeft.
void RidaImagePageController::SubmitBooleanData(bool answer) {
    if (!IsShowing()) return;
    static_cast<Rida::Model::RidaBooleanJob&>(*_job).Answer = answer;
    FinishJob();
}

// The job is copied to the base rather than moved, since its unit is still read for the
// placeholder afterwards.
RidaNumberEntryPageController::RidaNumberEntryPageController(
    UI::WizardQueue& queue, std::shared_ptr<Rida::Model::RidaNumberJob> job, std::string label, int imageFetchTimeout)
    : RidaQuestionPageController(queue, job, std::move(label), imageFetchTimeout),
      _numberInputPlaceholder(Tr("rida.number_entry_page_unit", {{"unit", job->Unit}})) {}

std::optional<int> RidaNumberEntryPageController::ParseInput(std::string_view text) {
    const std::string trimmed = Text::Trim(text);
    std::string_view digits = trimmed;
    // from_chars accepts a minus but no plus, so the plus is taken off by hand: "+5" gives 5.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    // The two strings differ only if a plus was removed, so "+-5" is refused while "-5" goes on
    // and gives -5.
    if (digits.empty() || (digits != trimmed && digits.starts_with('-'))) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must reach the end of the text, so "12a" yields nothing. A number too large for an
    // int is reported as an error and yields nothing either.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

IReadableData<bool> RidaNumberEntryPageController::CanSubmit() const {
    return MappedReadableData([](const Engine::Sprite& sprite, bool isValid) { return sprite && isValid; }, JobSprite(),
        IReadableData<bool>(_hasValidInput));
}

// A negative number parses but does not count as valid: "-5" gives false, "0" gives true.
void RidaNumberEntryPageController::ValidateInput(std::string_view text) {
    const std::optional<int> number = ParseInput(text);
    _hasValidInput.SetValue(number && *number >= 0);
}

void RidaNumberEntryPageController::SubmitNumberData(int answer) {
    if (!IsShowing()) return;
    static_cast<Rida::Model::RidaNumberJob&>(*_job).Answer = answer;
    FinishJob();
}

// The metadata is copied into the page because the ticket count is needed again when the verdict
// arrives, long after construction.
RidaFinishPageController::RidaFinishPageController(
    UI::WizardQueue& queue, Rida::RidaService& service, const Rida::RidaService::RidaMetadata& metadata)
    : RidaPageControllerBase(queue, 0),
      _service(service),
      _metadata(metadata),
      _pageTitle(Tr("rida.finish_page_title")),
      _pageMessage(Tr("rida.finish_page_message")) {
    _headerController.CloseButtonTrigger().Subscribe([this] { CancelWizard(); }).AddTo(_subscriptionGroup);
    _service.CurrentTaskState()
        .DistinctUntilChanged()
        .Subscribe([this](TaskState state) { TaskStateChanged(state); })
        .AddTo(_subscriptionGroup);
}

// The constructor has already subscribed to the task state, so a verdict that follows at once is
// not missed.
void RidaFinishPageController::PageAboutToShow() {
    _service.TaskHasFinished(TimeUtility::TimeNow(), true, {});
}

void RidaFinishPageController::TaskStateChanged(TaskState state) {
    if (state == TaskState::TaskFailure) {
        _pageTitle.SetValue(Tr("rida.task_failure_title"));
        _pageMessage.SetValue(Tr("rida.task_failure_message"));
        _finishResult.SetValue(Result::Failure);
        _animation.Forward();
    } else if (state == TaskState::TaskSuccess) {
        _pageTitle.SetValue(Tr("rida.task_success_title"));
        _pageMessage.SetValue(Tr("rida.task_success_message", {{"ticketCount", TicketCount(_metadata)}}));
        _finishResult.SetValue(Result::Success);
        _animation.Forward();
    }
    // Runs for every state, so one that is not a verdict closes the way out again.
    _canCloseWizard.SetValue(state == TaskState::TaskSuccess || state == TaskState::TaskFailure);
}

} // namespace Orvak::Pelto::UI
