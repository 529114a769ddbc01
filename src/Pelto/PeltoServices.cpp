/*
 * Builds the feature services in one heap block and hands out references to them. Most take the
 * core, and many also take services declared above them, so the order in `Members` is the
 * dependency order. Destruction runs the other way, so a service goes before those it was given.
 * The accessors do no work, and each returns the same object on every call. An exception during
 * construction destroys what was already built and leaves through the constructor, to be stored by
 * `PeltoSDK`.
 */
#include "Pelto/PeltoServices.h"

#include "Pelto/Account/AccountService.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Ads/AdsService.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Betting/BettingService.h"
#include "Pelto/Boosts/CloudBoosts.h"
#include "Pelto/Claim/ClaimService.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Core/BootupAppChecker.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Review/ReviewService.h"
#include "Pelto/Rida/RidaService.h"
#include "Pelto/Service/CloudMessagingService.h"
#include "Pelto/Service/DiscordVerifyService.h"
#include "Pelto/Service/NostrService.h"
#include "Pelto/Service/ReferralService.h"
#include "Pelto/Service/ScoreService.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/Service/SurveyService.h"
#include "Pelto/Service/TermsConditionsService.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/Shop/BankService.h"
#include "Pelto/Shop/GameStoreService.h"
#include "Pelto/Shop/ShopService.h"
#include "Pelto/Storage/StorageService.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Interstitials/InterstitialService.h"
#include "Pelto/UI/Screenshot/ScreenshotController.h"
#include "Pelto/UI/Sheets/SheetService.h"
#include "Pelto/UI/Wizards/WizardController.h"

namespace Orvak::Pelto {

/// Each member receives only what stands above it.
struct PeltoServices::Members {
    // Both are borrowed. The core must be fully built beforehand, since some initializers below
    // call into it, and it must outlive the services. `PeltoSDK` declares its core above its
    // services for this.
    Platform::ICloudApp& app;
    PeltoCore& core;

