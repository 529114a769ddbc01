/*
 * Takes the app from launch to the first game scene. OnAwake runs the dependency job, which leads
 * to the sign-in job and then to the initialise job; each is scheduled by the one before or, where
 * the player must act first, by an event from a panel's controller. The jobs share the current
 * panel, which LoadingCanvas reads, and the progress step. Their order matters: remote config and
 * the auth state come before initialising, and the database references and the profile before the
 * waits for snapshots. LaunchGame ends the sequence by loading the scene named in the config.
 */
#include "Pelto/UI/Loading/LoadingController.h"

#include "Base/Text.h"
#include "Engine/Scene/Scene.h"
#include "Pelto/Account/AccountService.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Betting/BettingService.h"
#include "Pelto/Boosts/CloudBoosts.h"
#include "Pelto/Claim/ClaimService.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Core/BootupAppChecker.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/RemoteConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/IPeltoEventsPlugin.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Service/CloudMessagingService.h"
#include "Pelto/Service/NostrService.h"
#include "Pelto/Service/ReferralService.h"
#include "Pelto/Service/ScoreService.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/Storage/StorageService.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Loading/ForceUpdateController.h"
#include "Pelto/UI/Loading/LaunchWizard/LaunchWizardController.h"
#include "Pelto/UI/Loading/PrivacyController.h"
#include "Pelto/UI/Progress/ProgressController.h"
#include "Pelto/UI/SignIn/SignInController.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::UI {
namespace {

constexpr int MaxTimeZoneOffset = 24;

// Throws unless the status is exactly the one for available dependencies, so the job that awaits
// it goes no further.
Task<> CheckAndFixCloudKitDependencies() {
    const std::string status = co_await Platform::Current().cloud.CheckAndFixDependencies();
    if (status == Platform::ICloudApp::DependenciesAvailable) co_return;
    throw std::runtime_error("Could not resolve all dependencies of the cloud kit: " + status);
}

} // namespace

LoadingController::LoadingController(
    PeltoCore& core, PeltoServices& services, std::shared_ptr<IPeltoEventsPlugin> eventsPlugin)
    : _core(core),
      _services(services),
      _eventsPlugin(std::move(eventsPlugin)),
      _progress(std::make_shared<UI::ProgressController>(core.PeltoConfig())),
      _signIn(std::make_shared<UI::SignInController>(core)),
      _forceUpdate(std::make_shared<UI::ForceUpdateController>(core.PeltoConfig())),
      _privacy(std::make_shared<UI::PrivacyController>(core.PeltoConfig(), core.UserPrefs())),
      _launchWizard(std::make_shared<UI::LaunchWizardController>()) {
    // The handlers capture a plain this: shared_from_this would throw std::bad_weak_ptr in a
    // constructor, and a shared pointer stored in an object that this controller owns would make a
    // cycle.
    _signedIn = _signIn->OnSignedIn.Connect([this] { ScheduleInitializeJob(); });
    _privacyAnswered = _privacy->OnPrivacyPolicyComplete.Connect([this] { ScheduleSignInJob(); });
    _launchWizard->WizardHasClosedTrigger().Subscribe([this] { LaunchGame(); }).AddTo(_subscriptionGroup);
}

void LoadingController::OnAwake() {
    SetProgress(ProgressType::Start);
    _core.JobRunner().Run("check_dependencies", AsJob(&LoadingController::CheckDependencies));
}

// A member coroutine keeps only a raw this across its waits, so the bound shared_ptr is what holds
// the controller for as long as the function itself is kept. The controller must already be owned
// by a shared_ptr when this is called, or std::bad_weak_ptr is thrown.
std::function<Task<>()> LoadingController::AsJob(Task<> (LoadingController::*body)()) {
    return std::bind_front(body, shared_from_this());
}

void LoadingController::ScheduleSignInJob() {
    _core.JobRunner().Schedule("sign_in", AsJob(&LoadingController::SignIn));
}

void LoadingController::ScheduleInitializeJob() {
    _core.JobRunner().Schedule("initialize", AsJob(&LoadingController::Initialize));
}

