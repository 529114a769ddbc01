/*
 * Runs the cycle of an ad: load, show, and load the next one as soon as the last is over. A failed
 * load is tried again after a growing wait. The format's events drive all of this through the
 * handlers connected in OnCreated, and the rewarded presenter adds the payment and the unlocking
 * of the game's input.
 */
#include "Game/Ads/AdPresenters.h"

#include "Engine/Scene/Scene.h"
#include "Game/Ads/AdRewards.h"
#include "Game/Ads/InterstitialAdTrigger.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Sound/MusicPlayer.h"
#include "Pelto/Ads/AdsService.h"
#include "Pelto/PeltoSDK.h"
#include "Platform/AdMediation.h"

namespace Orvak::Velmora {
namespace {

using Platform::AdError;
using Platform::AdInfo;

constexpr int MaxRetryExponent = 6;

constexpr float TwoDaysInMinutes = 2880;
constexpr std::array<Pelto::CumulativeAdRevenueThreshold, 3> CumulativeAdRevenueThresholds{{
    {"velmora_adltv_d1_0_02", TwoDaysInMinutes, 0.02},
    {"velmora_adltv_d1_0_06", TwoDaysInMinutes, 0.06},
    {"velmora_adltv_d1_0_20", TwoDaysInMinutes, 0.2},
}};

} // namespace

void AdPresenter::OnCreated() {
    _connections.push_back(_format.Loaded.Connect([this](const AdInfo&) { _retryAttempt = 0; }));
    _connections.push_back(_format.LoadFailed.Connect([this](const AdError&) { RetryLoad(); }));
    _connections.push_back(_format.Displayed.Connect([this](const AdInfo& ad) {
        Tessarin::MusicPlayer::PauseMusic();
        AnalyticsManager::LogMediationAdImpression(ad, _formatName);
    }));
    _connections.push_back(_format.RevenuePaid.Connect([](const AdInfo& ad) {
        Pelto::PeltoSDK::Instance().AdsService().ReportAdRevenue(ad.revenue, CumulativeAdRevenueThresholds);
    }));
    _connections.push_back(_format.DisplayFailed.Connect([this](const AdError&) { EndAd(); }));
    _connections.push_back(_format.Hidden.Connect([this](const AdInfo&) { EndAd(); }));
}

void AdPresenter::LoadAd() {
    _format.Load(_adUnitId);
}

void AdPresenter::RetryLoad() {
    // The count rises before it is used, so the waits are 2, 4, 8 and so on up to 1 << 6 = 64,
    // where they stay until a load succeeds and sets the count to 0.
    _retryAttempt = std::min(_retryAttempt + 1, MaxRetryExponent);
    After(static_cast<float>(1 << _retryAttempt), [this] { LoadAd(); });
}

bool AdPresenter::IsReady() const {
    return _format.IsReady(_adUnitId);
}

bool AdPresenter::Show(std::string_view placement) {
    if (!IsReady()) return false;
    // Kept as a copy, because EndAd needs the placement after Show has returned, when the caller's
    // string may be gone.
    _shownPlacement = placement;
    _format.Show(_adUnitId, _shownPlacement);
    // Both formats come through here, so a rewarded ad also restarts the cooldown of the
    // interstitials.
    InterstitialAdTrigger::RecordAdShown();
    return true;
}

// Reached when the ad is closed and also when it could not be displayed, so OnAdOver does not mean
// that a reward was earned.
void AdPresenter::EndAd() {
    Tessarin::MusicPlayer::ResumeMusic();
    LoadAd();
    OnAdOver(_shownPlacement);
}

void RewardedAdPresenter::OnCreated() {
    // Connects the shared handlers; without them neither the retry nor the next load would happen.
    AdPresenter::OnCreated();
    _connections.push_back(_format.RewardReceived.Connect([this](const AdInfo& ad) {
        AdRewards::Grant(ad.placement);
        // Comes in addition to the call from EndAd, so one ad can start the unlocking twice.
        OnAdOver(ad.placement);
    }));
}

void RewardedAdPresenter::OnAdOver(std::string_view placement) {
    if (placement == RewardedAdPlacement::FireflyBonus) StartRoutine(UnlockInputAtEndOfFrame());
}

Task<> RewardedAdPresenter::UnlockInputAtEndOfFrame() {
    co_await EndOfFrame();
    // Looked up after the wait, since the screen may have gone in the meantime.
    if (auto* screen = Engine::Scene::Current().Find<Tessarin::GameScreen>()) screen->UnlockInput();
}

} // namespace Orvak::Velmora
