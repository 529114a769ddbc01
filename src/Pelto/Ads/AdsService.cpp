/*
 * Stands between the game and its ads plug-in: calls to show an ad go to the plug-in once one is
 * set, and otherwise the callback runs at once so that the game isn't left waiting. The plug-in's
 * availability event is passed on through the service's own event, and the player's id flows from
 * the user data to the plug-in. Revenue takes another path, from the bank's local total to
 * analytics and then to the account, and needs no plug-in.
 */
#include "Pelto/Ads/AdsService.h"

#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/UserWrapper.h"
#include "Pelto/Profile/CloudProfile.h"

namespace Orvak::Pelto {

bool AdsService::BlockInterstitialAds() const {
    return _cloudProfile.HasBlockIntersitialAdsAbility();
}

void AdsService::SetAdsPlugin(std::shared_ptr<IAdsPlugin> adsPlugin) {
    // A null plug-in or a second one is reported and dropped, so the first keeps its connections.
    if (!adsPlugin || _adsPlugin) return PeltoAnalytics::ReportUnexpectedState();
    _adsPlugin = std::move(adsPlugin);
    _availabilityChanged = _adsPlugin->OnRewardedAdAvailabilityChanged.Connect(
        [this](bool available) { OnRewardedAdAvailabilityChanged(available); });
    // Users without an id are filtered out, so the plug-in's id isn't overwritten with an empty
    // one.
    _userWrapper.UserData()
        .Filter([](const Auth::UserData& user) { return !user.UserId.empty(); })
        .Subscribe([this](const Auth::UserData& user) { _adsPlugin->SetUserId(user.UserId); })
        .AddTo(_userDataSubscriptionGroup);
}

bool AdsService::ExpectPlugin() const {
    if (!_adsPlugin) PeltoAnalytics::ReportUnexpectedState();
    return _adsPlugin != nullptr;
}

void AdsService::ShowInterstitialAd(const IAdsPlugin::InterstitialAdCallback& callback) const {
    if (ExpectPlugin()) return _adsPlugin->ShowInterstitialAd(callback);
    if (callback) callback();
}

void AdsService::ShowRewardedAd(const std::string& placement, const IAdsPlugin::RewardedAdCallback& callback) const {
    if (ExpectPlugin()) return _adsPlugin->ShowRewardedAd(placement, callback);
    if (callback) callback(placement, false);
}

bool AdsService::IsRewardedAdReady() const {
    return ExpectPlugin() && _adsPlugin->IsRewardedAdReady();
}

void AdsService::ShowAdMediationsDebugger() const {
    // Tests the pointer itself and not `ExpectPlugin`, because having no plug-in is a normal case
    // here and isn't reported.
    if (_adsPlugin) return _adsPlugin->ShowAdMediationsDebugger();
    OnShowAdMediationsDebugger();
}

void AdsService::ReportAdRevenue(double newRevenue, std::span<const CumulativeAdRevenueThreshold> thresholds) const {
    const Account::BankData& bank = _cloudAccount.LocalData().Bank();
    const double oldTotal = bank.CumulativeAdRevenue();
    const double newTotal = oldTotal + newRevenue;
    // Both sources count in milliseconds, hence the division by 1000 below.
    const std::int64_t createdAt = bank.CreatedAt() ? *bank.CreatedAt() : _userWrapper.CreationTimestamp();
    const double minutesOld = TotalMinutes(Clock::UtcNow() - FromUnixSeconds(createdAt / 1000));

    for (const CumulativeAdRevenueThreshold& threshold : thresholds) {
        // The total must pass the mark with this very payment: from 0.9, a payment of 0.3 gives
        // 1.2 and crosses a minimum of 1.0, but a later one that starts from 1.2 doesn't.
        const bool crossed = oldTotal < threshold.minRevenue && newTotal >= threshold.minRevenue;
        if (crossed && minutesOld <= threshold.timeWindowInMinutes) PeltoAnalytics::LogEvent(threshold.eventId);
    }
    if (const auto account = _cloudAccount.Reference()) account->Child("bank/cumulativeAdRevenue").Set(newTotal);
}

} // namespace Orvak::Pelto