Task<> LoadingController::CheckDependencies() {
    SetProgress(ProgressType::CloudKitDependencies);
    co_await CheckAndFixCloudKitDependencies();
    // A link that opened the app before the player signed in is kept until it can be claimed.
    _services.ReferralService().StartObservingDynamicLinks();

    SetProgress(ProgressType::StorageService);
    co_await _services.StorageService().Setup();

    SetProgress(ProgressType::BootupChecks);
    // True stops the start-up here: the update panel shows, and no further job is scheduled.
    if (co_await _services.BootupAppChecker().PerformBootupChecks()) {
        _currentPanel = PanelType::ForceUpdate;
        co_return;
    }
    _core.AuthControl().SetupSignInProviders(_core.PeltoConfig(), _core.PeltoPrivateConfig());

    SetProgress(ProgressType::Tracking);
    // The sign-in job comes next either way: at once if the question was put before, otherwise
    // when OnPrivacyPolicyComplete fires.
    if (_privacy->PrivacyPolicyAsked()) {
        ScheduleSignInJob();
    } else {
        _currentPanel = PanelType::Privacy;
    }
}

Task<> LoadingController::SignIn() {
    SetProgress(ProgressType::RemoteConfig);
    co_await _core.RemoteConfig().Fetch();

    SetProgress(ProgressType::RemoteConfigRefresh);
    co_await _core.AuthControl().DetermineAuthState();
    const Auth::UserWrapper& user = _core.AuthControl().User();
    // A player who is still signed in skips the sign-in panel. Otherwise this job ends here, and
    // OnSignedIn schedules the next one.
    if (user.IsValid() && user.IsSignedIn()) {
        ScheduleInitializeJob();
    } else {
        _currentPanel = PanelType::SignIn;
    }
}

Task<> LoadingController::Initialize() {
    co_await PerformInitialize();
    const bool hasBank = _services.EsportsService().EsportsBank().Value().IsInitialized;
    // Needs both conditions: a game with avatars whose bank is already initialised skips the call,
    // and so does a game without avatars.
    if (_services.AvatarService().GameHasAvatars().Value() && !hasBank)
        co_await _services.AvatarService().InitInventory();
    // What an earlier run won and the server never heard of goes once this job has ended.
    _services.ScoreService().SubmitKeptScores();
    // Not awaited, like the call above, so the launch does not wait for a result from either.
    _services.EsportsService().FinishKeptRounds();
    LaunchGame();
}

Task<> LoadingController::PerformInitialize() {
    SetProgress(ProgressType::Initialize);
    // Takes over from whichever panel was showing, such as the one for sign-in.
    _currentPanel = PanelType::Progress;
    const std::string userId = _core.AuthControl().User().UserId();
    OLog::Info("Logged as user with userId = " + userId);
    SetupAnalytics(userId);
    SetupCloudMessaging();
    SetupDatabaseReferences();

    SetProgress(ProgressType::InstallationToken);
    const std::string installationId = co_await RemoteConfig::OutputInstallationToken();
    const std::string bearerToken = co_await _core.AuthControl().FetchBearerToken();

    SetProgress(ProgressType::GenerateOrvakId);
    co_await GenerateProfileIfNeeded(bearerToken, installationId);

    SetProgress(ProgressType::Leagues);
    co_await _services.LeagueService().LoadLeaguesConfiguration(bearerToken);
    co_await _services.LeagueService().RequestLeagueData(bearerToken);

    // The profile's node exists only once the backend has been asked to create it, which is why these come later.
    SetProgress(ProgressType::DatabaseSnapshot);
    co_await _services.CloudAccount().WaitForFirstSnapshot();
    co_await _services.CloudProfile().WaitForFirstSnapshot();
    co_await _services.CloudSettings().WaitForFirstSnapshots();

    SetProgress(ProgressType::Nostr);
    co_await _services.NostrService().RefreshNostrPubkey();
    _services.CloudProfile().PingPlayerLocation();

    SetProgress(ProgressType::Referrals);
    // A referral link observed since CheckDependencies can be claimed now that there is a bearer
    // token and a profile.
    co_await _services.ReferralService().TryClaimingReferralCode(bearerToken);

    SetProgress(ProgressType::Avatars);
    co_await _services.AvatarService().RefreshCurrentAvatar(bearerToken);
    co_await _services.AvatarService().AvatarOffers(bearerToken);

    SetProgress(ProgressType::Betting);
    co_await _services.BettingService().InitBoltTiers(bearerToken);
}

void LoadingController::SetupAnalytics(const std::string& userId) {
    // Logs and returns, so a missing ID leaves analytics without one but does not end the
    // start-up.
    if (userId.empty()) return OLog::Error("UserId not set");
    PeltoAnalytics::SetUserId(userId);
}

void LoadingController::SetupCloudMessaging() {
    CloudMessagingService& messaging = _services.CloudMessagingService();
    messaging.Setup();
    UserPrefs& prefs = _core.UserPrefs();
    const std::string askLocation =
        _core.RemoteConfig().GetStringOrEmpty(RemoteConfigData::Keys::NotificationsAskLocation);
    // Asks only when the remote config names the moment after sign-up and the prefs hold no
    // earlier ask. The config was fetched by the sign-in job.
    if (askLocation != RemoteConfigData::NotificationsLocation::AfterSignup || prefs.CloudMessagingAsked()) return;
    // Noted before the question is put, so it counts as asked whatever the answer.
    prefs.SetCloudMessagingAsked(true);
    messaging.AskAboutCloudMessaging(RemoteConfigData::NotificationsLocation::AfterSignup);
}

// Expects a signed-in user. PerformInitialize calls this before it waits for the first snapshots
// of the account, profile and settings.
void LoadingController::SetupDatabaseReferences() {
    const Auth::UserWrapper& user = _core.AuthControl().User();
    const PeltoConfig& config = _core.PeltoConfig();
    _services.CloudAccount().SetupDatabaseReference(user);
    _services.CloudProfile().SetupDatabaseReference(user);
    _services.CloudTournament().SetupDatabaseReferences(config);
    _services.CloudPrizes().SetupDocumentReference();
    _services.CloudBoosts().SetupDatabaseReferences();
    _services.CloudSettings().SetupDatabaseReference(config);
    _services.LeagueService().SetupDatabaseReference();
    _services.SupportedGamesService().SetupDatabaseReferences();
    _services.EsportsService().SetupDatabaseReference();
    _services.BettingService().SetupDatabaseReference();
    _services.AvatarService().SetupDatabaseReference();
}

// The strings come by value because a coroutine copies such parameters into its frame; a reference
// could outlive its string across a co_await.
Task<> LoadingController::GenerateProfileIfNeeded(std::string bearerToken, std::string installationId) {
    Account::AccountService& accounts = _services.AccountService();
    const auto profile = co_await accounts.CheckProfile(bearerToken);
    if (!profile.initialised) {
        // This does not refresh profile, so the comparison below uses the values from before the
        // creation.
        const auto created = co_await accounts.InitialiseProfile(bearerToken);
        OLog::Info("Just generated ORVAK ID: " + created.orvakId);
    }

    const std::string language = Text::ToLower(UtilityPlugin::DeviceLanguageCode());
    // Clamped before it is compared, because the clamped value is what is sent: a reported 30
    // becomes 24 and matches a stored 24.
    const int offset =
        std::clamp(TimeUtility::TimeZoneOffset(TimeUtility::TimeNow()), -MaxTimeZoneOffset, MaxTimeZoneOffset);
    // One difference is enough to send all three values: with the same language and ID, a stored
    // offset of 1 against 2 now gives false and one update.
    const bool isCurrent = profile.deviceLanguage == language && profile.installationId == installationId &&
                           profile.timeZoneOffset == offset;
    if (!isCurrent) co_await accounts.UpdateProfile(bearerToken, language, installationId, offset);
}

// Reached at the end of Initialize and when the launch wizard closes. The plug-in is told before
// the scene loads, since loading unloads the scene that owns this controller.
void LoadingController::LaunchGame() {
    const std::vector<std::string> installedGames = SupportedGamesService::InstalledGameNames();
    const std::int64_t unclaimedSats = _services.CloudPrizes().UnclaimedSatsSnapshot();
    AnalyticsManager::LogPeltoInitialize(installedGames, Claim::ClaimService::HasSupportedWallet(),
        Claim::ClaimService::HasLightningWallet(), _core.UserPrefs().CloudMessagingEnabled(), unclaimedSats);
    SetProgress(ProgressType::Complete);
    if (_eventsPlugin) _eventsPlugin->OnLoadingCompleted();
    OpenInitialGameScene();
}

void LoadingController::OpenInitialGameScene() {
    Engine::Scene::Current().Load(_core.PeltoConfig().initialGameSceneName);
}

void LoadingController::SetProgress(ProgressType step) {
    _progress->SetProgress(step);
}

} // namespace Orvak::Pelto::UI