    // Takes nothing, but has to stand above `interstitialService`, which receives it.
    UI::ScreenshotController screenshotController{};
    // Shared by `ridaService` and `leagueService`, which both receive this same controller.
    UI::WizardController wizardController{};
    Account::AccountService accountService{core};
    Pelto::ReferralService referralService{core};
    Pelto::DiscordVerifyService discordVerifyService{core};
    Pelto::ShopService shopService{core};
    Pelto::BankService bankService{core};
    Account::CloudAccount cloudAccount{core};
    // Many services below receive this one. An initializer that names a member declared further
    // down still compiles, but would hand over an object whose constructor has not run, so check
    // every use before moving a line.
    Profile::CloudProfile cloudProfile{core, accountService};
    // Stands above `scoreService` and `esportsService`, which both receive it.
    Tournament::CloudTournament cloudTournament{core};
    Settings::CloudSettings cloudSettings{core};
    Claim::CloudPrizes cloudPrizes{core};
    Boosts::CloudBoosts cloudBoosts{core};
    // Needs three members from above, so it can go no higher than below `cloudSettings`.
    Rida::RidaService ridaService{core, cloudProfile, cloudSettings, wizardController};
    Pelto::ScoreService scoreService{core, cloudTournament};
    // Receives the user from the core's `AuthControl` instead of the core itself. `User()` is
    // called while the services are being built, so `AuthControl` must be ready by then.
    Pelto::AdsService adsService{core.AuthControl().User(), cloudAccount, cloudProfile};
    Pelto::CloudMessagingService cloudMessagingService{core};
    // Takes nothing itself, but `interstitialService`, `leagueService` and `bootupAppChecker` are
    // given it, so it must stay above all three.
    Pelto::IapService iapService{};
    Pelto::GameStoreService gameStoreService{};
    Pelto::StorageService storageService{core};
    Pelto::SupportedGamesService supportedGamesService{core, cloudProfile};
    Pelto::ReviewService reviewService{};
    // One of four services that also receive `app`; the others are `avatarService`,
    // `bettingService` and `leagueService`.
    Esports::EsportsService esportsService{app, core, cloudTournament};
    // Calls `PlayerAbilities()` on the profile during construction and passes the result. Here the
    // profile has to be built already, not merely declared.
    Avatar::AvatarService avatarService{app, core, cloudProfile.PlayerAbilities()};
    // Takes `esportsService`, which fixes the order of the two.
    Betting::BettingService bettingService{app, core, cloudProfile, esportsService};
    Pelto::SurveyService surveyService{core};
    // The inner braces gather thirteen services into the second argument. They are matched by
    // position, so the list must keep the order that the parameter's type expects. `surveyService`
    // is among them, which is why this line stands below it.
    UI::InterstitialService interstitialService{
        core, {referralService, esportsService, avatarService, bettingService, iapService, screenshotController,
                  cloudAccount, cloudSettings, cloudPrizes, cloudProfile, cloudBoosts, reviewService, surveyService}};
    // Declared late, yet it must precede `claimService`, its one user in this list.
    UI::SheetService sheetService{};
    // Depends on five services spread over the list, the lowest being `avatarService`. It could
    // not move above that one.
    League::LeagueService leagueService{
        app, core, cloudProfile, wizardController, iapService, avatarService, esportsService};
    // Is given the supported games and the purchases service, so both exist before any check it
    // makes.
    Pelto::BootupAppChecker bootupAppChecker{core, supportedGamesService, iapService};
    // Receives four account and profile services along with the sheets. `PeltoSDK` later gives it
    // the events plugin, which is not available during construction.
    Claim::ClaimService claimService{core, accountService, cloudPrizes, cloudProfile, cloudSettings, sheetService};
    Pelto::TermsConditionsService termsConditionsService{core};
    Pelto::NostrService nostrService{core};
};

// Braces fill the two references in order, and the remaining members use the initializers written
// beside them.
PeltoServices::PeltoServices(Platform::ICloudApp& app, PeltoCore& core) : _members(new Members{app, core}) {}

// Defaulted here, where `Members` and every service type are complete, as deleting them requires.
PeltoServices::~PeltoServices() = default;

UI::ScreenshotController& PeltoServices::ScreenshotController() const {
    return _members->screenshotController;
}

UI::WizardController& PeltoServices::WizardController() const {
    return _members->wizardController;
}

Account::AccountService& PeltoServices::AccountService() const {
    return _members->accountService;
}

ReferralService& PeltoServices::ReferralService() const {
    return _members->referralService;
}

DiscordVerifyService& PeltoServices::DiscordVerifyService() const {
    return _members->discordVerifyService;
}

ShopService& PeltoServices::ShopService() const {
    return _members->shopService;
}

BankService& PeltoServices::BankService() const {
    return _members->bankService;
}

Account::CloudAccount& PeltoServices::CloudAccount() const {
    return _members->cloudAccount;
}

Profile::CloudProfile& PeltoServices::CloudProfile() const {
    return _members->cloudProfile;
}

Tournament::CloudTournament& PeltoServices::CloudTournament() const {
    return _members->cloudTournament;
}

Settings::CloudSettings& PeltoServices::CloudSettings() const {
    return _members->cloudSettings;
}

Claim::CloudPrizes& PeltoServices::CloudPrizes() const {
    return _members->cloudPrizes;
}

Boosts::CloudBoosts& PeltoServices::CloudBoosts() const {
    return _members->cloudBoosts;
}

Rida::RidaService& PeltoServices::RidaService() const {
    return _members->ridaService;
}

ScoreService& PeltoServices::ScoreService() const {
    return _members->scoreService;
}

CloudMessagingService& PeltoServices::CloudMessagingService() const {
    return _members->cloudMessagingService;
}

IapService& PeltoServices::IapService() const {
    return _members->iapService;
}

GameStoreService& PeltoServices::GameStoreService() const {
    return _members->gameStoreService;
}

StorageService& PeltoServices::StorageService() const {
    return _members->storageService;
}

SupportedGamesService& PeltoServices::SupportedGamesService() const {
    return _members->supportedGamesService;
}

ReviewService& PeltoServices::ReviewService() const {
    return _members->reviewService;
}

Esports::EsportsService& PeltoServices::EsportsService() const {
    return _members->esportsService;
}

Avatar::AvatarService& PeltoServices::AvatarService() const {
    return _members->avatarService;
}

Betting::BettingService& PeltoServices::BettingService() const {
    return _members->bettingService;
}

SurveyService& PeltoServices::SurveyService() const {
    return _members->surveyService;
}

UI::InterstitialService& PeltoServices::InterstitialService() const {
    return _members->interstitialService;
}

UI::SheetService& PeltoServices::SheetService() const {
    return _members->sheetService;
}

League::LeagueService& PeltoServices::LeagueService() const {
    return _members->leagueService;
}

BootupAppChecker& PeltoServices::BootupAppChecker() const {
    return _members->bootupAppChecker;
}

Claim::ClaimService& PeltoServices::ClaimService() const {
    return _members->claimService;
}

AdsService& PeltoServices::AdsService() const {
    return _members->adsService;
}

TermsConditionsService& PeltoServices::TermsConditionsService() const {
    return _members->termsConditionsService;
}

NostrService& PeltoServices::NostrService() const {
    return _members->nostrService;
}

} // namespace Orvak::Pelto
