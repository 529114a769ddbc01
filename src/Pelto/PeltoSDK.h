#pragma once

#include "Base/Event.h"
#include "Base/Task.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"

namespace Orvak::Pelto {

class IPeltoEventsPlugin;
struct DeliverProductBoostData;

namespace Account {
class CloudSave;
}
namespace League {
struct AttemptAvailableData;
}
namespace Profile {
class PlayerAbilitiesData;
}
namespace UI {
class GameCanvasController;
class LoadingController;
class OverlayController;
} // namespace UI

/// The SDK's entry object, through which the game and the scene's components reach everything else.
class PeltoSDK final {
public:
    /// Builds the whole SDK when it is first used in a run. If that fails, every later use fails the same way.
    static PeltoSDK& Instance();
    ~PeltoSDK();

    /// The arcade came up or went away.
    static Event<bool>& OnPeltoVisibilityChanged();
    /// The back key was pressed, and nothing of the SDK took it.
    static Event<>& OnRequestNavigateBack();

    PeltoCore& Core() const;
    PeltoServices& Services() const;

    Pelto::JobRunner& JobRunner() const { return Core().JobRunner(); }
    Pelto::WorksInProgress& WorksInProgress() const { return Core().WorksInProgress(); }
    Pelto::RequestDispatcher& RequestDispatcher() const { return Core().RequestDispatcher(); }
    Pelto::GameBootupConfig& GameBootupConfig() const { return Core().GameBootupConfig(); }
    Pelto::RemoteConfig& RemoteConfig() const { return Core().RemoteConfig(); }
    Pelto::MediaNetworkControl& MediaNetworkControl() const { return Core().MediaNetworkControl(); }

    Account::CloudAccount& CloudAccount() const { return Services().CloudAccount(); }
    Profile::CloudProfile& CloudProfile() const { return Services().CloudProfile(); }
    Tournament::CloudTournament& CloudTournament() const { return Services().CloudTournament(); }
    Claim::CloudPrizes& CloudPrizes() const { return Services().CloudPrizes(); }
    Boosts::CloudBoosts& CloudBoosts() const { return Services().CloudBoosts(); }
    Settings::CloudSettings& CloudSettings() const { return Services().CloudSettings(); }
    Pelto::IapService& IapService() const { return Services().IapService(); }
    Pelto::GameStoreService& GameStoreService() const { return Services().GameStoreService(); }
    Pelto::ShopService& ShopService() const { return Services().ShopService(); }
    Pelto::BankService& BankService() const { return Services().BankService(); }
    Pelto::ScoreService& ScoreService() const { return Services().ScoreService(); }
    League::LeagueService& LeagueService() const { return Services().LeagueService(); }
    Betting::BettingService& BettingService() const { return Services().BettingService(); }
    Esports::EsportsService& EsportsService() const { return Services().EsportsService(); }
    Pelto::AdsService& AdsService() const { return Services().AdsService(); }
    Rida::RidaService& RidaService() const { return Services().RidaService(); }
    Account::CloudSave& CloudSave() const;

    const std::string& GameId() const;
    const std::string& PlatformId() const;

    // The player.
    bool HasConsentToShowPersonalizedAds() const;
    std::string UserId() const;
    std::int64_t UserCreationTimestamp() const;
    int Tickets() const;
    IReadableData<std::string> OrvakId() const;
    IReadableData<Profile::PlayerAbilitiesData> PlayerAbilities() const;
    Task<std::string> FetchBearerToken() const;

    /// Does nothing while the arcade is open. Throws `std::out_of_range` for a kind that the game cannot open.
    void OpenOrvakPanel(UI::Arcade::ArcadePanelType panelType = UI::Arcade::ArcadePanelType::Home) const;
    /// Makes the top bar show the player's balances.
    void SetNormalMode() const;
    /// Makes it show only the time until the draw.
    void SetZenMode() const;
    /// Makes it show only the time that is left for that attempt.
    void SetLeagueMode(const League::AttemptAvailableData& attempt) const;

    // For the SDK's canvases.
    UI::GameCanvasController& ResolveGameCanvasController() const;
    std::shared_ptr<UI::LoadingController> CreateLoadingController() const;
    UI::OverlayController& ResolveOverlayController() const;
    UI::ScreenshotController& ResolveScreenshotController() const { return Services().ScreenshotController(); }

    void ShowFatalError(const std::string& message) const { Core().ShowFatalError(message); }
    void RequestStoreReview() const;
    void BoostPurchaseMade(const std::string& eventId, const DeliverProductBoostData& boostData) const;
    void RequestFinishDuel(std::function<void(bool)> onComplete) const;

    /// Can be set once.
    void SetPeltoEventsPlugin(std::shared_ptr<IPeltoEventsPlugin> plugin);

    // What `PeltoLifeCycle` forwards from the engine.
    void Update();
    void DeepLinkActivated(const std::string& url);
    void SceneLoaded(const std::string& sceneName);
    void ApplicationFocusChanged(bool hasFocus);
    void ApplicationPauseChanged(bool pauseStatus);
    /// Needs no instance, so that a failure to build one is reported too.
    static void ExceptionLogged(const std::string& message);

private:
    struct LazyInstance;
    struct Members;

    PeltoSDK();

    std::unique_ptr<Members> _members;
};

} // namespace Orvak::Pelto
