#pragma once

#include "Base/Task.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Reactive/Subscription.h"

namespace Orvak::Pelto {
struct DeliverProductBoostData;
}

namespace Orvak::Pelto::Avatar {
struct BodyMetadata;
struct ColorPaletteMetadata;
struct ScreenMetadata;
} // namespace Orvak::Pelto::Avatar

namespace Orvak::Pelto::UI::Interstitials {
class InterstitialControllerBase;
}

namespace Orvak::Pelto::UI {

class IInterstitialsFactory {
public:
    virtual ~IInterstitialsFactory() = default;

    /// Makes the controller's view, and tells the service through `InterstitialOpened`.
    virtual void OpenInterstitial(const std::shared_ptr<Interstitials::InterstitialControllerBase>& controller) = 0;
};

/// Decides which full-screen interstitial is shown, and when. A new one replaces the one on screen at once.
class InterstitialService final {
public:
    /// How long after the launch an interstitial may still greet the player.
    static constexpr std::chrono::seconds StartUpWindow{30};

    struct Peers {
        ReferralService& referralService;
        Esports::EsportsService& esportsService;
        Avatar::AvatarService& avatarService;
        Betting::BettingService& bettingService;
        IapService& iapService;
        ScreenshotController& screenshotController;
        Account::CloudAccount& cloudAccount;
        Settings::CloudSettings& cloudSettings;
        Claim::CloudPrizes& cloudPrizes;
        Profile::CloudProfile& cloudProfile;
        Boosts::CloudBoosts& cloudBoosts;
        ReviewService& reviewService;
        SurveyService& surveyService;
    };

    InterstitialService(PeltoCore& core, const Peers& peers);

    /// Nothing is shown while there is none.
    IInterstitialsFactory* InterstitialsFactory = nullptr;

    // What may bring one up.
    void SceneLoaded(const std::string& sceneName);
    void PrizeClaimed(std::int64_t satsClaimed);
    void BoostPurchaseMade(const std::string& eventId, const DeliverProductBoostData& boostData);
    void AvatarItemsWon(std::vector<Avatar::BodyMetadata> newBodies, std::vector<Avatar::ScreenMetadata> newScreens,
        std::vector<Avatar::ColorPaletteMetadata> newColorPalettes, bool firstTimeWin);
    /// `onComplete` hears whether the player confirmed; the back key does not call it.
    void RequestFinishDuel(std::function<void(bool)> onComplete);

    void RequestCloseInterstitial(Interstitials::InterstitialControllerBase& controller, bool immediate);
    /// Returns whether there was one to close.
    bool RequestNavigateBack();
    void ClearCurrentInterstitial();

    void InterstitialOpened(std::shared_ptr<Interstitials::InterstitialControllerBase> controller);
    void InterstitialHasClosed() { _currentInterstitialController.reset(); }

    /// The link in share messages: the player's referral link where there can be one.
    Task<std::string> GenerateDownloadUrl();

private:
    template <class Controller, class... Args>
    void Open(Args&&... args);

    void StartUpTick(DateTime now);
    void DisplayInterstitialWaterfall(DateTime now);

    // The waterfall's rules. Each returns whether it applied.
    bool OfferVipDailyCubes(DateTime now);
    bool OfferGamePromotion(DateTime now);
    bool OfferAvatarSpin();
    bool AnnounceUnseenPrize();

    Task<> DisplayClaimInterstitial(std::int64_t satsValue);
    Task<> DisplayShareInterstitial(std::int64_t satsClaimed);
    Task<> DisplayPurchaseInterstitial(std::string eventId, DeliverProductBoostData boostData);

    PeltoCore& _peltoCore;
    Peers _peers;
    bool _gameFirstShown = false;
    std::optional<DateTime> _initialisedDate; ///< Cleared once the start-up's decision is over.
    std::shared_ptr<Interstitials::InterstitialControllerBase> _currentInterstitialController;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI
