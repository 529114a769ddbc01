/*
 * Declares the owner of the feature services without including any of their headers. References to
 * incomplete types are enough for the accessors, and `Members` hides the objects themselves, so a
 * change inside a service does not recompile the users of this header. `PeltoSDK` builds one after
 * its core, and callers reach the services through it.
 */
#pragma once

#include <memory>

namespace Orvak::Platform {
class ICloudApp;
}

namespace Orvak::Pelto {

class PeltoCore;
class AdsService;
class BankService;
class BootupAppChecker;
class CloudMessagingService;
class DiscordVerifyService;
class GameStoreService;
class IapService;
class NostrService;
class ReferralService;
class ReviewService;
class ScoreService;
class ShopService;
class StorageService;
class SupportedGamesService;
class SurveyService;
class TermsConditionsService;

namespace Account {
class AccountService;
class CloudAccount;
} // namespace Account
namespace Avatar {
class AvatarService;
}
namespace Betting {
class BettingService;
}
namespace Boosts {
class CloudBoosts;
}
namespace Claim {
class ClaimService;
class CloudPrizes;
} // namespace Claim
namespace Esports {
class EsportsService;
}
namespace League {
class LeagueService;
}
namespace Profile {
class CloudProfile;
}
namespace Rida {
class RidaService;
}
namespace Settings {
class CloudSettings;
}
namespace Tournament {
class CloudTournament;
}
namespace UI {
class InterstitialService;
class ScreenshotController;
class SheetService;
class WizardController;
} // namespace UI

/// The SDK's feature services. They are built in the order of their accessors, and live for the whole run. They are
/// only declared here: include the ones that you use.
class PeltoServices final {
public:
    // Keeps references to both arguments, so they must outlive this object.
    PeltoServices(Platform::ICloudApp& app, PeltoCore& core);
    // Declared here and defined in the source file, because `Members` is incomplete at this point.
    ~PeltoServices();

    // The accessors are const but return mutable references: constness covers the pointer to
    // `Members`, not what it points to. The references stay valid until this object is destroyed.
    UI::ScreenshotController& ScreenshotController() const;
    UI::WizardController& WizardController() const;
    Account::AccountService& AccountService() const;
    // The `Pelto::` prefix keeps the type apart from the accessor, which has the same name and
    // hides it inside the class.
    Pelto::ReferralService& ReferralService() const;
    Pelto::DiscordVerifyService& DiscordVerifyService() const;
    Pelto::ShopService& ShopService() const;
    Pelto::BankService& BankService() const;
    Account::CloudAccount& CloudAccount() const;
    Profile::CloudProfile& CloudProfile() const;
    Tournament::CloudTournament& CloudTournament() const;
    Settings::CloudSettings& CloudSettings() const;
    Claim::CloudPrizes& CloudPrizes() const;
    Boosts::CloudBoosts& CloudBoosts() const;
    Rida::RidaService& RidaService() const;
    Pelto::ScoreService& ScoreService() const;
    Pelto::AdsService& AdsService() const;
    Pelto::CloudMessagingService& CloudMessagingService() const;
    Pelto::IapService& IapService() const;
    Pelto::GameStoreService& GameStoreService() const;
    Pelto::StorageService& StorageService() const;
    Pelto::SupportedGamesService& SupportedGamesService() const;
    Pelto::ReviewService& ReviewService() const;
    Esports::EsportsService& EsportsService() const;
    Avatar::AvatarService& AvatarService() const;
    Betting::BettingService& BettingService() const;
    Pelto::SurveyService& SurveyService() const;
    UI::InterstitialService& InterstitialService() const;
    UI::SheetService& SheetService() const;
    League::LeagueService& LeagueService() const;
    Pelto::BootupAppChecker& BootupAppChecker() const;
    Claim::ClaimService& ClaimService() const;
    Pelto::TermsConditionsService& TermsConditionsService() const;
    Pelto::NostrService& NostrService() const;

private:
    struct Members;
    // Sole owner of the services. It makes this class impossible to copy, so there is one set per
    // object.
    std::unique_ptr<Members> _members;
};

} // namespace Orvak::Pelto
