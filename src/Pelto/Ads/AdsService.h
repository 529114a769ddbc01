#pragma once

#include "Base/Event.h"
#include "Pelto/Reactive/Subscription.h"

#include <span>
#include <string>

namespace Orvak::Pelto {

namespace Account {
class CloudAccount;
}
namespace Auth {
class UserWrapper;
}
namespace Profile {
class CloudProfile;
}

/// A milestone of the revenue that one player's ads have paid.
struct CumulativeAdRevenueThreshold {
    std::string_view eventId;
    /// Counted from the creation of the account.
    float timeWindowInMinutes = 0;
    double minRevenue = 0;
};

/// How a game lets the SDK show its ads.
class IAdsPlugin {
public:
    using InterstitialAdCallback = std::function<void()>;
    using RewardedAdCallback = std::function<void(const std::string& placement, bool reward)>;

    virtual ~IAdsPlugin() = default;

    Event<bool> OnRewardedAdAvailabilityChanged;

    virtual void ShowInterstitialAd(InterstitialAdCallback callback) = 0;
    virtual void ShowRewardedAd(const std::string& placement, RewardedAdCallback callback) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowAdMediationsDebugger() = 0;
};

/// Fronts the game's ads plug-in, if it has one, and keeps count of what the player's ads have paid.
class AdsService final {
public:
    AdsService(const Auth::UserWrapper& userWrapper, Account::CloudAccount& cloudAccount,
        const Profile::CloudProfile& cloudProfile)
        : _userWrapper(userWrapper), _cloudAccount(cloudAccount), _cloudProfile(cloudProfile) {}

    Event<bool> OnRewardedAdAvailabilityChanged;
    /// For a game that shows its ads without a plug-in.
    Event<> OnShowAdMediationsDebugger;

    [[nodiscard]] bool BlockInterstitialAds() const;

    /// Can be set once.
    void SetAdsPlugin(std::shared_ptr<IAdsPlugin> adsPlugin);

    // Without a plug-in these three report an unexpected state and answer in the negative at once.
    void ShowInterstitialAd(const IAdsPlugin::InterstitialAdCallback& callback) const;
    void ShowRewardedAd(const std::string& placement, const IAdsPlugin::RewardedAdCallback& callback) const;
    [[nodiscard]] bool IsRewardedAdReady() const;

    void ShowAdMediationsDebugger() const;

    /// Adds to the total in the bank, and logs the event of each milestone that this payment reaches in time.
    void ReportAdRevenue(double newRevenue, std::span<const CumulativeAdRevenueThreshold> thresholds) const;

private:
    [[nodiscard]] bool ExpectPlugin() const;

    const Auth::UserWrapper& _userWrapper;
    Account::CloudAccount& _cloudAccount;
    const Profile::CloudProfile& _cloudProfile;
    std::shared_ptr<IAdsPlugin> _adsPlugin;
    Connection _availabilityChanged;
    SubscriptionGroup _userDataSubscriptionGroup;
};

} // namespace Orvak::Pelto
