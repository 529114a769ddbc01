/*
 * Builds the SDK on first use, owns its object graph and routes calls from the game and engine
 * into it. `Instance` goes through `LazyInstance`, which keeps either the finished SDK or the
 * exception that stopped it. Most methods forward to a core part, a service or a UI controller
 * held in `Members`. Each frame, `Update` settles the back key, then advances the tickers and the
 * avatar service. The two public events live outside the instance, so they can be subscribed to
 * beforehand.
 */
#include "Pelto/PeltoSDK.h"

#include "Base/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Time.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Claim/ClaimService.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TickerProvider.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Notifications/LocalNotificationControl.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Review/ReviewService.h"
#include "Pelto/Service/CloudMessagingService.h"
#include "Pelto/Service/NoConnectionHandler.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Alerts/NoConnectionController.h"
#include "Pelto/UI/Arcade/ArcadeController.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Game/GameBarController.h"
#include "Pelto/UI/Game/GameCanvasController.h"
#include "Pelto/UI/Interstitials/InterstitialService.h"
#include "Pelto/UI/Loading/LoadingController.h"
#include "Pelto/UI/OverlayController.h"
#include "Pelto/UI/Widgets/WorkIndicatorController.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

namespace {

/// Apart from the instance, so that listening does not build the SDK.
struct StaticEvents {
    Event<bool> visibilityChanged;
    Event<> navigateBack;
};

} // namespace

/// Each member receives only what stands above it.
struct PeltoSDK::Members {
    Platform::ICloudApp& app = Platform::Current().cloud;
    // Null until `SetPeltoEventsPlugin` accepts a plugin.
    std::shared_ptr<IPeltoEventsPlugin> eventsPlugin;
    // Holds what the top bar shows. `gameBar` below receives the variable itself, so the mode
    // setters change the bar by setting a value here.
    Variable<UI::Game::BarContentPointer> barContent{UI::Game::NormalOrvakBarContent::CreateContent()};
    // Shared by two users below: the core's request dispatcher and the `noConnection` controller.
    // It must therefore stand above both.
    NoConnectionHandler noConnectionHandler;
    PeltoCore core{app, noConnectionHandler};
    PeltoServices services{app, core};
    UI::Arcade::ArcadeFactoryStack arcadeStack{core, services};
    UI::Arcade::ArcadeController arcade{arcadeStack};
    // Uses the static event rather than `Instance()`, which would throw if the arcade raised its
    // event during the build. Standing below `arcade`, the connection is destroyed before it.
    Connection visibilityConnection =
        arcade.OnArcadeVisibilityChanged.Connect([](bool visible) { OnPeltoVisibilityChanged()(visible); });
    UI::Widgets::WorkIndicatorController workIndicator{core.WorksInProgress()};
    UI::Alerts::NoConnectionController noConnection{noConnectionHandler};
    UI::OverlayController overlay{core, services, arcade, noConnection, workIndicator};
    UI::Game::GameBarController gameBar{core, services, barContent, arcade.Visible()};
    UI::GameCanvasController gameCanvas{gameBar};
};

// Records the result of the single build attempt. After the constructor returns, exactly one of
// `sdk` and `failure` is set.
struct PeltoSDK::LazyInstance {
    LazyInstance() {
        // The exchange marks the attempt before the build starts and returns the earlier mark. The
        // first constructor reads false and goes on. If a part being built calls
        // `PeltoSDK::Instance()` and so starts a second `LazyInstance`, that one reads true and
        // throws instead of recursing. The throw stands outside the `try`, so it reaches that
        // part; unless handled there, it ends the outer build and is stored as its failure.
        if (std::exchange(Runtime::Current().Singleton<Attempt>().made, true)) {
            throw std::logic_error("The SDK was used while it was being built or torn down.");
        }
        try {
            // Uses `new` because the constructor is private: this nested struct may call it, but
            // `std::make_unique` may not.
            sdk.reset(new PeltoSDK());
        } catch (...) {
            // Storing the exception lets this constructor finish, so the failed attempt is
            // remembered and not repeated.
            failure = std::current_exception();
        }
    }

    // Kept as a singleton of its own, since a flag inside `LazyInstance` would start as false in
    // each new object.
    struct Attempt {
        bool made = false;
    };

    std::unique_ptr<PeltoSDK> sdk;
    std::exception_ptr failure;
};

PeltoSDK::PeltoSDK() : _members(std::make_unique<Members>()) {}

PeltoSDK::~PeltoSDK() = default;

PeltoSDK& PeltoSDK::Instance() {
    const LazyInstance& lazy = Runtime::Current().Singleton<LazyInstance>();
    // Rethrows the stored exception on each call after a failed build, so the pointer below is not
    // null when it is dereferenced.
    if (lazy.failure) std::rethrow_exception(lazy.failure);
    return *lazy.sdk;
}

Event<bool>& PeltoSDK::OnPeltoVisibilityChanged() {
    return Runtime::Current().Singleton<StaticEvents>().visibilityChanged;
}

Event<>& PeltoSDK::OnRequestNavigateBack() {
    return Runtime::Current().Singleton<StaticEvents>().navigateBack;
}

PeltoCore& PeltoSDK::Core() const {
    return _members->core;
}

PeltoServices& PeltoSDK::Services() const {
    return _members->services;
}

