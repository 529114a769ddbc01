#pragma once

#include "Base/Event.h"
#include "Base/Task.h"
#include "Pelto/Reactive/Subscription.h"
#include "Pelto/UI/Progress/ProgressType.h"

#include <memory>
#include <string>

namespace Orvak::Pelto {
class IPeltoEventsPlugin;
class PeltoCore;
class PeltoServices;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI {

class ForceUpdateController;
class LaunchWizardController;
class PrivacyController;
class ProgressController;
class SignInController;

/// Runs the SDK's start-up as three jobs: "check_dependencies", "sign_in" and "initialize". Between them it may wait on
/// a panel for the player. A step that fails ends the start-up at the fatal-error alert.
class LoadingController final : public std::enable_shared_from_this<LoadingController> {
public:
    enum class PanelType { Progress, SignIn, ForceUpdate, Privacy, LaunchWizard };
    using ProgressType = UI::ProgressType;

    /// The plug-in may be null.
    LoadingController(PeltoCore& core, PeltoServices& services, std::shared_ptr<IPeltoEventsPlugin> eventsPlugin);

    [[nodiscard]] PanelType CurrentPanel() const { return _currentPanel; }
    [[nodiscard]] const std::shared_ptr<UI::ProgressController>& ProgressController() const { return _progress; }
    [[nodiscard]] const std::shared_ptr<UI::SignInController>& SignInController() const { return _signIn; }
    [[nodiscard]] const std::shared_ptr<UI::ForceUpdateController>& ForceUpdateController() const {
        return _forceUpdate;
    }
    [[nodiscard]] const std::shared_ptr<UI::PrivacyController>& PrivacyController() const { return _privacy; }
    /// Its closing launches the game. The start-up itself never opens it.
    [[nodiscard]] const std::shared_ptr<UI::LaunchWizardController>& LaunchWizardController() const {
        return _launchWizard;
    }

    /// Begins the start-up.
    void OnAwake();

private:
    /// The job keeps this controller alive, for the last one unloads the scene that owns it.
    [[nodiscard]] std::function<Task<>()> AsJob(Task<> (LoadingController::*body)());
    void ScheduleSignInJob();
    void ScheduleInitializeJob();

    Task<> CheckDependencies();
    Task<> SignIn();
    Task<> Initialize();

    Task<> PerformInitialize();
    void SetupAnalytics(const std::string& userId);
    void SetupCloudMessaging();
    void SetupDatabaseReferences();
    Task<> GenerateProfileIfNeeded(std::string bearerToken, std::string installationId);
    void LaunchGame();
    void OpenInitialGameScene();
    void SetProgress(ProgressType step);

    PeltoCore& _core;
    PeltoServices& _services;
    std::shared_ptr<IPeltoEventsPlugin> _eventsPlugin;
    PanelType _currentPanel = PanelType::Progress;

    std::shared_ptr<UI::ProgressController> _progress;
    std::shared_ptr<UI::SignInController> _signIn;
    std::shared_ptr<UI::ForceUpdateController> _forceUpdate;
    std::shared_ptr<UI::PrivacyController> _privacy;
    std::shared_ptr<UI::LaunchWizardController> _launchWizard;
    Connection _signedIn;
    Connection _privacyAnswered;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI
