#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Rida/Model/RidaServiceData.h"
#include "Pelto/Rida/RidaService.h"
#include "Pelto/UI/Particles/ParticleEngine.h"
#include "Pelto/UI/Wizards/WizardPageControllerBase.h"

namespace Orvak::Pelto::UI {

/// The bar at the top of every page of a task, whose close button asks to leave it.
class RidaPageHeaderController final {
public:
    [[nodiscard]] IObservable<VoidObject> CloseButtonTrigger() const { return _closeButtonTrigger; }
    void CloseButtonTapped() { _closeButtonTrigger.Emit(); }

private:
    PublishSubject<VoidObject> _closeButtonTrigger;
};

/// Tells the player what the task wins, and starts its clock once it has been seen.
class RidaStartPageController final : public RidaPageControllerBase {
public:
    RidaStartPageController(
        UI::WizardQueue& queue, Rida::RidaService& service, const Rida::RidaService::RidaMetadata& metadata);

    void PageAboutToShow() override { _animation.Forward(); }
    void PageHasShown() override;

    [[nodiscard]] RidaPageHeaderController& HeaderController() { return _headerController; }
    [[nodiscard]] AnimationController& Animation() { return _animation; }
    [[nodiscard]] UI::ParticleEngineController& ParticleEngineController() { return _particles; }
    [[nodiscard]] IReadableData<std::string> PageTitle() const { return _pageTitle; }
    [[nodiscard]] IReadableData<std::string> PageMessage() const { return _pageMessage; }
    void StartButtonTapped() { MoveToNext(); }

private:
    RidaPageHeaderController _headerController;
    AnimationController _animation{0, 0.9f, 0.4f};
    UI::ParticleEngineController _particles{_animation};
    Rida::RidaService& _service;
    Variable<std::string> _pageTitle;
    Variable<std::string> _pageMessage;
    SubscriptionGroup _subscriptionGroup;
};

/// What the two kinds of question have in common: a picture that downloads as soon as the task opens, and a job that
/// is answered once or skipped once.
class RidaQuestionPageController : public RidaPageControllerBase {
public:
    struct LoadedSprite {
        Engine::Sprite sprite; ///< Null after a failure.
        std::string error;
    };

    /// Never fails: a picture that cannot be had within the time-out, in seconds, yields the reason.
    static Task<LoadedSprite> LoadSpriteAsync(std::string url, int timeout);

    /// Begins the download. The page is not kept alive for it.
    void LoadSprite();
    void PageHasShown() override;

    [[nodiscard]] RidaPageHeaderController& HeaderController() { return _headerController; }
    [[nodiscard]] IReadableData<Engine::Sprite> JobSprite() const { return _jobSprite; }
    [[nodiscard]] IReadableData<bool> HasLoadedImage() const;
    [[nodiscard]] IReadableData<std::string> JobLabel() const { return _jobLabel; }
    [[nodiscard]] IReadableData<std::string> JobDescription() const { return _jobDescription; }
    [[nodiscard]] const std::string& JobId() const { return _job->Identifier; }
    [[nodiscard]] RidaPageState PageState() const { return _pageState; }

    void SetSprite(Engine::Sprite sprite, std::string error);
    void SetPageState(RidaPageState state, std::string error);
    /// Gives the job up with that reason and moves on.
    void SkipJob(std::string error);

protected:
    RidaQuestionPageController(
        UI::WizardQueue& queue, std::shared_ptr<Rida::Model::RidaJob> job, std::string label, int imageFetchTimeout);

    /// False before the page shows and once it has been left, so that a late answer or picture changes nothing.
    [[nodiscard]] bool IsShowing() const;
    /// Stamps the job's end and leaves the page.
    void FinishJob();
    /// The page's own check when it shows, before a failed picture is acted on.
    virtual void CheckJobOnShow() {}

    std::shared_ptr<Rida::Model::RidaJob> _job;

private:
    RidaPageHeaderController _headerController;
    int _imageFetchTimeout;
    Variable<Engine::Sprite> _jobSprite;
    Variable<std::string> _jobLabel;
    Variable<std::string> _jobDescription;
    bool _hasShown = false;
    bool _hasLeft = false;
    RidaPageState _pageState = RidaPageState::SpriteLoading;
    std::string _cachedError;
    SubscriptionGroup _subscriptionGroup;
};

/// A yes-or-no question about a picture.
class RidaImagePageController final : public RidaQuestionPageController {
public:
    RidaImagePageController(UI::WizardQueue& queue, std::shared_ptr<Rida::Model::RidaBooleanJob> job, std::string label,
        int imageFetchTimeout)
        : RidaQuestionPageController(queue, std::move(job), std::move(label), imageFetchTimeout) {}

    void SubmitBooleanData(bool answer);

private:
    void CheckJobOnShow() override;
};

/// A whole number, of at least zero, about a picture.
class RidaNumberEntryPageController final : public RidaQuestionPageController {
public:
    RidaNumberEntryPageController(UI::WizardQueue& queue, std::shared_ptr<Rida::Model::RidaNumberJob> job,
        std::string label, int imageFetchTimeout);

    /// A signed whole number with white space around it, or nothing.
    static std::optional<int> ParseInput(std::string_view text);
    static int ParseResult(std::string_view text) { return ParseInput(text).value_or(0); }

    [[nodiscard]] IReadableData<std::string> NumberInputPlaceholder() const { return _numberInputPlaceholder; }
    [[nodiscard]] IReadableData<bool> CanSubmit() const;
    void ValidateInput(std::string_view text);
    void SubmitNumberData(int answer);

private:
    Variable<std::string> _numberInputPlaceholder;
    Variable<bool> _hasValidInput{false};
};

/// Sends the answers as it shows, and waits for the partner's verdict.
class RidaFinishPageController final : public RidaPageControllerBase {
public:
    enum class Result { Waiting, Success, Failure };

    RidaFinishPageController(
        UI::WizardQueue& queue, Rida::RidaService& service, const Rida::RidaService::RidaMetadata& metadata);

    void PageAboutToShow() override;

    [[nodiscard]] RidaPageHeaderController& HeaderController() { return _headerController; }
    [[nodiscard]] AnimationController& Animation() { return _animation; }
    [[nodiscard]] UI::ParticleEngineController& SuccessParticleEngineController() { return _successParticles; }
    [[nodiscard]] UI::ParticleEngineController& FailureParticleEngineController() { return _failureParticles; }
    [[nodiscard]] IReadableData<std::string> PageTitle() const { return _pageTitle; }
    [[nodiscard]] IReadableData<std::string> PageMessage() const { return _pageMessage; }
    [[nodiscard]] IReadableData<Result> FinishResult() const { return _finishResult; }
    [[nodiscard]] IReadableData<bool> CanCloseWizard() const { return _canCloseWizard; }
    void FinishButtonTapped() { MoveToNext(); }

private:
    void TaskStateChanged(Rida::RidaService::TaskState state);

    RidaPageHeaderController _headerController;
    AnimationController _animation{0, 0.9f, 0.4f};
    UI::ParticleEngineController _successParticles{_animation};
    UI::ParticleEngineController _failureParticles{_animation};
    Rida::RidaService& _service;
    Rida::RidaService::RidaMetadata _metadata;
    Variable<std::string> _pageTitle;
    Variable<std::string> _pageMessage;
    Variable<Result> _finishResult{Result::Waiting};
    Variable<bool> _canCloseWizard{false};
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI
