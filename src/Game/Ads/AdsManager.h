#pragma once

#include "Game/Ads/AdPresenters.h"

namespace Orvak::Velmora {

/// Starts the ad mediation with the settings of assets/Data/Ads.json, and owns the two presenters. It lives across
/// scenes.
class AdsManager final : public Engine::Component {
public:
    /// The first use starts the mediation under the player's id, so it must come after the sign-in.
    static AdsManager& Instance();

    [[nodiscard]] bool IsRewardedAdReady() const { return _rewarded->IsRewardedAdReady(); }
    void ShowRewardedAd(std::string_view placement) { _rewarded->ShowRewardedAd(placement); }
    bool ShowInterstitialAd() { return _interstitial->ShowInterstitialAd(); }

    /// Shows a rewarded ad or, if none is ready, an alert that says so. Returns whether it was the ad.
    bool ShowRewardedAdOrAlert(std::string_view placement);

    static void ShowAdMediationsDebugger();

private:
    void OnCreated() override;
    void OnMediationInitialized();

    InterstitialAdPresenter* _interstitial = nullptr;
    RewardedAdPresenter* _rewarded = nullptr;
    Connection _initialized;
    Connection _showDebugger;
};

} // namespace Orvak::Velmora