Account::CloudSave& PeltoSDK::CloudSave() const {
    return CloudAccount().CloudSave();
}

// The reference points into the core's configuration and is valid for as long as the SDK is.
const std::string& PeltoSDK::GameId() const {
    return Core().PeltoConfig().GameId();
}

const std::string& PeltoSDK::PlatformId() const {
    return Core().PeltoConfig().PlatformId();
}

bool PeltoSDK::HasConsentToShowPersonalizedAds() const {
    return Core().UserPrefs().HasConsentToShowPersonalizedAds();
}

std::string PeltoSDK::UserId() const {
    return Core().AuthControl().User().UserId();
}

std::int64_t PeltoSDK::UserCreationTimestamp() const {
    return Core().AuthControl().User().CreationTimestamp();
}

// Reads the count at the moment of the call. Unlike `OrvakId` and `PlayerAbilities`, it gives the
// caller nothing to observe.
int PeltoSDK::Tickets() const {
    return CloudTournament().PlayerTickets().Value();
}

IReadableData<std::string> PeltoSDK::OrvakId() const {
    return CloudProfile().OrvakId();
}

IReadableData<Profile::PlayerAbilitiesData> PeltoSDK::PlayerAbilities() const {
    return CloudProfile().PlayerAbilities();
}

Task<std::string> PeltoSDK::FetchBearerToken() const {
    return Core().AuthControl().FetchBearerToken();
}

// Makes a new controller on each call and passes the plugin as it stands, which is null if none
// has been set yet.
std::shared_ptr<UI::LoadingController> PeltoSDK::CreateLoadingController() const {
    return std::make_shared<UI::LoadingController>(Core(), Services(), _members->eventsPlugin);
}

void PeltoSDK::OpenOrvakPanel(UI::Arcade::ArcadePanelType panelType) const {
    _members->arcade.OpenArcade(panelType);
}

void PeltoSDK::SetNormalMode() const {
    _members->barContent.SetValue(UI::Game::NormalOrvakBarContent::CreateContent());
}

void PeltoSDK::SetZenMode() const {
    _members->barContent.SetValue(UI::Game::ZenOrvakBarContent::CreateContent());
}

void PeltoSDK::SetLeagueMode(const League::AttemptAvailableData& attempt) const {
    _members->barContent.SetValue(UI::Game::LeagueOrvakBarContent::CreateContent(attempt));
}

UI::GameCanvasController& PeltoSDK::ResolveGameCanvasController() const {
    return _members->gameCanvas;
}

UI::OverlayController& PeltoSDK::ResolveOverlayController() const {
    return _members->overlay;
}

void PeltoSDK::RequestStoreReview() const {
    Services().ReviewService().RequestStoreReview();
}

void PeltoSDK::BoostPurchaseMade(const std::string& eventId, const DeliverProductBoostData& boostData) const {
    Services().InterstitialService().BoostPurchaseMade(eventId, boostData);
}

void PeltoSDK::RequestFinishDuel(std::function<void(bool)> onComplete) const {
    Services().InterstitialService().RequestFinishDuel(std::move(onComplete));
}

// Accepts the first non-null plugin. A null one, or a second one, is reported and dropped, and the
// state stays as it was.
void PeltoSDK::SetPeltoEventsPlugin(std::shared_ptr<IPeltoEventsPlugin> plugin) {
    if (!plugin || _members->eventsPlugin) {
        PeltoAnalytics::ReportUnexpectedState();
        return;
    }
    _members->eventsPlugin = std::move(plugin);
    // Passes the member, because `plugin` is empty after the move above.
    Services().ClaimService().SetPeltoEventsPlugin(_members->eventsPlugin);
}

void PeltoSDK::Update() {
    const bool backPressed = UtilityPlugin::IsAndroid() && Engine::Input::Current().backWentDown;
    // The overlay is asked first, and only after a press. If it returns true, the key is used up;
    // if false, the game's event is raised. The first pair of parentheses fetches the event and
    // the second raises it.
    if (backPressed && !_members->overlay.RequestNavigateBack()) OnRequestNavigateBack()();
    // Drives the core's tickers, including the one behind `OneSecondTickTock`, which stand still
    // without this call.
    Core().TickerProvider().Update(Engine::Time::Delta());
    Services().AvatarService().Update();
}

void PeltoSDK::DeepLinkActivated(const std::string& url) {
    Core().AuthControl().DeepLinkActivated(url);
}

void PeltoSDK::SceneLoaded(const std::string& sceneName) {
    Services().InterstitialService().SceneLoaded(sceneName);
}

void PeltoSDK::ApplicationFocusChanged(bool hasFocus) {
    Core().LocalNotificationControl().ApplicationFocusChanged(hasFocus);
}

void PeltoSDK::ApplicationPauseChanged(bool pauseStatus) {
    // Going into the background needs nothing here. The services below are told about the return,
    // when the flag is false.
    if (pauseStatus) return;
    Services().ClaimService().OnApplicationResume();
    Services().SupportedGamesService().OnApplicationResume();
    Services().CloudMessagingService().OnApplicationResume();
}

// Must not call `Instance()`: after a failed build that would throw again while the failure is
// being reported.
void PeltoSDK::ExceptionLogged(const std::string& message) {
    PeltoAnalytics::LogException(NoThrowException(message, "escaped to the engine"));
}

} // namespace Orvak::Pelto
